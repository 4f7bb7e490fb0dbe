// The soul is always seen: in every turn of the king fight, at a busy moment of the turn, the
// heart's pixels stand apart from everything that touches them by the margin SoulContrast states
// (tests/support/soul_contrast.h), whatever the turn has put behind it.
#include <string>

#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/runtime.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/soul_contrast.h"

namespace {

// A turn seen `frames` into its attack, the soul held at (x, y) when x is given; through blood, the
// whole picture red, when the turn has broken the box.
struct TurnView {
    int turn;
    int frames;
    double x = -1, y = -1;
    bool through_blood = false;
};

std::string view_name(const TurnView& v) {
    return "turn_" + std::to_string(v.turn) + "_at_" + std::to_string(v.frames) +
           (v.x >= 0 ? "_" + std::to_string(static_cast<int>(v.x)) + "_" +
                           std::to_string(static_cast<int>(v.y))
                     : "");
}

const TurnView kViews[] = {
    {0, 240},
    {1, 260},
    {2, 130},
    {3, 200},
    {4, 200},
    {5, 300},
    {6, 200},
    {7, 200},
    {8, 300},
    {9, 200},
    {10, 200},
    {11, 200},
    {12, 120},
    {13, 100},
    {14, 60},
    {15, 200},
    {16, 150},
    {17, 200},
    {18, 100, -1, -1, true},
    // Out of the broken box: on the red flood below the figures, on the robe, among the fire.
    {18, 330, 320, 330},
    {18, 330, 470, 300},
    {18, 330, 150, 380},
    {19, 100},
    {20, 60},
    {21, 310},
    {22, 180},
    {23, 40},
};

class KingSoulContrastTest : public KingTurnShotTest,
                             public ::testing::WithParamInterface<TurnView> {
protected:
    void TearDown() override {
        engine::gfx::shader_reset();  // turn 18 leaves the world seen through blood
        KingTurnShotTest::TearDown();
    }

    // The turn's attack played for `frames` with a soul that is never hit, so it does not flash,
    // and keeps its HP; only the last frames are drawn.
    Screenshot shot_of(const TurnView& v) {
        enter_king_fight();
        if (v.turn != 0) {
            skip_opening();
            stand_as_after_opening();
            fight_into_turn(v.turn);
        }
        through_preparation();
        for (int i = 0; i < v.frames; ++i) {
            engine::rt().set_draw_enabled(i >= v.frames - 3);
            if (battle_soul* soul = Battle_GetSoulInstance()) {
                soul->stinv = 1;
                if (v.x >= 0) soul->x = v.x, soul->y = v.y;
            }
            Player_SetHp(Player_GetHpMax());
            global().kr = 0;
            game.frames(1);
        }
        engine::rt().set_draw_enabled(true);
        return shot_kept_as("contrast_" + view_name(v));
    }
};

TEST_P(KingSoulContrastTest, TheHeartStandsOutFromWhatTouchesIt) {
    const Screenshot shot = shot_of(GetParam());
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN) << "the turn is still on";
    const SoulContrast c = measure_soul_contrast(shot);
    // The picture is this turn's: its box as it stands now, or the world through blood.
    if (GetParam().through_blood) {
        EXPECT_EQ(shot.count_if(0, 0, 639, 479, [](int colour) { return green_of(colour) > 60; }),
                  0)
            << "nothing but red";
        const auto red = [](int colour) {
            return red_of(colour) > 60 && green_of(colour) * 4 <= red_of(colour);
        };
        EXPECT_GT(shot.count_if(0, 0, 639, 479, red), 50000) << "the figures and the flood";
    } else if (GetParam().turn != 18) {
        expect_box_frame(shot);
    }
    const battle_soul* soul = Battle_GetSoulInstance();
    ASSERT_NE(soul, nullptr);
    EXPECT_TRUE(c.stands_out()) << c.describe() << " at " << soul->x << ", " << soul->y
                                << " sprite " << soul->sprite_index << " scale "
                                << soul->image_xscale << " alpha " << soul->image_alpha
                                << " visible " << soul->visible;
}

INSTANTIATE_TEST_SUITE_P(EveryTurn, KingSoulContrastTest, ::testing::ValuesIn(kViews),
                         [](const auto& view) { return view_name(view.param); });

}  // namespace
