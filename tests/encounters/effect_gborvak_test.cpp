// The hard king's music visualiser, run in the headless game on files made here: its bars
// against the spectrum of known tones, the layouts it refuses, a file it cannot read, and a
// whole song through the play queue.
#include "encounters/hg_borvak/effect_gborvak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "battle/gameover.h"
#include "engine/audio/audio.h"
#include "engine/audio/frequency_reader.h"
#include "engine/audio/sound_writer.h"
#include "engine/platform/window.h"
#include "tests/support/game_harness.h"

namespace {

// The rate of the files written here. At 60 frames a second, one game frame covers 44100 / 60 =
// 735 samples.
constexpr int kRate = 44100;

// Every channel the same sine (amplitude 1 is full scale); amplitude 0 gives silence.
std::vector<std::int16_t> tone(double hz, double seconds, int channels, double amplitude = 0.5) {
    // A part of a sample frame at the end is cut off. The result is interleaved, one value for
    // each channel in turn, so its size is frames times channels.
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<std::int16_t> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        // 32767 is the largest 16-bit sample, so the amplitude must stay within 1 for the cast
        // below to hold the value.
        const double v =
            amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * double(i) / kRate);
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(v));
    }
    return out;
}

// The bar a frequency falls in: bar b holds the spectrum values [n · (b / 20)², n · ((b + 1) /
// 20)²).
int bar_of(double hz, int buckets) {
    // The buckets span 0 to half the rate, 22050 Hz. With 367 buckets, 440 Hz lands at 7.32, and
    // 20 · √(7.32 / 367) = 2.8 puts it in bar 2.
    const double value = hz * 2 * buckets / kRate;
    return static_cast<int>(std::floor(GBORVAK_BARS * std::sqrt(value / buckets)));
}

class VisualiserTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }

    // Encodes the samples as an OGG file in the game's folder and returns its path. A failed write
    // marks the test as failed, yet the path still comes back. A name used again replaces the
    // earlier file.
    std::string write(const std::string& name, const std::vector<std::int16_t>& pcm, int channels) {
        std::string path = (game.folder() / name).string();
        std::string error;
        EXPECT_TRUE(engine::audio::write_ogg(path, pcm, kRate, channels, 0.5f, error)) << error;
        return path;
    }
    // The runtime owns the instance, so the reference is good only until it is destroyed. A new
    // visualiser is already playing the fight's song, and play_file switches it to another file.
    effect_Gborvak& visualiser() {
        return *engine::rt().create_at_depth<effect_Gborvak>(0, 0, -100);
    }
    bool exists() { return engine::rt().count(effect_Gborvak::type_number()) > 0; }

    GameHarness game;
};

TEST_F(VisualiserTest, TheBarsPeakInTheBandOfATone) {
    struct Case {
        double hz;
        int channels;
    };
    // The tones belong in bars 2, 6 and 12, spread over the range, and each uses a different
    // playable channel count.
    for (Case c : {Case{440, 2}, Case{2500, 1}, Case{9000, 6}}) {
        SCOPED_TRACE(c.hz);
        effect_Gborvak& v = visualiser();
        ASSERT_TRUE(v.play_file(write("tone.ogg", tone(c.hz, 2, c.channels), c.channels)));
        EXPECT_EQ(v.tick_size, 735);
        // Half of the 735 samples in a tick, rounded down.
        EXPECT_EQ(v.fft_buckets, 367);
        // Half a second into a two-second tone, so the tone is still sounding when the bars are
        // read.
        game.frames(30);
        const auto peak = std::max_element(v.bargraph.begin(), v.bargraph.end());
        EXPECT_EQ(peak - v.bargraph.begin(), bar_of(c.hz, 367));
        for (int b = 0; b < GBORVAK_BARS; ++b)
            if (std::abs(b - bar_of(c.hz, 367)) > 2) {
                // A tone spills into its neighbours, so two bars on either side are left out. The
                // rest must stay under half the peak.
                EXPECT_LT(v.bargraph[b] * 2, *peak) << "bar " << b;
            }
        EXPECT_GT(*peak, 0.1);
        EXPECT_GT(v.last_sample, 0);
        engine::rt().destroy(&v);
    }
}

TEST_F(VisualiserTest, SilenceLeavesEveryBarAtZeroAndTheLastBarsStayAtTheEnd) {
    effect_Gborvak& v = visualiser();
    // At 0 Hz the sine is 0 throughout, so this half second is silent in spite of the default
    // amplitude.
    std::vector<std::int16_t> song = tone(0, 0.5, 2);
    const std::vector<std::int16_t> loud = tone(440, 0.5, 2);
    song.insert(song.end(), loud.begin(), loud.end());
    ASSERT_TRUE(v.play_file(write("quiet_then_loud.ogg", song, 2)));
    // 20 frames are a third of a second, still inside the silent half second.
    game.frames(20);
    for (double bar : v.bargraph) EXPECT_EQ(bar, 0);
    game.frames(100);  // the song ended 40 frames ago
    // This is a copy, so the later comparison sees whether the visualiser's own bars have moved.
    const auto last = v.bargraph;
    EXPECT_GT(*std::max_element(last.begin(), last.end()), 0.5);
    game.frames(10);
    EXPECT_EQ(v.bargraph, last);
}

