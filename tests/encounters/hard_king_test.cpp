// The hard king's fight in the headless game: the intro hands over to the menu with the
// visualiser playing, any command leads to the demo turn, whose soul colours, beam and forced
// game over come on their frames, with the mercy heal below 50 HP until the beam.
#include "attacks/bullet_exterminator.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_yellow.h"
#include "battle/gameover.h"
#include "battle/ui_parry.h"
#include "core/globals.h"
#include "encounters/hg_borvak/effect_gborvak.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "encounters/hg_borvak/turn_hgb.h"
#include "tests/battle/battle_fixture.h"

class HardKingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
        Encounter_Start(ENCOUNTER_KING_HARD, false);
        game.frames(1);
    }
    int count(int object) { return engine::rt().count(object); }
    turn_HGB_1* demo_turn() {
        return static_cast<turn_HGB_1*>(engine::rt().nth(turn_HGB_1::type_number(), 0));
    }
    // Steps until the demo turn's counter reads t, closing its speech on the way.
    void run_demo_to(double t) {
        for (int guard = 0; guard < 4000 && !(demo_turn() && demo_turn()->tl1 >= t); ++guard) {
            if (demo_turn() && demo_turn()->start == 0 && guard % 20 == 0)
                press(kKeyConfirm);
            else
                game.frames(1);
        }
        ASSERT_TRUE(demo_turn());
        ASSERT_EQ(demo_turn()->tl1, t);
    }
};

TEST_F(HardKingTest, TheIntroEndsInTheMenuWithTheMusicPlaying) {
    game.frames(HGB_INTRO_END);
    EXPECT_EQ(count(effect_Gborvak::type_number()), 0);
    game.frames(1);
    EXPECT_EQ(count(effect_Gborvak::type_number()), 1);
    game.frames(10);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_EQ(Battle_GetTurnNumber(), 1);
}

TEST_F(HardKingTest, TheDemoTurnWalksThroughTheSoulColoursAndEndsInAGameOver) {
    game.frames(HGB_INTRO_END + 20);
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY);
    Battle_EndMenu();
    run_demo_to(300);
    Player_SetHp(30);
    game.frames(1);
    EXPECT_EQ(Player_GetHp(), 70) << "healed by 40 below 50 HP";

    struct Milestone {
        double t;
        int soul;
    };
    for (Milestone m : {Milestone{451, battle_soul_orange::type_number()},
                        Milestone{751, battle_soul_yellow::type_number()},
                        Milestone{1201, battle_soul_green::type_number()}}) {
        run_demo_to(m.t);
        EXPECT_EQ(count(m.soul), 1) << m.t;
    }
    EXPECT_EQ(count(ui_parry::type_number()), 1);
    run_demo_to(1801);
    EXPECT_EQ(count(bullet_exterminator::type_number()), 1);
    global().fatelx = 1;  // the beam's own game over, which may come first, is the soul's business
    run_demo_to(2060);
    EXPECT_EQ(count(gameover::type_number()), 0);
    game.frames(1);
    EXPECT_EQ(count(gameover::type_number()), 1);
    EXPECT_EQ(Player_GetHp(), 0);
}
