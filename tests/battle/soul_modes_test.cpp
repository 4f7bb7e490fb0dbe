/*
 * Drives each kind of soul through a turn and checks how it moves, frame by frame, against exact
 * distances. A test swaps the soul with become, holds keys or queues mouse input, runs a counted
 * number of frames and reads the soul's fields. The counts matter: most expected positions are a
 * speed times the frames run, so one frame more or less changes the result. A reference from
 * become stands for the soul of that moment, and the next change of mode puts another in its
 * place. Things that may remove themselves, such as shots and after-images, are looked up again by
 * id.
 */
#include <algorithm>
#include <cmath>

#include "battle/battle_bullet.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_purple.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_red_pixel.h"
#include "battle/battle_soul_yellow.h"
#include "battle/block_purple.h"
#include "battle/bullet_player.h"
#include "battle/effect_shadow.h"
#include "battle/zy_board.h"
#include "core/camera.h"
#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/battle/soul_mode_fixture.h"

namespace in = engine::input;

namespace {

// True for a sound that began earlier and is still playing as well as for a new one, so a test
// that wants to catch a fresh sound has to silence everything first, as the slam test does.
bool playing(const char* sound) {
    auto voices = engine::audio::playing_sounds();
    return std::count(voices.begin(), voices.end(), engine::sound_number(sound)) > 0;
}

}  // namespace

TEST_F(SoulModeTest, EveryModeIsASoulAndTakesThePlaceOfTheLast) {
    // The numbers are written out and not taken from type_number(), so the test also fails when
    // one of them no longer belongs to a soul.
    const double modes[] = {187, 98, 53, 8, 54, 19, 30, 86};
    for (double mode : modes) {
        soul().x = 300, soul().y = 330;
        ASSERT_TRUE(Battle_SetSoul(mode)) << mode;
        // The soul made is of a derived type, yet it is counted under battle_soul, so a count of 1
        // shows both that the new one is there and that the last one is gone.
        EXPECT_EQ(engine::rt().count(battle_soul::type_number()), 1);
        EXPECT_EQ(soul().object_index(), mode);
        EXPECT_EQ(soul().x, 300);
        EXPECT_EQ(soul().moveable, 1);
    }
    // A type that is not a soul is refused with false.
    EXPECT_FALSE(Battle_SetSoul(zy_board::type_number()));
}

// ---------------------------------------------------------------- gravity

TEST_F(SoulModeTest, GravityFallsToTheFloorAndStandingCountsAsMoving) {
    auto& blue = become<battle_soul_blue>();
    game.frames(120);
    EXPECT_NEAR(blue.y, floor_y(), 1);
    EXPECT_EQ(blue.jumpable, 1);
    // No key is held here: standing on the floor is enough to set moved, and the still/moving rule
    // further down depends on it.
    EXPECT_EQ(blue.moved, 1);
    EXPECT_EQ(blue.image_angle, 0);
}

// The y axis points down, so the highest point is the smallest y and a rise is floor minus y.
TEST_F(SoulModeTest, AHeldJumpRisesAboutEightyPixelsAndJumpsAgainOnLanding) {
    auto& blue = become<battle_soul_blue>();
    game.frames(120);
    const double floor = blue.y;
    hold(in::kUp, true);
    double highest = floor;
    int jumps = 0, landings = 0;
    bool high = false;
    for (int f = 0; f < 150; ++f) {
        game.frames(1);
        highest = std::min(highest, blue.y);
        // Two separate thresholds keep one jump from being counted twice: it counts once the heart
        // is more than 40 px up, and the next can count only after it has come back within 3 px of
        // the floor. The second jump therefore proves a landing in between with the key never let
        // go.
        if (!high && blue.y < floor - 40) high = true, ++jumps;
        if (high && blue.y > floor - 3) high = false, ++landings;
    }
    EXPECT_NEAR(floor - highest, 80, 6);
    EXPECT_GE(landings, 1);
    EXPECT_GE(jumps, 2) << "jumps again on landing while the key is held";
}

