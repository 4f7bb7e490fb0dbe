// Commands carried out: an item used from the ITEM menu, a Spare that wins the
// battle, and a Flee that the enemies answer like any other command.
#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "core/flag.h"
#include "core/item.h"
#include "core/lang.h"
#include "engine/runtime/room.h"
#include "tests/battle/battle_fixture.h"
#include "text/dialog.h"
#include "text/text_typer.h"

using Log = std::vector<std::string>;

namespace {

text_typer* narration() {
    return static_cast<text_typer*>(
        engine::rt().find(static_cast<engine::InstanceId>(the_battle()->_dialog[0])));
}

}  // namespace

class CommandTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        while (Item_GetNumber() > 0) Item_Remove(0);
    }

    void enter() {
        enter_battle();
        game.frames(1);
        battle_test_log().clear();
    }

    void choose(double command) {
        Battle_SetMenuChoiceButton(command, false);
        press(kKeyConfirm);
    }
};

// The item does its work as the command ends: the list loses it at once, and its message is the
// first text of the dialog state.
TEST_F(CommandTest, AnItemUsedFromTheMenuIsGoneAtOnceAndItsMessageFollows) {
    Item_Add(ITEM_PIE);
    Item_Add(ITEM_BANDAGE);
    Player_SetHp(5);
    enter();
    choose(BATTLE_COMMAND_ITEM);
    press(kKeyDown);
    battle_test_log().clear();
    game.tap(kKeyConfirm);
    EXPECT_EQ(Battle_GetMenuItemUsedLast(), ITEM_BANDAGE);
    EXPECT_EQ(Item_GetNumber(), 1);
    EXPECT_EQ(Item_Get(0), ITEM_PIE);
    EXPECT_EQ(Player_GetHp(), 15);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
    EXPECT_TRUE(Dialog_IsEmpty());  // taken off the queue by the dialog state at once
    ASSERT_NE(narration(), nullptr);
    const std::string& typed = narration()->text;
    EXPECT_NE(typed.find(Lang_GetString("item.bandage.use.0")), std::string::npos) << typed;
    EXPECT_EQ(typed.substr(typed.size() - 12), "{pause}{end}");
    EXPECT_EQ(battle_test_log(), (Log{"E5", "E6"}));
}

// Spare on a spareable enemy sends it away while the command ends; the victory check of the same
// step puts the battle in its result state, and the confirmed victory text leaves the battle.
TEST_F(CommandTest, SparingASpareableEnemyWinsTheBattleInTheSameFrame) {
    battle_test_setup().spareable = true;
    enter();
    const double back = Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, -1).number();
    choose(BATTLE_COMMAND_MERCY);
    EXPECT_NE(narration()->text.find("{color `yellow`}"), std::string::npos);
    game.tap(kKeyConfirm);
    EXPECT_EQ(battle_test_log(), (Log{"E3", "E5"}));
    EXPECT_EQ(Battle_GetEnemyNumber(), 0);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
    ASSERT_NE(narration(), nullptr);
    EXPECT_NE(narration()->text.find(Lang_GetString("battle.result.won")), std::string::npos);
    // The battle leaves in the step that finds the text gone, at the end of that frame.
    for (int i = 0; i < 300 && narration(); ++i) {
        game.frames(1);
        if (narration()) game.tap(kKeyConfirm);
    }
    ASSERT_EQ(narration(), nullptr);
    EXPECT_EQ(engine::rt().room(), engine::RoomRegistry::get().find("room_battle")->number);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
    game.frames(1);
    EXPECT_EQ(engine::rt().room(), back);
}

TEST_F(CommandTest, SpareOnAnEnemyThatCannotBeSparedGoesOnToTheDialog) {
    enter();
    choose(BATTLE_COMMAND_MERCY);
    game.tap(kKeyConfirm);
    EXPECT_EQ(Battle_GetEnemyNumber(), 1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_RESULT);
}

// The mark is cleared before the enemies answer, whatever it was; no enemy of the game sets it
// again, so the battle goes on to the dialog.
TEST_F(CommandTest, FleeClearsTheFleeableMarkAndTheEnemiesStillAnswer) {
    battle_test_setup().reply = "* The test blocks the way.";
    enter();
    Battle_SetFleeable(true);
    choose(BATTLE_COMMAND_MERCY);
    press(kKeyDown);
    game.tap(kKeyConfirm);
    EXPECT_FALSE(Battle_IsFleeable());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
    EXPECT_NE(narration()->text.find("* The test blocks the way."), std::string::npos);
}

// With the last enemy gone before the command ends, the menu closes without a state change and
// the victory check of the same step takes over.
TEST_F(CommandTest, ACommandAfterTheLastEnemyLeftEndsInTheVictory) {
    enter();
    Battle_RemoveEnemy(1);
    EXPECT_TRUE(Battle_EndMenu());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_NONE);
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
}
