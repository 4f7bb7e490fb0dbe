/*
 * Checks play queues, which take raw sample buffers and report each one once it is finished or
 * dropped. queue_buffer gives a buffer its id, play_queue starts the queue, each frame update
 * moves it on, and take_async_events hands over the ids to report. Nearly all buffers here last
 * exactly one frame, so a test can say on which frame a report is due. Each test runs on both the
 * null and the loopback output.
 */
#include <gtest/gtest.h>

#include "audio_harness.h"

namespace {

using namespace engine::audio;
using audio_test::kRate;
using audio_test::run_frames;
using audio_test::sine;

constexpr int kTick = 735;  // one frame of samples at 44,100 Hz and 60 frames a second

class QueueTest : public audio_test::OutputTest {
protected:
    // Buffers reported for the queue over the given frames.
    std::vector<int> played_over(int queue, int frames) {
        std::vector<int> ids;
        for (int i = 0; i < frames; ++i) {
            // Steps one frame at a time and collects after each, so the ids keep the order in
            // which they were reported.
            run_frames(1);
            for (const engine::AudioAsyncEvent& e : take_async_events()) {
                EXPECT_EQ(e.queue, queue);
                ids.push_back(e.buffer);
            }
        }
        return ids;
    }
    int queue_tick(int queue, int channels = 2) {
        // 735 / 44,100 s is 1/60 s, which sine() rounds back to exactly 735 samples per channel.
        return queue_buffer(queue, sine(440, kTick / double(kRate), channels));
    }
};

TEST_P(QueueTest, EachBufferIsReportedOnceInTheOrderQueued) {
    int q = create_play_queue(kRate, 2);
    ASSERT_GT(q, 0);
    std::vector<int> queued;
    for (int i = 0; i < 3; ++i) queued.push_back(queue_tick(q));
    set_queue_gain(q, 1);
    play_queue(q);
    EXPECT_TRUE(is_queue_playing(q));
    EXPECT_EQ(played_over(q, 1), (std::vector<int>{queued[0]}));
    EXPECT_EQ(played_over(q, 2), (std::vector<int>{queued[1], queued[2]}));
    // Ten further frames bring nothing, so no buffer is reported twice, and the queue has stopped
    // by itself after its last one.
    EXPECT_TRUE(played_over(q, 10).empty());
    EXPECT_FALSE(is_queue_playing(q));
}

TEST_P(QueueTest, AQueueFedATickAFrameThreeAheadReportsEveryBuffer) {
    int q = create_play_queue(kRate, 1);
    std::vector<int> queued, played;
    for (int i = 0; i < 3; ++i) queued.push_back(queue_tick(q, 1));
    play_queue(q);
    for (int frame = 0; frame < 120; ++frame) {
        // One buffer goes in and one comes out per frame, so the lead stays at three for the whole
        // two seconds.
        queued.push_back(queue_tick(q, 1));
        if (!is_queue_playing(q)) play_queue(q);
        std::vector<int> now = played_over(q, 1);
        EXPECT_EQ(now.size(), 1u) << "frame " << frame;
        played.insert(played.end(), now.begin(), now.end());
    }
    // 123 buffers were queued and 120 played; the three still waiting are cut off before
    // comparing.
    queued.resize(played.size());
    EXPECT_EQ(played, queued);
}

TEST_P(QueueTest, StoppingAQueueReportsWhatItDroppedAndItCanPlayAgain) {
    int q = create_play_queue(kRate, 2);
    int a = queue_tick(q), b = queue_tick(q);
    play_queue(q);
    stop_all();
    EXPECT_FALSE(is_queue_playing(q));
    // Both ids arrive within one frame, though playing them would have taken two: dropped buffers
    // are reported too.
    EXPECT_EQ(played_over(q, 1), (std::vector<int>{a, b}));
    int c = queue_tick(q);
    play_queue(q);
    EXPECT_EQ(played_over(q, 1), (std::vector<int>{c}));
}

TEST_P(QueueTest, APausedQueueHoldsItsBuffers) {
    int q = create_play_queue(kRate, 6);
    ASSERT_GT(q, 0);
    int a = queue_tick(q, 6);
    play_queue(q);
    pause_all();
    // Five frames would have been ample for a buffer of one frame, so it is the pause that holds
    // it back. A paused queue still counts as playing.
    EXPECT_TRUE(played_over(q, 5).empty());
    EXPECT_TRUE(is_queue_playing(q));
    resume_all();
    EXPECT_EQ(played_over(q, 1), (std::vector<int>{a}));
}

TEST_P(QueueTest, AFreedQueueReportsNothingMore) {
    int q = create_play_queue(kRate, 2);
    queue_tick(q);
    play_queue(q);
    // The buffer runs out in this frame and its report is not collected, so the check after the
    // free also covers a report left waiting.
    run_frames(1);
    free_play_queue(q);
    run_frames(2);
    EXPECT_TRUE(take_async_events().empty());
    EXPECT_EQ(queue_tick(q), -1);
    EXPECT_FALSE(is_queue_playing(q));
}

TEST_P(QueueTest, LayoutsAndBuffersThatCannotBePlayedAreRefused) {
    for (int channels : {0, 3, 4, 8}) EXPECT_EQ(create_play_queue(kRate, channels), -1) << channels;
    EXPECT_EQ(create_play_queue(0, 2), -1);
    int q = create_play_queue(kRate, 2);
    // Three samples do not divide into stereo pairs. The empty buffer and the unknown queue number
    // are refused with the same -1.
    std::vector<std::int16_t> odd(3);
    EXPECT_EQ(queue_buffer(q, odd), -1);
    EXPECT_EQ(queue_buffer(q, {}), -1);
    EXPECT_EQ(queue_buffer(q + 100, std::vector<std::int16_t>(4)), -1);
    play_queue(q);  // nothing queued: nothing to play
    EXPECT_FALSE(is_queue_playing(q));
}

INSTANTIATE_TEST_SUITE_P(Outputs, QueueTest,
                         testing::Values(engine::AudioMode::Null, engine::AudioMode::Loopback),
                         audio_test::mode_name);

}  // namespace