// The key is down for 5 frames only, and the following 60 cover the rest of the rise and the fall.
// The limit of 40 is half of the 80 px a held jump reaches.
TEST_F(SoulModeTest, LettingGoCutsTheJumpShort) {
    auto& blue = become<battle_soul_blue>();
    game.frames(120);
    const double floor = blue.y;
    hold(in::kUp, true);
    game.frames(5);
    hold(in::kUp, false);
    double highest = floor;
    for (int f = 0; f < 60; ++f) game.frames(1), highest = std::min(highest, blue.y);
    EXPECT_LT(floor - highest, 40);
}

// With its up pointing down, the heart rests on the ceiling, jumps with the down key and walks
// sideways with left and right; after two more half turns (450) the up key jumps again.
TEST_F(SoulModeTest, TheJumpKeyFollowsTheSoulsUpModulo360) {
    auto& blue = become<battle_soul_blue>();
    blue.dir = 270;
    game.frames(120);
    EXPECT_NEAR(blue.y, ceiling_y(), 1);
    EXPECT_EQ(blue.input, INPUT_DOWN);
    const double x = blue.x, y = blue.y;
    hold(in::kRight, true);
    game.frames(10);
    hold(in::kRight, false);
    // Ten frames at the walking speed of 2 px make 20.
    EXPECT_NEAR(blue.x - x, 20, 0.5);
    hold(in::kDown, true);
    game.frames(10);
    hold(in::kDown, false);
    EXPECT_GT(blue.y, y + 20);
    blue.dir = 450;
    // The jump key is worked out from dir as the soul steps, so input is still the old one until a
    // frame has run. 450 less a full turn is 90, the upright heart.
    game.frames(1);
    EXPECT_EQ(blue.input, INPUT_UP);
}

// The slam event takes effect at once, before any frame: it sets a jump of -6, a push towards the
// floor, and marks the heart as dragged until it lands.
TEST_F(SoulModeTest, ASlamLandsWithOneImpactAndAShakeOnItsAxisOnly) {
    auto& blue = become<battle_soul_blue>(320, 240);
    engine::audio::stop_all();
    engine::rt().user_event(blue, BATTLE_SOUL_EVENT_GRAVITY_SLAM);
    EXPECT_EQ(blue.jump, -6);
    EXPECT_EQ(blue.dragged, 1);
    camera* cam = the_camera();
    ASSERT_NE(cam, nullptr);
    int impacts = 0;
    for (int f = 0; f < 40; ++f) {
        // The flag is read before the frame and again after it, so the landing is caught in the
        // very frame it happens and the sound is checked there. The loop runs on to 40 frames, so
        // a second impact or a late sideways shake would show as well.
        const bool before = blue.dragged == 1;
        game.frames(1);
        if (before && blue.dragged == 0) {
            ++impacts;
            EXPECT_TRUE(playing("snd_collision"));
        }
        EXPECT_EQ(cam->x, 0) << "a vertical slam shakes only vertically";
    }
    EXPECT_EQ(impacts, 1);
    EXPECT_NEAR(blue.y, floor_y(), 1);
    // The reset clears jumpable although the heart is standing on the floor.
    engine::rt().user_event(blue, BATTLE_SOUL_EVENT_GRAVITY_RESET);
    EXPECT_EQ(blue.jump, 0);
    EXPECT_EQ(blue.jumpable, 0);
}

