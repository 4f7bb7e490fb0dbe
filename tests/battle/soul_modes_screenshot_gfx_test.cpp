// Each soul mode in a turn as the player sees it, drawn by the real GL renderer: the gravity heart
// on its platform, the dash with its trail, the shooter's aim mark and shot, the ghost's twin, the
// time stop's inverted circle and grey world, and the posture bar.
#include <cstdlib>
#include <string>

#include "assets/asset_ids.h"
#include "attacks/btbg_scenery.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_purple.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_red_pixel.h"
#include "battle/battle_soul_yellow.h"
#include "battle/bullet_player.h"
#include "battle/ui_parry.h"
#include "battle/zy_board.h"
#include "tests/battle/soul_mode_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/soul_contrast.h"

namespace {

// Colours are packed blue, green, red from the high byte down, so 0x0000FF is pure red and
// 0xFF4200 the blue heart; black and white read the same either way.
constexpr int kBlack = 0, kWhite = 0xFFFFFF;

// Compares neighbouring channels only, each pair less than 8 apart, so red and blue may differ by
// up to 14. Black passes as grey too, which is why the time stop test rules it out separately.
bool grey(int c) {
    return std::abs(red_of(c) - green_of(c)) < 8 && std::abs(green_of(c) - blue_of(c)) < 8;
}

}  // namespace

class SoulModesScreenshotTest : public SoulModeTest {
protected:
    SoulModesScreenshotTest() : SoulModeTest(offscreen_platform()) {}
    void SetUp() override {
        REQUIRE_GL();
        SoulModeTest::SetUp();
    }
};

// The heart is put 40 px above the platform and has 60 frames to fall onto it, so the shot shows
// it at rest and not on its way down.
TEST_F(SoulModesScreenshotTest, GravityHeartStandsOnItsPlatform) {
    auto* platform = engine::rt().create_at_depth<zy_board>(320, 360, -601);
    auto& soul = become<battle_soul_blue>(320, 320);
    game.frames(60);
    Screenshot shot = shot_kept_as("soul_blue");
    const int sx = static_cast<int>(soul.x), sy = static_cast<int>(soul.y);
    EXPECT_EQ(shot.color(sx, sy), 0xFF4200) << "the blue heart";
    // The row sampled is 3 px above the platform's y, 357 for a platform at 360. The count takes
    // in both end columns, so 270 to 370 is 101 pixels, of which more than 90 must be deck green.
    // The second strip stops 10 px short of the deck's left end at 320 - 50 = 270.
    const int deck = static_cast<int>(platform->y) - 3;
    EXPECT_GT(shot.count(270, deck, 370, deck, 0x40FF40), 90) << "the platform's bright deck";
    EXPECT_EQ(shot.count(200, deck, 260, deck, 0x40FF40), 0) << "and no wider than 100 px";
    EXPECT_GT(sy, deck - 16) << "the heart stands right on it";
}

// No direction key is pressed, so the dash goes the way a new orange heart faces, to the right:
// the trail is looked for between the start at 250 and the heart.
TEST_F(SoulModesScreenshotTest, ADashLeavesAFadingTrail) {
    auto& soul = become<battle_soul_orange>(250, 320);
    game.tap('C');
    game.frames(5);
    Screenshot shot = shot_kept_as("soul_orange_dash");
    const int sx = static_cast<int>(soul.x), sy = static_cast<int>(soul.y);
    EXPECT_EQ(shot.color(sx, sy), 0x008CFF) << "the orange heart";
    // Behind it, fainter copies of the heart: orange-ish, dimmer than the heart itself.
    int faint = 0;
    // The scan stops 10 px short of the heart's centre, since the heart reaches about 8 px to each
    // side. Its own colour 0x008CFF has red at 255, so asking for less than 255 leaves only the
    // dimmed copies.
    for (int x = 252; x < sx - 10; ++x) {
        const int c = shot.color(x, sy);
        if (c != kBlack && red_of(c) > green_of(c) && red_of(c) < 255) ++faint;
    }
    EXPECT_GT(faint, 5);
}

