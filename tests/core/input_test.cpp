#include "core/input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/game_harness.h"

namespace in = engine::input;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }
    GameHarness game;
};

TEST_F(InputTest, TheLastActiveBindingDecides) {
    // Z is bound after Enter: Enter pressed while Z is held reads held, Z pressed while Enter is
    // held reads pressed.
    game.key('Z', true);
    game.frames(1);
    game.key(in::kEnter, true);
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_HELD);
    game.key('Z', false);
    game.key(in::kEnter, false);
    game.frames(2);
    game.key(in::kEnter, true);
    game.frames(1);
    game.key('Z', true);
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
    game.key('Z', false);
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_RELEASED);
    EXPECT_TRUE(Input_IsReleased(INPUT_CONFIRM));
    EXPECT_FALSE(Input_IsHeld(INPUT_CONFIRM));
}

TEST_F(InputTest, ForcedStatesStandInForTheButtons) {
    game.key('X', true);
    game.frames(1);
    EXPECT_TRUE(Input_IsPressed(INPUT_CANCEL));
    Input_SetStateOverride(INPUT_CANCEL, INPUT_STATE_NONE);
    EXPECT_EQ(Input_GetState(INPUT_CANCEL), INPUT_STATE_NONE);
    Input_SetStateOverride(INPUT_CANCEL, 7);
    EXPECT_EQ(Input_GetState(INPUT_CANCEL), 7);
    EXPECT_FALSE(Input_IsHeld(INPUT_CANCEL) || Input_IsPressed(INPUT_CANCEL) ||
                 Input_IsReleased(INPUT_CANCEL));
    EXPECT_TRUE(Input_RemoveStateOverride(INPUT_CANCEL));
    EXPECT_FALSE(Input_RemoveStateOverride(INPUT_CANCEL));
    EXPECT_TRUE(Input_IsHeld(INPUT_CANCEL));
    EXPECT_EQ(Input_GetState(99), INPUT_STATE_NONE);  // nothing bound
    EXPECT_FALSE(Input_Bind(99, 3, 0, 1));
    EXPECT_FALSE(Input_Unbind(99));
}

TEST_F(InputTest, SimulatedKeysReachTheBindingsButNeverEndARealHold) {
    in::simulate_key_press('C');
    EXPECT_TRUE(Input_IsPressed(INPUT_MENU));  // at once, in the same frame
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_MENU), INPUT_STATE_HELD);
    in::simulate_key_release('C');
    EXPECT_TRUE(Input_IsReleased(INPUT_MENU));
    // A player holding Z keeps it however often a touch button lets go of its own press.
    game.key('Z', true);
    game.frames(1);
    for (int i = 0; i < 3; ++i) {
        in::simulate_key_release('Z');
        game.frames(1);
    }
    EXPECT_TRUE(Input_IsHeld(INPUT_CONFIRM));
}

TEST_F(InputTest, AQuickReleaseAndPressInOneFrameStillReadsAsAPress) {
    game.key('Z', true);
    game.frames(1);
    game.key('Z', false);
    game.key('Z', true);  // both before the next frame
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_RELEASED);
    game.frames(1);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
}