TEST_F(SoulModeTest, APlatformCarriesTheGravitySoulStandingOnIt) {
    auto* platform = engine::rt().create_at_depth<zy_board>(320, 340, -601);
    auto& blue = become<battle_soul_blue>(320, 300);
    game.frames(90);
    EXPECT_EQ(blue.jumpable, 1);
    EXPECT_LT(blue.y, platform->y);
    EXPECT_GT(blue.y, platform->y - 20);
    platform->sped = 1;
    const double x = blue.x;
    game.frames(20);
    // At 1 px a frame the platform travels 20 px in 20 frames. The margin of just over 1 lets the
    // heart trail it by a single frame.
    EXPECT_NEAR(blue.x - x, 20, 1.01);
    // Platforms belong to the turn and are removed when it ends.
    Battle_EndTurn();
    EXPECT_EQ(engine::rt().count(zy_board::type_number()), 0);
}

TEST_F(SoulModeTest, APlatformOnASineSwingsAroundItsCentre) {
    auto* platform = engine::rt().create<zy_board>(0, 0);
    platform->_mode = ZY_BOARD_MODE_SINE;
    // The centre is (300, 200), the swing 20 px and the period 120 frames. At frame 30 the height
    // is 200 + 20 × sin(90°) = 220. The platform's y is never set here, so the swing alone must
    // bring it there.
    platform->xs = 300, platform->ys = 200, platform->ym = 20, platform->yt = 120;
    platform->x = 300;
    game.frames(31);  // frame 30 of the swing: a quarter period
    EXPECT_NEAR(platform->y, 220, 1e-6);
    EXPECT_EQ(platform->x, 300);
}

// ---------------------------------------------------------------- dash

TEST_F(SoulModeTest, ADashGoesAHundredPixelsInTenFramesThroughBulletsWithAfterImages) {
    auto& orange = become<battle_soul_orange>(250, 320);
    // One frame with the key held turns the heart to the right. The key is let go before x is
    // noted, so that walking adds nothing to the 100 px of the dash.
    hold(in::kRight, true);
    game.frames(1);
    hold(in::kRight, false);
    const double x = orange.x;
    game.tap('C');
    game.frames(1);
    // During the dash stinv is on and the player's control is off; both are back to normal by the
    // frame after the full distance is checked.
    EXPECT_EQ(orange.stinv, 1);
    EXPECT_EQ(orange.moveable, 0);
    game.frames(9);
    EXPECT_NEAR(orange.x - x, 100, 1e-6);
    EXPECT_GE(engine::rt().count(effect_shadow::type_number()), 8);
    game.frames(1);
    EXPECT_EQ(orange.stinv, 0);
    EXPECT_EQ(orange.moveable, 1);
}

// A tap takes a frame itself, so the second comes 11 frames after the first and is ignored. The
// third comes 18 after the first but only 7 after the second, which shows that an ignored press
// does not start the wait again.
TEST_F(SoulModeTest, ASecondDashWithinTwelveFramesDoesNothing) {
    auto& orange = become<battle_soul_orange>(320, 240);
    orange.dir = 3;  // down
    game.tap('C');
    game.frames(10);
    const double y = orange.y;
    game.tap('C');  // 11 frames after the first
    game.frames(5);
    EXPECT_NEAR(orange.y, y, 1e-9);
    game.frames(1);
    game.tap('C');
    game.frames(10);
    // Two full dashes from 240 would end at 440, beyond the bottom of a 200 px box, so only 50 px
    // are asked of this one.
    EXPECT_GT(orange.y, y + 50);
}

TEST_F(SoulModeTest, ADashIntoAWallEndsBackInsideTheBox) {
    // The wall is 30 px away and a dash covers 100, so the heart is sure to run into it; the 30
    // frames leave time for the dash to end and the heart to be pushed back.
    auto& orange = become<battle_soul_orange>(right_edge() - 30, 320);
    game.tap('C');
    game.frames(30);
    EXPECT_LT(orange.x, right_edge());
}

