// The sound card's output (OpenAL's null driver stands in for one on machines without).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_harness.h"

namespace {

using namespace engine::audio;
using audio_test::kRate;
using audio_test::sine;

// Starts the real output for each test and stops it afterwards. GoogleTest runs TearDown even when
// SetUp skips, so stop() is also called after a start() that failed.
class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!start(engine::AudioMode::Device)) GTEST_SKIP() << "no sound device can be opened here";
    }
    void TearDown() override { stop(); }

    // Runs frames in real time until done() or two seconds have passed.
    template <class Done>
    bool run_until(Done done) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            // The device consumes samples by its own clock, so the loop has to wait in real time;
            // 16 ms is close to the 1/60 s that each update is told has passed.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            update_frame(audio_test::kFrame);
        }
        // Asks once more after the loop, so done() must bear a further call after it has
        // succeeded.
        return done();
    }
    audio_test::SoundFolder sounds_;
};

TEST_F(DeviceTest, VoicesPlayAndMoveInRealTime) {
    EXPECT_EQ(current_mode(), engine::AudioMode::Device);
    sounds_.write_ogg("tone.ogg", sine(440, 1, 2), 2);
    int voice = play_sound(sounds_.add("tone.ogg", true), 1, true);
    ASSERT_GE(voice, kFirstVoiceId);
    EXPECT_TRUE(run_until([&] { return get_track_position(voice) > 0.1; }));
    set_gain(voice, 0, 100);
    // The fade takes 100 ms, about six frames. Reaching zero gain must not end the looping voice,
    // as the next check shows.
    EXPECT_TRUE(run_until([&] { return get_gain(voice) == 0; }));
    EXPECT_TRUE(is_playing(voice));
}

TEST_F(DeviceTest, QueuedBuffersAreReported) {
    int q = create_play_queue(kRate, 2);
    ASSERT_GT(q, 0);
    std::vector<int> queued, played;
    for (int i = 0; i < 3; ++i) queued.push_back(queue_buffer(q, sine(440, 0.05, 2)));
    play_queue(q);
    EXPECT_TRUE(run_until([&] {
        // One frame may bring no report or several, so ids are gathered across calls until the
        // count matches.
        for (const engine::AudioAsyncEvent& e : take_async_events()) played.push_back(e.buffer);
        return played.size() == queued.size();
    }));
    EXPECT_EQ(played, queued);
}

}  // namespace
