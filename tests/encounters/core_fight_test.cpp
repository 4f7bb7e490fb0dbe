// The CORE fight in the headless game: the heat falls to its floor and holding cancel cools
// it half a degree more; the narration follows the steps and the dawdling, moves past the
// last turn keep the last line; the star rings right after the third, fifth and eleventh
// step; the CORE's ATK lasts only for its battle.
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "core/bgm.h"
#include "core/player.h"
#include "encounters/core/enemy_vxtneo.h"
#include "encounters/core/ui_tem.h"
#include "tests/battle/battle_fixture.h"

namespace {

constexpr int kCheck = CORE_ACTION_CHECK, kMove = CORE_ACTION_MOVE, kHeal = CORE_ACTION_HEAL;

}  // namespace

class CoreFightTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        atk_before = Player_GetAtk();
        Encounter_Start(ENCOUNTER_CORE, false);
        game.frames(2);
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    }
    enemy_VXTNEO& core() {
        return *static_cast<enemy_VXTNEO*>(engine::rt().nth(enemy_VXTNEO::type_number(), 0));
    }
    std::string bubble_text() {
        auto* b = static_cast<battle_dialog_enemy*>(
            engine::rt().nth(battle_dialog_enemy::type_number(), 0));
        return b ? b->text : "";
    }
    // One command, then through its text (and any phone call) back to the menu. Returns the
    // phone call's text, or nothing when the star did not ring.
    std::string command(double button, double action = 0) {
        Battle_SetMenuChoiceButton(button);
        Battle_SetMenuChoiceEnemy(0);
        Battle_SetMenuChoiceAction(action);
        Battle_EndMenu();
        std::string call;
        for (int guard = 0; guard < 600 && Battle_GetState() != BATTLE_STATE_MENU; ++guard) {
            if (call.empty()) call = bubble_text();
            if (guard % 8 == 7)
                press(kKeyConfirm);
            else
                game.frames(1);
        }
        EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
        return call;
    }
    std::string act(int action) { return command(BATTLE_COMMAND_ACT, action); }

    double atk_before = 0;
};

TEST_F(CoreFightTest, TheHeatFallsToItsFloorAndCancelCoolsItHalfADegreeMore) {
    EXPECT_EQ(engine::rt().count(ui_tem::type_number()), 1);
    const double start = core().tem;
    game.frames(1);
    EXPECT_NEAR(start - core().tem, 0.01 * (std::sqrt(start) + 4), 1e-9);
    game.frames(80);
    EXPECT_DOUBLE_EQ(core().tem, CORE_TEM_MIN);
    hold(kKeyCancel, true);
    game.frames(3);
    EXPECT_DOUBLE_EQ(core().tem, CORE_TEM_MIN - 0.5) << "read after the floor, so it shows 4.5";
    hold(kKeyCancel, false);
    game.frames(1);
    EXPECT_DOUBLE_EQ(core().tem, CORE_TEM_MIN) << "back up to the floor once cancel is let go";
}

TEST_F(CoreFightTest, TheNarrationFollowsTheStepsAndTheDawdling) {
    struct Case {
        std::vector<int> actions;
        std::string narration;
    };
    const Case cases[] = {
        {{kCheck}, "*We need to catch him quickly."},
        {{kCheck, kHeal, kCheck}, "*......?"},
        {{kMove}, "*The thermometer is rising.&*Hope you still have your&clothes on."},
        {{kMove, kCheck}, "*Standing here won't help.&*Keep moving."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.narration);
        SetUp();
        for (int a : c.actions) act(a);
        EXPECT_EQ(Battle_GetMenuDialog(), c.narration);
    }
}

TEST_F(CoreFightTest, StepsPastTheLastTurnKeepItsLineAndMakeNoTurn) {
    for (int i = 0; i < CORE_LAST_TURN; ++i) act(kMove);
    EXPECT_EQ(Battle_GetMenuDialog(), "*......");
    act(kMove);
    act(kMove);
    EXPECT_EQ(Battle_GetTurnNumber(), CORE_LAST_TURN + 2);
    EXPECT_EQ(Battle_GetMenuDialog(), "*......");
    // Past nine commands on the spot the narration stays as it was.
    SetUp();
    for (int i = 0; i < 8; ++i) command(BATTLE_COMMAND_MERCY);
    const std::string eighth = Battle_GetMenuDialog();
    command(BATTLE_COMMAND_FIGHT);
    EXPECT_EQ(Battle_GetMenuDialog(), eighth);
}

TEST_F(CoreFightTest, TheStarRingsRightAfterTheThirdFifthAndEleventhStep) {
    std::vector<std::pair<int, bool>> rang;
    for (int step = 1; step <= CORE_LAST_TURN; ++step) rang.push_back({step, !act(kMove).empty()});
    for (auto [step, phone] : rang) EXPECT_EQ(phone, step == 3 || step == 5 || step == 11) << step;

    // A command on the spot between two steps does not stop the call, which follows the step.
    SetUp();
    act(kMove);
    act(kMove);
    EXPECT_TRUE(act(kCheck).empty());
    const std::string call = act(kMove);
    EXPECT_NE(call.find("WHY DIDN'T"), std::string::npos) << call;
    EXPECT_TRUE(act(kCheck).empty()) << "standing still on turn 3 rings nobody";
}

TEST_F(CoreFightTest, TheCoresAtkAndMusicLastOnlyForItsBattle) {
    EXPECT_EQ(Player_GetAtk(), CORE_ATK);
    EXPECT_TRUE(BGM_IsPlaying(1)) << "the CORE's music";
    Player_SetHp(5);
    act(kHeal);
    EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
    Battle_End();
    game.frames(60);
    EXPECT_EQ(engine::rt().count(enemy_VXTNEO::type_number()), 0);
    EXPECT_EQ(engine::rt().count(ui_tem::type_number()), 0);
    EXPECT_EQ(Player_GetAtk(), atk_before);
    EXPECT_FALSE(BGM_IsPlaying(1));
}
