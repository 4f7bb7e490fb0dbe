/*
 * Checks a reader that walks through an OGG file tick by tick, giving for each tick its PCM
 * samples and the magnitudes of half as many frequency bins. Each test encodes a synthesised sound
 * into the fixture's scratch folder, opens it and passes in buffers of its own. The reader keeps
 * its place between calls, so the order of ticks matters. A result of zero or more is the position
 * reached, in samples per channel; a negative one means the end or a refused request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio_harness.h"
#include "engine/audio/frequency_reader.h"

namespace {

using audio_test::kRate;
using audio_test::sine;
using engine::audio::SpectrumReader;

constexpr int kTick = 735;  // 44,100 Hz at 60 frames a second: 3 · 5 · 7², not a power of two
// One bin is 44,100 / 735 = 60 Hz wide. A sine at k times this makes exactly k cycles in a tick,
// so its energy gathers in bin k instead of leaking into the neighbours.
constexpr double kBinHz = static_cast<double>(kRate) / kTick;

class SpectrumTest : public testing::Test {
protected:
    std::unique_ptr<SpectrumReader> open(const std::string& file) {
        std::string error;
        auto reader = SpectrumReader::open(sounds_.path(file), error);
        // A function that returns a value cannot use ASSERT, so a failed open comes back as null
        // and each caller asserts on it before use.
        EXPECT_TRUE(reader) << error;
        return reader;
    }
    // The spectrum of the tick after the first, clear of the encoder's start-up.
    std::vector<float> second_spectrum(SpectrumReader& reader) {
        // Samples are interleaved, so stereo needs 1470 values for a tick, while the spectrum has
        // 367 whatever the channel count.
        std::vector<std::int16_t> pcm(kTick * reader.channels());
        std::vector<float> spectrum(kTick / 2);
        // Both ticks write into the same buffers, so what remains is the spectrum of samples 735
        // to 1469.
        for (int i = 0; i < 2; ++i) EXPECT_GT(reader.tick(pcm, spectrum, kTick), 0);
        return spectrum;
    }
    audio_test::SoundFolder sounds_;
};

TEST_F(SpectrumTest, ASineAtBinKPeaksAtBinK) {
    for (int channels : {1, 2}) {
        // These bins lie at 180, 2400, 12,000 and 18,000 Hz, from near the bottom to near the top
        // of the 367 bins.
        for (int k : {3, 40, 200, 300}) {
            sounds_.write_ogg("sine.ogg", sine(k * kBinHz, 0.2, channels), channels);
            auto reader = open("sine.ogg");
            ASSERT_TRUE(reader);
            std::vector<float> spectrum = second_spectrum(*reader);
            auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
            EXPECT_EQ(peak, k) << channels << " channels, bin " << k;
        }
    }
}

TEST_F(SpectrumTest, MagnitudesFollowTheAmplitudeWithFullScaleAtTheZeroDecibelMark) {
    for (double amplitude : {0.9, 0.5, 0.05}) {
        sounds_.write_ogg("sine.ogg", sine(100 * kBinHz, 0.2, 1, amplitude));
        auto reader = open("sine.ogg");
        ASSERT_TRUE(reader);
        std::vector<float> spectrum = second_spectrum(*reader);
        // The tolerance is 5% of the expected value, not a fixed amount, so the quiet sine is held
        // as tightly as the loud one; at 0.05 it is 0.0025 of the mark. Some slack is needed
        // because Vorbis is lossy.
        EXPECT_NEAR(spectrum[100], amplitude * SpectrumReader::kZeroDbMagnitude,
                    0.05 * amplitude * SpectrumReader::kZeroDbMagnitude)
            << amplitude;
    }
}

TEST_F(SpectrumTest, ReadingToTheEndReturnsANegativeValue) {
    // 2305 samples per channel: three whole ticks and a fourth with only 100 samples to fill it.
    const int frames = kTick * 3 + 100;
    sounds_.write_ogg("short.ogg", sine(440, static_cast<double>(frames) / kRate, 2), 2);
    auto reader = open("short.ogg");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->sample_rate(), kRate);
    EXPECT_EQ(reader->channels(), 2);
    EXPECT_EQ(reader->total_samples(), frames);
    std::vector<std::int16_t> pcm(kTick * 2);
    std::vector<float> spectrum(kTick / 2);
    // The result is the running position, not the size of the tick: 735, 1470, then 2205.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(reader->tick(pcm, spectrum, kTick), i * kTick);
    // The last 100 samples, then silence to the end of the tick.
    EXPECT_EQ(reader->tick(pcm, spectrum, kTick), frames);
    // 100 stereo samples take up the first 200 values; the other 1270 must be zeroed, not left
    // over from the tick before.
    EXPECT_TRUE(std::all_of(pcm.begin() + 200, pcm.end(), [](std::int16_t s) { return s == 0; }));
    std::fill(pcm.begin(), pcm.end(), std::int16_t{7});
    EXPECT_EQ(reader->tick(pcm, spectrum, kTick), SpectrumReader::kEnded);
    // The end is lasting: asking again gives the same answer.
    EXPECT_EQ(reader->tick(pcm, spectrum, kTick), SpectrumReader::kEnded);
    EXPECT_EQ(pcm.front(), 7);  // nothing rendered at the end
}

TEST_F(SpectrumTest, ATruncatedFileEndsCleanly) {
    sounds_.write_ogg("whole.ogg", audio_test::noise(1, 2), 2);
    std::string bytes = sounds_.read_bytes("whole.ogg");
    // Noise spreads its bytes fairly evenly over time, so half the bytes hold very roughly half of
    // the second. The bounds below, 4410 and 33,075 samples, leave wide room for headers and page
    // sizes.
    sounds_.write_bytes("cut.ogg", bytes.substr(0, bytes.size() / 2));
    auto reader = open("cut.ogg");
    ASSERT_TRUE(reader);
    std::vector<std::int16_t> pcm(kTick * 2);
    std::vector<float> spectrum(kTick / 2);
    std::int64_t reached = 0, last = 0;
    int ticks = 0;
    // The whole file is only 60 ticks long, so the cap of 200 turns a reader that never ends into
    // a failure instead of a hang. The last good position is kept apart because the final result
    // is a negative code.
    while ((reached = reader->tick(pcm, spectrum, kTick)) >= 0 && ticks < 200)
        last = reached, ++ticks;
    EXPECT_EQ(reached, SpectrumReader::kEnded);
    EXPECT_GT(last, kRate / 10);
    EXPECT_LT(last, kRate * 3 / 4);
}

TEST_F(SpectrumTest, NothingIsWrittenPastTheAskedLengthOrIntoSpansTooShort) {
    sounds_.write_ogg("sine.ogg", sine(440, 0.2, 2), 2);
    auto reader = open("sine.ogg");
    ASSERT_TRUE(reader);
    constexpr float kUntouched = -1;
    // Four spare values follow each buffer as a guard. The spectrum's guard is -1, which no
    // magnitude can be.
    std::vector<std::int16_t> pcm(kTick * 2 + 4, 7);
    std::vector<float> spectrum(kTick / 2 + 4, kUntouched);
    // n / 2 rounds down: 367 values for 735 samples, never 368.
    EXPECT_GT(reader->tick(pcm, spectrum, kTick), 0);
    EXPECT_EQ(spectrum[kTick / 2], kUntouched);
    EXPECT_TRUE(std::all_of(pcm.end() - 4, pcm.end(), [](std::int16_t s) { return s == 7; }));

    // Each buffer is one value too small, 1469 and 366, and is tried beside a good one so that
    // each check is tested alone.
    std::vector<std::int16_t> short_pcm(kTick * 2 - 1);
    std::vector<float> short_spectrum(kTick / 2 - 1);
    EXPECT_EQ(reader->tick(short_pcm, spectrum, kTick), SpectrumReader::kBadRequest);
    EXPECT_EQ(reader->tick(pcm, short_spectrum, kTick), SpectrumReader::kBadRequest);
    EXPECT_EQ(reader->tick(pcm, spectrum, 0), SpectrumReader::kBadRequest);
}

TEST_F(SpectrumTest, SilenceGivesAnEmptySpectrum) {
    sounds_.write_ogg("quiet.ogg", std::vector<std::int16_t>(kTick * 4));
    auto reader = open("quiet.ogg");
    ASSERT_TRUE(reader);
    std::vector<float> spectrum = second_spectrum(*reader);
    // The limit is a thousandth of the full-scale mark rather than zero, which leaves room for
    // coding noise.
    EXPECT_LT(*std::max_element(spectrum.begin(), spectrum.end()),
              1e-3 * SpectrumReader::kZeroDbMagnitude);
}

TEST_F(SpectrumTest, FilesThatAreNotOggAreRefused) {
    sounds_.write_wav("tone.wav", sine(440, 0.1));
    for (std::string file : {"missing.ogg", "tone.wav"}) {
        // Declared inside the loop, so the second file cannot pass on the first one's message.
        std::string error;
        EXPECT_FALSE(SpectrumReader::open(sounds_.path(file), error)) << file;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