TEST_F(SoulModesScreenshotTest, TheShooterShowsItsAimMarkAndShot) {
    auto& soul = become<battle_soul_yellow>(320, 340);
    // Queued input is taken up when frames run, so the mouse gets its frames before the button
    // goes down. The release then waits a frame, so that the press is seen by the soul first.
    engine::input::queue_mouse_move(320, 260);
    game.frames(2);
    engine::input::queue_mouse_button(engine::input::kMouseLeft, true);
    game.frames(1);
    engine::input::queue_mouse_button(engine::input::kMouseLeft, false);
    game.frames(2);
    Screenshot shot = shot_kept_as("soul_yellow");
    EXPECT_GT(shot.count(314, 254, 326, 266, 0x00FFFF), 16) << "the yellow aim ring at the mouse";
    // The lookup asks for the bullet_player number, which is what makes the cast valid. With no
    // shot in flight the result is null, and the assertion stops the test before it is read.
    auto* bolt = static_cast<bullet_player*>(engine::rt().nth(bullet_player::type_number(), 0));
    ASSERT_NE(bolt, nullptr);
    const int bx = static_cast<int>(bolt->x), by = static_cast<int>(bolt->y);
    EXPECT_LT(by, soul.y - 20) << "the shot flies up at the mark";
    EXPECT_GT(shot.count(bx - 3, by - 8, bx + 3, by + 8, kWhite), 3) << "its white core";
}

TEST_F(SoulModesScreenshotTest, TheGhostRunsAheadHalfSeen) {
    auto& soul = become<battle_soul_purple>(260, 320);
    // become sets only x and y, so the ghost's own position in xx and yy has to be brought to the
    // heart by hand; otherwise the twin would start from wherever the new soul had it.
    soul.xx = soul.x, soul.yy = soul.y;
    hold(engine::input::kRight, true);
    game.frames(10);
    Screenshot shot = shot_kept_as("soul_purple");
    const int purple = 0xD935D5;
    EXPECT_EQ(shot.color(static_cast<int>(soul.x), 320), purple);
    const int twin = shot.color(static_cast<int>(soul.xx), 320);
    // Over the black box a blend at 0.75 simply scales each channel: red 0xD5 is 213 and gives
    // 159.75, blue 0xD9 is 217 and gives 162.75. The margin of 3 absorbs rounding.
    EXPECT_NEAR(red_of(twin), 0xD5 * 0.75, 3) << "the twin at three quarters";
    EXPECT_NEAR(blue_of(twin), 0xD9 * 0.75, 3);
}

TEST_F(SoulModesScreenshotTest, TimeStopInvertsACircleThenGreysTheWorld) {
    auto& soul = become<battle_soul_cyan>(320, 320);
    game.frames(2);
    game.tap(kKeyConfirm);
    game.frames(40);
    Screenshot early = shot_kept_as("soul_cyan_circle");
    // The point (280, 350) lies inside the box but clear of the heart, so it shows the inverted
    // background and nothing else.
    EXPECT_EQ(early.color(320 - 40, 320 + 30), kWhite) << "the black box inverted near the heart";
    EXPECT_EQ(early.color(10, 10), kBlack) << "the room beyond the circle untouched";
    EXPECT_EQ(early.color(320, 320), 0x0000FF) << "the cyan heart turned red";
    // The area is 191 by 191, or 36481 pixels. Asking for 30000 leaves room for the heart and for
    // whatever else is not pure white.
    EXPECT_GT(early.count(225, 225, 415, 415, kWhite), 30000) << "the box's black turned white";
    game.frames(140);  // the circle has gone, the world stays grey
    Screenshot late = shot_kept_as("soul_cyan_grey");
    const int heart = late.color(static_cast<int>(soul.x), static_cast<int>(soul.y));
    EXPECT_TRUE(grey(heart) && heart != kBlack) << "the heart grey: " << std::hex << heart;
    EXPECT_EQ(late.color(320 - 40, 320 + 30), kBlack);
}