TEST_F(SoulModeTest, AfterImagesFadeInSevenStepsOrElevenAtTheDashesRate) {
    for (auto [sped, steps] : {std::pair{0.05, 7}, std::pair{0.02, 11}}) {
        auto* shadow = engine::rt().create<effect_shadow>(100, 100);
        shadow->sprite_index = engine::sprite_number("spr_battle_soul_red");
        shadow->_sped = sped;
        // The id is kept because the shadow removes itself, after which the pointer must not be
        // used. Finding it one frame before the end and missing it at the end pins the exact
        // number of steps.
        const auto id = shadow->id();
        game.frames(steps - 1);
        EXPECT_NE(engine::rt().find(id), nullptr) << sped;
        game.frames(1);
        EXPECT_EQ(engine::rt().find(id), nullptr) << sped;
    }
}

// ---------------------------------------------------------------- shooter

TEST_F(SoulModeTest, AShotFliesAtTheMouseAndKicksTheSoulAway) {
    auto& yellow = become<battle_soul_yellow>(320, 320);
    in::queue_mouse_move(320, 100);  // straight above
    game.frames(2);
    // The heart's angle is a quarter turn ahead of its aim: a shot straight up has direction 90
    // and the heart shows 180.
    EXPECT_NEAR(yellow.image_angle, 180, 1e-6);
    in::queue_mouse_button(in::kMouseLeft, true);
    game.frames(1);
    in::queue_mouse_button(in::kMouseLeft, false);
    auto* shot = static_cast<bullet_player*>(engine::rt().nth(bullet_player::type_number(), 0));
    ASSERT_NE(shot, nullptr);
    const auto shot_id = shot->id();
    // Adding 360 before the remainder makes -270 and 90 count as the same direction.
    EXPECT_NEAR(std::fmod(shot->direction() + 360, 360), 90, 1e-6);
    EXPECT_EQ(shot->speed(), 15);
    const double y = yellow.y;
    game.frames(1);
    EXPECT_GT(yellow.y - y, 0.8) << "pushed down about 1 px a frame";
    EXPECT_LT(yellow.y - y, 1.0) << "and slowing";
    // At 15 px a frame 60 frames carry the shot 900 px, well past the top of the room, while the
    // push on the heart dies away.
    game.frames(60);
    EXPECT_LT(yellow.speed(), 0.05);
    EXPECT_EQ(engine::rt().find(shot_id), nullptr) << "gone once out of the room";
}

// ---------------------------------------------------------------- parry stance

TEST_F(SoulModeTest, HoldingConfirmRootsTheParryStance) {
    // Right is held from start to end, so the stance has to win over walking, and the heart has to
    // set off again without a new key press once confirm is let go.
    auto& green = become<battle_soul_green>();
    hold(in::kRight, true);
    hold(kKeyConfirm, true);
    const double x = green.x;
    game.frames(5);
    EXPECT_EQ(green.x, x);
    EXPECT_EQ(green.moveable, 0);
    hold(kKeyConfirm, false);
    game.frames(5);
    EXPECT_GT(green.x, x);
}

// ---------------------------------------------------------------- ghost

TEST_F(SoulModeTest, TheGhostRunsAheadAndTheSoulGlidesOntoIt) {
    auto& purple = become<battle_soul_purple>(260, 320);
    purple.xx = purple.x, purple.yy = purple.y;
    hold(in::kRight, true);
    game.frames(10);
    hold(in::kRight, false);
    // In ten frames the heart walks 20 px at 2 px a frame and the ghost 40 px at twice that.
    EXPECT_NEAR(purple.x, 280, 1e-6);
    EXPECT_NEAR(purple.xx, 300, 1e-6);
    game.frames(1);
    EXPECT_EQ(purple.moveable, 0);
    hold(in::kUp, true);  // ignored while gliding
    game.frames(8);
    EXPECT_EQ(purple.y, 320);
    // Up is let go before the glide is over, so no new walk begins when control comes back.
    hold(in::kUp, false);
    game.frames(2);
    EXPECT_NEAR(purple.x, 300, 1e-6);
    EXPECT_EQ(purple.moveable, 1);
}

