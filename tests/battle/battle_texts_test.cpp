/*
 * Checks the text a battle puts on screen: narration and list entries set directly, the
 * encounter's narration in the button menu, and the result text after a win. A test enters a
 * battle, turns the id from a `_dialog` slot or from Battle_SetDialog back into its typer, and
 * compares the whole string, with the look prefix kLook in front.
 */
#include <string>

#include "battle/battle_enemy.h"
#include "core/lang.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_typer.h"

namespace {

constexpr const char* kLook = "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";

// The cast is unchecked, so pass only ids that came from a dialog slot or from Battle_SetDialog.
text_typer* typer(double id) {
    return static_cast<text_typer*>(engine::rt().find(static_cast<engine::InstanceId>(id)));
}

}  // namespace

// Narration at (60, 270) in the menu box, lists 40 px further in, the second column 256 px on.
TEST_F(BattleTest, NarrationSlotsSitInTheBoxAndTypeInTheBattleLook) {
    enter_battle();
    const struct {
        const char* text;
        bool choice;
        double slot, x;
        std::string typed;
    } rows[] = {{"* Hello.", false, 0, 60, std::string(kLook) + "* Hello."},
                {"* Spare", true, 0, 100, std::string(kLook) + "{instant true}* Spare"},
                {"* Hum", true, 1, 356, std::string(kLook) + "{instant true}* Hum"}};
    for (const auto& r : rows) {
        text_typer* t = typer(Battle_SetDialog(r.text, r.choice, r.slot));
        ASSERT_NE(t, nullptr) << r.text;
        EXPECT_EQ(t->x, r.x) << r.text;
        EXPECT_EQ(t->y, 270) << r.text;
        EXPECT_EQ(t->text, r.typed);
    }
    // Slot 1 still holds "* Hum" from the last row, which shows that clearing slot 0 leaves its
    // neighbour alone.
    double kept = the_battle()->_dialog[1];
    EXPECT_EQ(Battle_SetDialog("", false, 0), engine::kNoInstance);  // clears the slot only
    EXPECT_EQ(the_battle()->_dialog[0], engine::kNoInstance);
    EXPECT_EQ(the_battle()->_dialog[1], kept);
    EXPECT_EQ(Battle_SetDialog("* No such slot.", false, 2), engine::kNoInstance);
}

TEST_F(BattleTest, TheButtonMenuTypesTheEncountersNarration) {
    enter_battle();
    text_typer* t = typer(the_battle()->_dialog[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, std::string(kLook) + "* A test.");
    // The new text is typed when the button menu is entered again, and the typer is looked up
    // afresh because the slot may then hold another id.
    Battle_SetMenuDialog("* Next time.");
    Battle_SetMenu(BATTLE_MENU_BUTTON);
    EXPECT_EQ(typer(the_battle()->_dialog[0])->text, std::string(kLook) + "* Next time.");
}

TEST_F(BattleTest, TheVictoryTextShowsTheRewardsAndALevelRise) {
    const struct {
        double exp, gold;
        bool lv_up;
    } rows[] = {{0, 0, false}, {10, 5, false}, {100000000, 3, true}};
    // The rows share one player, so exp and gold add up from row to row and are compared with the
    // values read before.
    for (const auto& r : rows) {
        enter_battle();
        Battle_RewardExp(r.exp);
        Battle_RewardGold(r.gold);
        // Read after the rewards are set and before the win: the sums below hold only if the
        // player is paid when the battle is won.
        double exp_before = Player_GetExp(), gold_before = Player_GetGold();
        // With its one enemy gone, the battle is in the result state a frame later.
        engine::rt().destroy(
            engine::rt().find(static_cast<engine::InstanceId>(Battle_GetEnemy(1))));
        game.frames(1);
        EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
        text_typer* t = typer(the_battle()->_dialog[0]);
        ASSERT_NE(t, nullptr);
        std::string expected = std::string(kLook) + "{define `EXP` " +
                               engine::format_round_trip(r.exp) + "}{define `GOLD` " +
                               engine::format_round_trip(r.gold) + "}" +
                               Lang_GetString("battle.result.won");
        if (r.lv_up) expected += "&" + Lang_GetString("battle.result.lv_up");
        EXPECT_EQ(t->text, expected + "{pause}{end}");
        EXPECT_EQ(Player_GetExp(), exp_before + r.exp);
        EXPECT_EQ(Player_GetGold(), gold_before + r.gold);
        Battle_End();
        game.frames(1);
    }
}
