/*
 * Writes short sounds into a folder, opens them through open_sound_file and reads them to the end,
 * then compares what comes out with what went in. WAV is compared sample for sample; Ogg Vorbis is
 * lossy, so there length and loudness stand in for the samples. Other tests cut or scramble a
 * file's bytes first and expect a shorter sound, or no source at all and an error that says why.
 * The fixture owns the folder, and a test has to write a file there before it decodes it by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio_harness.h"
#include "engine/audio/pcm_source.h"

namespace {

using namespace engine::audio;
using audio_test::kRate;
using audio_test::sine;

// Loudness of one channel in 16-bit sample units. Samples are interleaved, so frame 3 of channel 1
// in stereo is sample 3 * 2 + 1 = 7. A sound without frames gives 0 instead of dividing by zero.
double rms(const Pcm& pcm, int channel) {
    double sum = 0;
    for (std::int64_t i = 0; i < pcm.frames(); ++i) {
        double v = pcm.samples[static_cast<std::size_t>(i * pcm.channels + channel)];
        sum += v * v;
    }
    return pcm.frames() ? std::sqrt(sum / static_cast<double>(pcm.frames())) : 0;
}

class DecodeTest : public testing::Test {
protected:
    std::unique_ptr<PcmSource> open(const std::string& file, std::string& error) {
        return open_sound_file(sounds_.path(file), error);
    }
    // A file that will not open fails the test but still returns an empty Pcm, so the caller's
    // checks run on without a null source.
    Pcm decode(const std::string& file) {
        std::string error;
        std::unique_ptr<PcmSource> source = open(file, error);
        EXPECT_TRUE(source) << error;
        return source ? read_all(*source) : Pcm{};
    }
    audio_test::SoundFolder sounds_;
};

TEST_F(DecodeTest, AWavReadsBackSampleForSample) {
    std::vector<std::int16_t> samples = sine(440, 0.3, 2);
    // The rate is only written in the header; the equal samples below show that decoding does not
    // resample.
    sounds_.write_wav("tone.wav", samples, 2, 22050);
    Pcm pcm = decode("tone.wav");
    EXPECT_EQ(pcm.sample_rate, 22050);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.samples, samples);
}

TEST_F(DecodeTest, AnOggKeepsItsLengthAndLoudness) {
    std::vector<std::int16_t> samples = sine(440, 0.5, 1, 0.5);
    sounds_.write_ogg("tone.ogg", samples);
    std::string error;
    std::unique_ptr<PcmSource> ogg = open("tone.ogg", error);
    ASSERT_TRUE(ogg) << error;
    EXPECT_EQ(ogg->length(), static_cast<std::int64_t>(samples.size()));
    // Seeking counts in frames: a quarter of a second in, leaving the other quarter of the
    // half-second tone.
    ASSERT_TRUE(ogg->seek(kRate / 4));
    Pcm rest = read_all(*ogg);
    EXPECT_EQ(rest.frames(), static_cast<std::int64_t>(samples.size()) - kRate / 4);
    // A sine's RMS is its peak divided by √2, here about 11585; the margin of 300 allows for the
    // lossy coding.
    EXPECT_NEAR(rms(rest, 0), 0.5 * 32767 / std::sqrt(2.0), 300);
}

TEST_F(DecodeTest, SurroundChannelsComeOutInWavOrder) {
    // Each channel louder than the one before, so the order shows in the levels; and at
    // 2 kHz, which Vorbis cuts from its own LFE channel, so the LFE must come out fourth.
    constexpr int kLfe = 3;
    std::vector<std::int16_t> samples = sine(2000, 0.2, 6, 0.1);
    // Channel c ends up with a peak of (c + 1) * 0.1, at most 0.6, so nothing overflows. The
    // product is unsigned, and the cast to 16 bits brings negative samples back: -5 times 2 gives
    // -10.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(samples[i] * (1 + i % 6));
    sounds_.write_ogg("surround.ogg", samples, 6);
    Pcm pcm = decode("surround.ogg");
    // Fatal, because rms() below indexes up to channel 5.
    ASSERT_EQ(pcm.channels, 6);
    for (int c = 0; c < 6; ++c) {
        // Neighbouring levels are about 2317 apart, far more than the margin of 300, so two
        // swapped channels cannot pass.
        double expected = c == kLfe ? 0 : (c + 1) * 0.1 * 32767 / std::sqrt(2.0);
        EXPECT_NEAR(rms(pcm, c), expected, 300) << c;
    }
}

TEST_F(DecodeTest, ACutOffFileEndsWhereItBreaks) {
    std::vector<std::int16_t> samples = audio_test::noise(1, 2);
    sounds_.write_wav("whole.wav", samples, 2);
    sounds_.write_ogg("whole.ogg", samples, 2);
    for (std::string file : {"whole.wav", "whole.ogg"}) {
        std::string bytes = sounds_.read_bytes(file);
        // The header survives and still tells of the whole sound, so opening must succeed and only
        // the reading ends early. The bounds are loose because half the bytes of an Ogg file need
        // not be half its time.
        sounds_.write_bytes("cut-" + file, bytes.substr(0, bytes.size() / 2));
        Pcm pcm = decode("cut-" + file);
        EXPECT_GT(pcm.frames(), kRate / 10) << file;
        EXPECT_LT(pcm.frames(), kRate * 3 / 4) << file;
    }
}

TEST_F(DecodeTest, DamagedAudioDataEndsTheStreamWithoutHarm) {
    sounds_.write_ogg("whole.ogg", audio_test::noise(1, 2), 2);
    std::string bytes = sounds_.read_bytes("whole.ogg");
    // Past the headers, scribble over the audio pages.
    for (std::size_t i = bytes.size() / 2; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    sounds_.write_bytes("damaged.ogg", bytes);
    Pcm pcm = decode("damaged.ogg");
    EXPECT_LT(pcm.frames(), kRate);  // ended at the damage
}

TEST_F(DecodeTest, FilesThatAreNotSoundSayWhy) {
    sounds_.write_bytes("empty.wav", "");
    sounds_.write_bytes("text.ogg", "hello, this is not a sound file");
    sounds_.write_bytes("fake.ogg", "OggS and then nothing a decoder could use");
    // The length of 20 is given because the text holds zero bytes, at which a plain C string would
    // end. The data chunk comes with no format chunk before it.
    sounds_.write_bytes("fake.wav", std::string("RIFF\x24\0\0\0WAVEdata\0\0\0\0", 20));
    std::vector<std::int16_t> samples = sine(440, 0.1);
    sounds_.write_wav("eight.wav", samples);
    std::string eight = sounds_.read_bytes("eight.wav");
    // Turns an otherwise good 16-bit file into one that claims 8 bits, so only the sample format
    // can be the reason for refusing it.
    eight[34] = 8;  // bits per sample
    sounds_.write_bytes("eight.wav", eight);
    const std::pair<const char*, const char*> cases[] = {
        {"missing.wav", "cannot read"},      {"empty.wav", "cannot read"},
        {"text.ogg", "neither WAV nor OGG"}, {"fake.ogg", "not Vorbis"},
        {"fake.wav", "before its format"},   {"eight.wav", "only 16-bit PCM"},
    };
    for (const auto& [file, why] : cases) {
        std::string error;
        EXPECT_FALSE(open(file, error)) << file;
        EXPECT_NE(error.find(why), std::string::npos) << file << ": " << error;
    }
}

}  // namespace