TEST_F(SoulModeTest, APurpleWallStopsTheSoulButNotTheGlide) {
    cr_purb(300, 200, 1, 15);  // a post from x 300 to 316
    auto& purple = become<battle_soul_purple>(260, 320);
    purple.xx = purple.x, purple.yy = purple.y;
    hold(in::kRight, true);
    game.frames(20);
    hold(in::kRight, false);
    // The heart reaches 8 px to each side of its centre, so it stops at 300 - 8 = 292. Meanwhile
    // the ghost, which the wall does not hold, covers up to 80 px from 260.
    EXPECT_NEAR(purple.x, 292, 0.11) << "stopped at the wall";
    EXPECT_GT(purple.xx, 316) << "the ghost is past it";
    game.frames(12);
    EXPECT_GT(purple.x, 316) << "the glide passes the wall";
    EXPECT_NEAR(purple.x, purple.xx, 1e-6);
    // Red hearts walk straight through purple walls.
    auto& red = become<battle_soul_red>(290, 320);
    hold(in::kRight, true);
    game.frames(20);
    EXPECT_GT(red.x, 316);
}

// In 100 frames the ghost could go 400 px, twice the width of the box. After the glide the heart
// stands where the ghost was, so its x tells where the ghost was stopped.
TEST_F(SoulModeTest, TheGhostNeverLeavesTheBox) {
    auto& purple = become<battle_soul_purple>(320, 320);
    purple.xx = purple.x, purple.yy = purple.y;
    hold(in::kLeft, true);
    game.frames(100);
    hold(in::kLeft, false);
    game.frames(12);
    EXPECT_GT(purple.x, left_edge());
}

// ---------------------------------------------------------------- the still/moving rule

// battle_still hurts a moving heart, battle_move a still one; the gravity heart standing on the
// floor counts as moving.
TEST_F(SoulModeTest, ColourRuleAgainstStillMovingAndStandingHearts) {
    struct Case {
        const char* what;
        int mode;
        // A key of -1 means that none is held.
        int key;
        bool still_bullet_hurts, move_bullet_hurts;
    } cases[] = {{"still red", battle_soul_red::type_number(), -1, false, true},
                 {"walking red", battle_soul_red::type_number(), in::kRight, true, false},
                 {"standing gravity", battle_soul_blue::type_number(), -1, true, false}};
    for (const Case& c : cases) {
        Battle_SetSoul(c.mode);
        soul().x = 300, soul().y = 380;
        if (c.key >= 0) hold(c.key, true);
        game.frames(30);
        for (auto [type, hurts] : {std::pair{battle_still::type_number(), c.still_bullet_hurts},
                                   std::pair{battle_move::type_number(), c.move_bullet_hurts}}) {
            // Health and _invkr are set anew for each bullet, so a hit by the first cannot hide or
            // fake one by the second.
            Player_SetHp(20);
            soul()._invkr = 0;
            auto* bullet = engine::rt().create(type, soul().x, soul().y);
            // The bullet gets a heart's sprite and is placed on the soul, so the two overlap and
            // only the colour rule decides whether it hurts.
            bullet->sprite_index = engine::sprite_number("spr_battle_soul_red");
            game.frames(1);
            EXPECT_EQ(Player_GetHp() < 20, hurts) << c.what << " " << type;
            engine::rt().destroy(bullet);
        }
        if (c.key >= 0) hold(c.key, false);
        game.frames(1);
    }
}

TEST_F(SoulModeTest, ThePickupSoulWalksAndCounts) {
    auto& pixel = become<battle_soul_red_pixel>();
    EXPECT_EQ(pixel.count, 0);
    hold(in::kLeft, true);
    const double x = pixel.x;
    game.frames(5);
    // Five frames at 2 px, the same pace as the other walking hearts.
    EXPECT_NEAR(x - pixel.x, 10, 1e-9);
}