TEST_F(VisualiserTest, OnlyOneTwoOrSixChannelsPlay) {
    for (int channels : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(channels);
        // Messages from earlier rounds stay in the list, so a refusal is recognised by the list
        // growing by exactly one.
        const std::size_t shown = engine::window::messages_shown().size();
        effect_Gborvak& v = visualiser();
        const bool plays = v.play_file(write("layout.ogg", tone(440, 0.2, channels), channels));
        const bool playable = channels == 1 || channels == 2 || channels == 6;
        EXPECT_EQ(plays, playable);
        // A refused visualiser is gone after this frame, so v may be used below only when the
        // layout is playable.
        game.frames(1);
        EXPECT_EQ(exists(), playable);
        if (playable) {
            EXPECT_EQ(v.channelspec, channels == 1 ? 0 : channels == 2 ? 1 : 2);
            engine::rt().destroy(&v);
        } else {
            ASSERT_EQ(engine::window::messages_shown().size(), shown + 1);
            EXPECT_EQ(engine::window::messages_shown().back(),
                      "OGG with " + std::to_string(channels) + " not supported");
        }
    }
}

TEST_F(VisualiserTest, AFileThatCannotBeReadLeavesItSilentWithoutBars) {
    effect_Gborvak& v = visualiser();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is opened for playing.
    std::ofstream((game.folder() / "broken.ogg").string()) << "not a sound";
    for (const char* name : {"missing.ogg", "broken.ogg"}) {
        EXPECT_FALSE(v.play_file((game.folder() / name).string()));
        game.frames(5);
        // Unlike a refused layout, an unreadable file leaves the visualiser alive, and the same
        // instance is given the second file.
        EXPECT_TRUE(exists());
        EXPECT_EQ(v.is_playing, 0);
        EXPECT_EQ(v.audio, -1);
        for (double bar : v.bargraph) EXPECT_EQ(bar, 0);
    }
}

// The fight's own song, from its first frame past its end: the queue is never empty while
// there is music left, and what the visualiser holds never grows.
TEST_F(VisualiserTest, TheWholeSongPlaysWithoutStarvingAndNothingPilesUp) {
    std::string error;
    // The song is opened a second time, apart from the visualiser, to learn its length in samples.
    auto song = engine::audio::SpectrumReader::open(effect_Gborvak::music_path(), error);
    ASSERT_TRUE(song) << error;
    EXPECT_EQ(song->channels(), 2);
    const double length = static_cast<double>(song->total_samples());
    ASSERT_GT(length, 30 * kRate) << "half a minute at least";

    effect_Gborvak& v = visualiser();
    EXPECT_EQ(v.is_playing, 1);
    double heard = 0;
    // At 735 samples a frame, 10000 frames cover 7,350,000 samples, about 166 seconds. A longer
    // song would fail the last check and need more frames.
    for (int frame = 0; frame < 10000; ++frame) {
        game.frames(1);
        ASSERT_LE(v.frames_ahead(), 4u) << frame;
        ASSERT_LE(v.spectra_held(), 4u) << frame;
        // The queue may run dry once the last sample has been heard, so these checks hold only
        // before the end.
        if (v.last_sample < length) {
            ASSERT_TRUE(engine::audio::is_queue_playing(static_cast<int>(v.audio))) << frame;
            // The comparison is strict, so a single frame in which playback stands still fails.
            ASSERT_GT(v.last_sample, heard) << "a frame heard every frame, " << frame;
        }
        heard = v.last_sample;
    }
    EXPECT_GE(v.last_sample, length);
}

TEST_F(VisualiserTest, TheMusicStaysOffUnderTheGameOver) {
    effect_Gborvak& v = visualiser();
    game.frames(10);
    // The queue number is noted while the music plays, because v.audio need not still hold it once
    // the music has stopped.
    const int queue = static_cast<int>(v.audio);
    ASSERT_TRUE(engine::audio::is_queue_playing(queue));
    engine::rt().create<gameover>(0, 0);
    game.frames(5);
    EXPECT_EQ(v.is_playing, 0);
    EXPECT_FALSE(engine::audio::is_queue_playing(queue));
    // Nothing may stay waiting either, or music would be left over in the queue.
    EXPECT_EQ(v.frames_ahead(), 0u);
}

}  // namespace