// The bar starts at x 80 and has one pixel for each point of energy, so the samples at 85, 130 and
// 175 stand for 5, 50 and 95 of 100. The one at 180 is the first pixel past its end.
TEST_F(SoulModesScreenshotTest, ThePostureBarShowsEnergyOverItsLength) {
    become<battle_soul_green>();
    auto* bar = engine::rt().create<ui_parry>(80, 100);
    bar->energy = 40;
    // The wait must be long enough for the shown energy to fall to 95 or below, and short enough
    // for it to be still above 50; otherwise the dark red or the dark green sample would miss its
    // part.
    game.frames(20);  // the shown energy drains from 100 toward 40
    Screenshot shot = shot_kept_as("soul_green_bar");
    EXPECT_EQ(shot.color(85, 110), 0x00FF00) << "energy in bright green";
    EXPECT_EQ(shot.color(80 + 50, 110), 0x008000) << "the draining part in dark green";
    EXPECT_EQ(shot.color(80 + 95, 110), 0x0000C0) << "the rest of the length in dark red";
    EXPECT_EQ(shot.color(80 + 100, 110), kBlack);
    // Both end rows count, so 100 to 120 makes 21 pixels, and all of them must be green.
    EXPECT_EQ(shot.count(85, 100, 85, 120, 0x00FF00), 21) << "21 px high";
}

// Every mode's heart is seen on whatever lies behind it: black, white, the brightest red of the
// king's bands, and a field of its own colour, the worst case a backdrop can be.
TEST_F(SoulModesScreenshotTest, EveryHeartStandsOutOnAnyBackdrop) {
    const int hearts[] = {battle_soul_red::type_number(),    battle_soul_blue::type_number(),
                          battle_soul_orange::type_number(), battle_soul_yellow::type_number(),
                          battle_soul_green::type_number(),  battle_soul_cyan::type_number(),
                          battle_soul_purple::type_number(), battle_soul_red_pixel::type_number()};
    // A field under the heart, in front of the box's black inside.
    auto* field = engine::rt().create_at_depth<btbg_remote>(290, 290, -800);
    // The field's corner is at 290 and the heart stands at 320, 30 px in on both axes, which is
    // the middle of a field 60 px wide.
    field->sprite_index = spr_pixel;
    field->shader = 0;
    field->image_xscale = field->image_yscale = 60;
    for (int heart : hearts) {
        Battle_SetSoul(heart);
        soul().x = soul().y = 320;
        game.frames(1);
        const SoulContrast on_field =
            measure_soul_contrast(shot_kept_as("soul_" + std::to_string(heart)));
        EXPECT_TRUE(on_field.stands_out())
            << "heart " << heart << " on the field as made: " << on_field.describe();
        // The heart's colour is taken from the picture itself, so the worst case backdrop follows
        // any change to a heart without a table of colours here.
        const int own = on_field.colour;
        for (int backdrop : {kBlack, kWhite, 0x0000BE, own}) {
            field->image_blend = backdrop;
            // The new blend shows only once a frame has been drawn, so the shot has to wait for
            // it.
            game.frames(1);
            const Screenshot shot =
                shot_kept_as("soul_" + std::to_string(heart) + "_on_" + std::to_string(backdrop));
            // Proves that the backdrop asked for is really on screen, 25 px up and left of the
            // heart's centre; without it a good contrast could come from some other colour.
            EXPECT_EQ(shot.color(295, 295), backdrop) << "the field behind it";
            const SoulContrast c = measure_soul_contrast(shot);
            EXPECT_TRUE(c.stands_out())
                << "heart " << heart << " on " << std::hex << backdrop << ": " << c.describe();
        }
    }
}
