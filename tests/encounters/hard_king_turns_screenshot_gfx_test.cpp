// The hard king's two turns in the grown 880×660 window, drawn by the real GL renderer: in the
// intro he brandishes out of his cloak with the summoned trident floating at his right while
// the old screen's right edge flies away; in the demo turn the box stands at (440, 440) and
// what is drawn into it past the old edge at x 640 shows.
#include "assets/asset_ids.h"
#include "battle/battle.h"
#include "battle/battle_bullet.h"
#include "battle/battle_menu.h"
#include "battle/encounter.h"
#include "core/globals.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "encounters/hg_borvak/turn_hgb.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

bool pale(int c) {
    return red_of(c) > 200 && green_of(c) > 200 && blue_of(c) > 200;
}
bool crimson(int c) {
    return red_of(c) > 90 && green_of(c) < 50 && blue_of(c) < 70;
}

}  // namespace

class HardKingTurnsScreenshotTest : public BattleTest {
protected:
    HardKingTurnsScreenshotTest() : BattleTest(offscreen_platform()) {}
    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
        Encounter_Start(ENCOUNTER_KING_HARD, false);
        game.frames(1);
    }
    // The frame in the grown window.
    static Screenshot grown_window_shot(const char* name) {
        Screenshot s = shot_kept_as(name);
        EXPECT_EQ(s.width, 880);
        EXPECT_EQ(s.height, 660);
        return s;
    }
};

TEST_F(HardKingTurnsScreenshotTest, TheIntroBrandishesTheSummonedTridentAsTheOldEdgeFliesOff) {
    game.frames(382 + 1);
    const Screenshot s = grown_window_shot("hard_king_intro");
    EXPECT_GT(
        s.count_if(640, 222, 716, 238,
                   [](int c) { return red_of(c) > 200 && green_of(c) < 40 && blue_of(c) < 40; }),
        40)
        << "the trident's tines at (620, 230), held out in his fist";
    EXPECT_GT(s.count_if(180, 200, 460, 390, crimson), 800) << "his crimson cape";
    EXPECT_GT(
        s.count_if(296, 86, 344, 112,
                   [](int c) { return red_of(c) > 150 && green_of(c) > 120 && blue_of(c) < 120; }),
        10)
        << "his gold crown";
    EXPECT_GT(s.count_if(100, 472, 400, 490, pale), 600) << "the old bottom edge, still standing";
    EXPECT_LT(s.count_if(640, 100, 646, 200, pale), 20) << "the old right edge has flown";
}

TEST_F(HardKingTurnsScreenshotTest, TheDemoTurnsBoxShowsWhatIsDrawnPastTheOldEdge) {
    // Past the growth, then straight on to the intro's end.
    game.frames(HGB_GROWTH_FRAMES + 2);
    static_cast<enemy_HG_Borvak*>(engine::rt().nth(enemy_HG_Borvak::type_number(), 0))->tl0 =
        HGB_INTRO_END;
    game.frames(20);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY);
    Battle_EndMenu();
    for (int guard = 0; guard < 400 && Battle_GetState() != BATTLE_STATE_TURN; ++guard) {
        if (guard % 10 == 9)
            press(kKeyConfirm);
        else
            game.frames(1);
    }
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    game.frames(30);  // the box has its shape
    // A white square drawn into the board's surface, inside the box but beyond x 640.
    auto* b = engine::rt().create_at_depth<battle_bullet>(660, 420, -500);
    b->sprite_index = spr_HGB_wall;
    b->image_xscale = b->image_yscale = 10;
    b->show = 0;
    game.frames(1);
    const Screenshot s = grown_window_shot("hard_king_demo_turn");
    EXPECT_GT(s.count_if(661, 421, 668, 428, pale), 60) << "inside the box at x 660";
    EXPECT_TRUE(pale(s.color(440 + 240, 440))) << "the box's right wall at x 680";
    EXPECT_GT(s.count(600, 380, 650, 480, engine::gfx::kBlack), 4000) << "the box's black inside";
}
