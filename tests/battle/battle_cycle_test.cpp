#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"
#include "core/flag.h"
#include "engine/runtime/room.h"
#include "tests/battle/battle_fixture.h"
#include "text/dialog.h"

using Log = std::vector<std::string>;

namespace {

int frames_until(GameHarness& game, double state, int limit = 2000) {
    int n = 0;
    while (Battle_GetState() != state && n < limit) game.frames(1), ++n;
    return n;
}

int frames_while(GameHarness& game, double state, int limit = 2000) {
    int n = 0;
    while (Battle_GetState() == state && n < limit) game.frames(1), ++n;
    return n;
}

}  // namespace

// Menu, command, dialog, turn preparation, turn, post-turn and menu again, as the enemy hears them.
TEST_F(BattleTest, OneBattleCycleRaisesTheEventsInOrder) {
    enter_battle();
    EXPECT_EQ(battle_test_log(), (Log{"E0", "E1", "E2"}));
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_ACT, false);
    EXPECT_TRUE(Battle_EndMenu());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_NONE);
    frames_until(game, BATTLE_STATE_MENU);
    EXPECT_EQ(battle_test_log(), (Log{"E0", "E1", "E2", "E5", "E6", "E7", "E8", "T0", "E9", "T1",
                                      "E10", "T2", "E11", "T3", "E12", "E13", "E2"}));
    EXPECT_EQ(engine::rt().count(battle_turn::type_number()), 0);
    EXPECT_EQ(engine::rt().count(battle_bullet::type_number()), 0);
    EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_COMMAND_ACT);  // the chosen button is kept
}

TEST_F(BattleTest, ACommandNobodyAnswersReachesTheTurnPreparationInOneFrame) {
    enter_battle();
    game.frames(1);
    battle_test_log().clear();
    Battle_EndMenu();
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    EXPECT_EQ(battle_test_log(), (Log{"E5", "E6", "E7", "E8", "T0"}));
}

TEST_F(BattleTest, EndScriptsRefuseOutsideTheirState) {
    enter_battle();
    EXPECT_FALSE(Battle_EndDialog());
    EXPECT_FALSE(Battle_EndTurnPreparation());
    EXPECT_FALSE(Battle_EndTurn());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    start_turn();
    EXPECT_FALSE(Battle_EndMenu());
    EXPECT_EQ(battle_test_log().back(), "T0");
}

// The turn ends in the T-th frame after the one it began in; 0 ends it at once; a negative
// time never ends it by itself.
TEST_F(BattleTest, TurnLengthFollowsTheTurnTime) {
    const struct {
        double time;
        int frames;  // from the frame the turn began to the one it ended in
    } rows[] = {{600, 600}, {1, 1}, {0, 0}};
    for (const auto& r : rows) {
        battle_test_setup().time = r.time;
        enter_battle();
        start_turn();
        frames_while(game, BATTLE_STATE_TURN_PREPARATION);
        EXPECT_EQ(frames_while(game, BATTLE_STATE_TURN), r.frames) << r.time;
        EXPECT_EQ(Battle_GetState(), BATTLE_STATE_POST_TURN);
        Battle_End();
        game.frames(1);
    }
    battle_test_setup().time = -1;
    enter_battle();
    start_turn();
    frames_while(game, BATTLE_STATE_TURN_PREPARATION);
    game.frames(3000);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_TRUE(Battle_EndTurn());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_POST_TURN);
    EXPECT_FALSE(Battle_EndTurn());
}

// The king fights enter their first turn from the battle start: no menu, no preparation end.
TEST_F(BattleTest, ABattleCanOpenWithATurn) {
    battle_test_setup().open_with_turn = true;
    enter_battle();
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_EQ(battle_test_log(), (Log{"E0", "E1", "E8", "T0", "E10", "T2"}));
    EXPECT_TRUE(Battle_IsBoardTransforming());  // the box still moves while the turn runs
}

TEST_F(BattleTest, TheSoulStartsTheTurnAtTheBoxCentrePlusItsOffset) {
    enter_battle();
    Battle_SetTurnInfo(BATTLE_TURN_INFO_SOUL_X, 12);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_SOUL_Y, -7);
    start_turn();
    EXPECT_EQ(soul().x, 332);
    EXPECT_EQ(soul().y, 313);
}

TEST_F(BattleTest, TurnInfoKeepsWhatAnyTurnWroteAndDefaultsTheRest) {
    enter_battle();
    EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_LEFT, 283), 283);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_LEFT, 240);
    Battle_SetTurnInfo(1.5, 7);  // any key is kept
    EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_LEFT, 283), 240);
    EXPECT_EQ(Battle_GetTurnInfo(1.5), 7);
    EXPECT_EQ(Battle_GetTurnInfo(99, -3), -3);
}

TEST_F(BattleTest, QueuedRepliesHoldTheDialogStateUntilTheyAreGone) {
    battle_test_setup().reply = "* The test enemy answers.";
    enter_battle();
    Battle_EndMenu();
    EXPECT_FALSE(Dialog_IsEmpty());
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
    EXPECT_TRUE(Dialog_IsEmpty());
    game.frames(30);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);  // the reply waits for confirm
    Battle_SetDialog("");                               // as the confirmed typer ends itself
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
}

TEST_F(BattleTest, MenuEntryResetsTheEnemyAndActionChoices) {
    enter_battle();
    EXPECT_TRUE(Battle_SetMenuChoiceAction(4));
    EXPECT_FALSE(Battle_SetMenuChoiceAction(6));
    EXPECT_FALSE(Battle_SetMenuChoiceEnemy(1));  // one enemy present
    battle_test_log().clear();
    Battle_SetState(BATTLE_STATE_MENU);
    EXPECT_EQ(Battle_GetMenuChoiceAction(), 0);
    EXPECT_EQ(battle_test_log(), (Log{"E2"}));  // no choice or menu-change event on entry
}

TEST_F(BattleTest, WithNoEnemyLeftTheBattleIsWonAndEnds) {
    enter_battle();
    engine::rt().destroy(engine::rt().find(static_cast<engine::InstanceId>(Battle_GetEnemy(1))));
    EXPECT_EQ(Battle_GetEnemyNumber(), 0);
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
    Battle_SetDialog("");
    game.frames(2);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
}

// The stored room is where the battle goes back to; one that does not exist would leave the
// battle stuck in its result, so it goes to the first room after start-up instead.
TEST_F(BattleTest, BattleEndReturnsToTheStoredRoomOrSomewhereThatExists) {
    enter_battle();
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM).number(), 5);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, 777);
    Battle_End();
    game.frames(1);
    ASSERT_NE(game.runtime().room_def(), nullptr);
    EXPECT_NE(game.runtime().room_def()->name, "room_battle");
}
