#include "core/demo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/demo_recording.h"
#include "core/flag.h"
#include "core/input.h"
#include "tests/support/game_harness.h"

namespace {

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }
    GameHarness game;
};

}  // namespace

TEST_F(DemoTest, ARecordingReplaysItsStatesFrameByFrame) {
    ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
    ASSERT_TRUE(Demo_AddInput(INPUT_UP));
    ASSERT_TRUE(Demo_StartRecording());
    const double confirm[] = {2, 1, 3};
    for (double state : confirm) {
        Input_SetStateOverride(INPUT_CONFIRM, state);
        game.frames(1);
    }
    ASSERT_TRUE(Demo_StopRecording());
    Input_RemoveStateOverride(INPUT_CONFIRM);
    game.frames(1);
    std::string text = Flag_Get(FLAG_TYPE_DEMO, FLAG_DEMO_DATA, "").to_text();
    EXPECT_EQ(text.size(), 28u);  // 9 + 2 + 3 × 3 = 20 bytes
    auto recording = read_demo_recording(text);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->inputs, (std::vector<std::uint8_t>{INPUT_CONFIRM, INPUT_UP}));
    EXPECT_EQ(recording->frames, 3u);

    ASSERT_TRUE(Demo_StartPlaying());
    for (double state : confirm) {
        game.frames(1);
        EXPECT_EQ(Input_GetState(INPUT_CONFIRM), state);
    }
    game.frames(2);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), 3);  // the last states stay forced
    ASSERT_TRUE(Demo_StopPlaying());
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), 0);
}

// Ids and counts are bytes in a recording: what a byte cannot hold is refused, not cut.
TEST_F(DemoTest, InputsThatNoRecordingCanHoldAreRefused) {
    for (double bad : {256.0, -1.0, 2.5, double(NAN), double(INFINITY), 1e300})
        EXPECT_FALSE(Demo_AddInput(bad)) << bad;
    EXPECT_EQ(Demo_GetInputNumber(), 0);
    EXPECT_EQ(Demo_GetInput(NAN), -1);
    for (int id = 0; id < 255; ++id) ASSERT_TRUE(Demo_AddInput(id));
    EXPECT_FALSE(Demo_AddInput(255));  // the count byte is full
}

TEST_F(DemoTest, BrokenRecordingsAreRefusedWhole) {
    const char* broken[] = {
        "",                  // nothing recorded
        "CQAAAAEFAQ==",      // the header stops before its frame count
        "BwAAAAEE6AMAADwB",  // promises 1000 frames, holds one
        "776t3gd=",          // padding over bits that are not 0
    };
    for (const char* text : broken) EXPECT_FALSE(read_demo_recording(text)) << text;
    auto with_tail =
        read_demo_recording("CQAAAAEFAQAAADwBZXh0cmE=");  // one frame, then bytes to ignore
    ASSERT_TRUE(with_tail);
    EXPECT_EQ(with_tail->samples, (std::vector<std::uint8_t>{60, 1}));
    Flag_Set(FLAG_TYPE_DEMO, FLAG_DEMO_DATA, "BwAAAAEE6AMAADwB");
    EXPECT_TRUE(Demo_StartPlaying());
    game.frames(1);
    EXPECT_FALSE(Demo_IsPlaying());  // it ends at once
}
