// The attacks as a player sees them, drawn by the real GL renderer over a turn in progress:
// beams at full width, the backgrounds behind the box, the fire family, and the king's spear
// and swipe.

#include "attacks/beam_type.h"
#include "attacks/btbg_emblem.h"
#include "attacks/btbg_scenery.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_exterminator.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_hand.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "tests/attacks/attack_test_fixture.h"
#include "tests/support/screenshot.h"

namespace {

constexpr int kWhite = 0xFFFFFF, kBlack = 0;

}  // namespace

class AttackScreenshotTest : public AttackTest {
protected:
    AttackScreenshotTest() : AttackTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        AttackTest::SetUp();
    }
};

TEST_F(AttackScreenshotTest, BeamsAtFullWidthCrossTheBox) {
    // A white beam straight down through the box, an orange one across it from the right,
    // a rotating cannon at the left and the exterminator still gliding in.
    crzk(320, -60, 320, 90, 2, 0.8, 270, 270);
    crzk(700, 300, 600, 300, 2, 0.6, 180, 180, {}, {}, BEAM_TYPE_ORANGE);
    auto* rotating = engine::rt().create<bullet_zk_rotate>(0, 0);
    rotating->dir = 160, rotating->len = 400, rotating->len_target = 250, rotating->centerx = 320,
    rotating->centery = 320, rotating->angle_target = 180, rotating->time_release_delay = 60;
    auto* ext = engine::rt().create_at_depth<bullet_exterminator>(560, -80, DEPTH_TOP);
    ext->xTarget = 560, ext->yTarget = 90, ext->angleStart = 300, ext->angleTarget = 250,
    ext->xScale = 2, ext->yScale = 2;
    game.frames(60);  // past the opening (49) and into the pulse
    Screenshot s = shot_kept_as("attacks_beams");
    // The white beam: its core is white from under the head down past the box.
    for (int y : {160, 240, 320, 440}) EXPECT_EQ(s.color(320, y), kWhite) << "y " << y;
    // The orange beam is its colour where it crosses the box's inside, away from the white one.
    int c = s.color(420, 300);
    EXPECT_EQ(c, engine::gfx::make_color(255, 160, 64));
    // The cannon heads: white skulls with dark eye sockets.
    EXPECT_GT(s.count(300, 70, 340, 110, kWhite), 200);
    EXPECT_GT(s.count(570, 280, 630, 320, engine::gfx::make_color(255, 160, 64)), 100)
        << "the orange head";
    // The rotating cannon's beam is not yet open: the box's left inside stays black there.
    EXPECT_EQ(s.color(270, 370), kBlack);
}

TEST_F(AttackScreenshotTest, BackgroundsSitBehindTheBoxDarkerThanTheBullets) {
    for (double bx : {60.0, 200.0, 470.0, 600.0}) {
        auto* layer = engine::rt().create_at_depth<btbg_remote>(bx, 250, -100);
        layer->sprite_index =
            engine::sprite_number(bx < 300 ? "btbg_building" : "btbg_middlebuild");
        layer->image_xscale = layer->image_yscale = 2.5;
    }
    auto* far = engine::rt().create_at_depth<btbg_remote>(320, 120, -99);
    far->sprite_index = engine::sprite_number("btbg_remotecity");
    far->image_xscale = far->image_yscale = 4;
    far->_blura = 0.0015;
    engine::rt().create_at_depth<btbg_lava_gen>(-60, 320, -100);
    engine::rt().create_at_depth<btbg_glow>(0, 0, -98);
    auto* monster = engine::rt().create_at_depth<btbg_monstersoul>(320, 160, -101);
    monster->image_angle = 180;
    monster->image_alpha = 0.6;
    auto* eye = engine::rt().create_at_depth<btbg_flasheye>(140, 50, -601);
    eye->attack = {BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE, BEAM_TYPE_BLUE};
    eye->time = 30;
    for (int i = 0; i < 6; ++i) engine::rt().create_at_depth<btbg_bones>(40 + 110 * i, -20, -99);
    game.frames(44);  // the lava at its brightest, the eye on its second colour
    Screenshot s = shot_kept_as("attacks_backgrounds");
    // The box still reads: its frame white, its inside black over everything behind it.
    EXPECT_EQ(s.color(320, 252), kWhite);
    EXPECT_EQ(s.color(320 - 40, 320 + 40), kBlack);
    // The lava below and beside the box: dark red, never as bright as a bullet.
    int lava = s.color(20, 350);
    EXPECT_GT(red_of(lava), green_of(lava));
    EXPECT_GT(red_of(lava), blue_of(lava));
    EXPECT_LT(red_of(lava), 220);
    // The city: purple-tinted blocks, darker than the bullets' colours.
    int block = s.color(60, 200);
    EXPECT_GT(blue_of(block), green_of(block)) << "tinted toward the layers' purple";
    EXPECT_LT(red_of(block) + green_of(block) + blue_of(block), 3 * 160);
    // The colour preview's eye, hopped 30 px right, in orange.
    EXPECT_GT(s.count(154, 40, 186, 60, engine::gfx::make_color(255, 160, 64)), 20);
    EXPECT_EQ(s.count(124, 40, 150, 60, engine::gfx::make_color(255, 160, 64)), 0);
    // The monster soul shows, dimmed, above the box.
    int soul_px = s.color(320, 175);
    EXPECT_GT(red_of(soul_px), 60);
}

TEST_F(AttackScreenshotTest, TheCoreHallGlowsFromBelowAndTheEmblemShedsItsGhosts) {
    for (int i = 0; i < 4; ++i) {
        auto* wall = engine::rt().create_at_depth<btbg_remote>(442.4 * i, 0, -101);
        wall->sprite_index = engine::sprite_number("btbg_corewall");
        wall->image_xscale = wall->image_yscale = 2.8;
        wall->image_blend = kWhite, wall->shader = 0;
    }
    auto* pillar = engine::rt().create_at_depth<btbg_remote>(560, 360, -101);
    pillar->sprite_index = engine::sprite_number("btbg_corezhuzi");
    pillar->image_xscale = pillar->image_yscale = 2;
    pillar->image_blend = kWhite, pillar->shader = 0;
    engine::rt().create_at_depth<btbg_glow>(0, 0, -100);
    engine::rt().create_at_depth<btbg_orvesk_0>(320, 40, -200);
    game.frames(18);  // the first ghosts four times the pieces' size
    Screenshot s = shot_kept_as("attacks_core");
    // The brick wall, grey and dark behind everything; its mortar darker still.
    int brick = s.color(100, 60);
    EXPECT_EQ(red_of(brick), green_of(brick));
    EXPECT_LT(red_of(brick), 100);
    // Through the wall's arches below y 320 the glow shows, warm and dim.
    int warm = s.color(80, 370);
    EXPECT_GT(red_of(warm), blue_of(warm) + 20);
    EXPECT_LT(red_of(warm) + green_of(warm) + blue_of(warm), 3 * 160);
    // The pillar stands out paler in front of the wall.
    EXPECT_GT(green_of(s.color(560, 300)), green_of(brick));
    // The emblem's three pieces, the middle one upside down, and their ghosts spreading around
    // them.
    EXPECT_GT(s.count(280, 60, 300, 100, engine::gfx::make_color(200, 200, 208)), 20);
    // Lighter than the wall, dimmer than a piece.
    const auto ghost_light = [](int c) { return red_of(c) > 90 && red_of(c) < 180; };
    EXPECT_GT(s.count_if(230, 0, 409, 169, ghost_light), 1500);
}

TEST_F(AttackScreenshotTest, ABigBombBurstsAndAHandLeavesItsTrailOfFire) {
    auto* bomb = engine::rt().create<bullet_fire_bigbomb>(100, 100);
    bomb->xtarget = 160, bomb->ytarget = 140;
    auto* hand = engine::rt().create<bullet_hand_mother>(300, 120);
    hand->bad1 = 0, hand->bad2 = 300;
    hand->set_hspeed(2);
    game.frames(126);  // six bursts out of the bomb; the hand has left twelve fireballs behind it
    Screenshot s = shot_kept_as("attacks_fire");
    // The bomb's core, white-hot, where it came to rest.
    EXPECT_EQ(s.color(160, 140), kWhite);
    // Its bursts: rings of flames spreading around it, outside the shrinking core.
    int flames = s.count(40, 20, 280, 260, kWhite) - s.count(140, 120, 180, 160, kWhite);
    EXPECT_GT(flames, 400);
    // The hand, drawn over its row of waiting fireballs, and the trail to its left.
    int hx = static_cast<int>(hand->x), hy = static_cast<int>(hand->y);
    EXPECT_GT(s.count(hx - 14, hy - 16, hx + 14, hy + 16, kWhite), 100);
    EXPECT_GT(s.count(hx - 120, hy - 16, hx - 40, hy + 16, kWhite), 150);
    EXPECT_EQ(s.color(hx, hy + 60), kBlack) << "nothing under the trail";
}

TEST_F(AttackScreenshotTest, ARedSpearCrossesTheBoxUnderAnAquaSwipe) {
    auto* spear = engine::rt().create<bullet_spear>(420, 320);
    spear->image_xscale = spear->image_yscale = 1.5;
    spear->_type = BULLET_TYPE_NORMAL;
    auto* swipe = engine::rt().create_at_depth<bullet_swipe>(320, 160, -601);
    swipe->attack = {BEAM_TYPE_BLUE};
    swipe->sped = 20;  // slow, so the shot catches the full crescent
    game.frames(62);
    Screenshot s = shot_kept_as("attacks_spear_swipe");
    const auto reddish = [](int c) {
        return red_of(c) > 90 && green_of(c) < 40 && blue_of(c) < 40;
    };
    const auto aqua = [](int c) { return red_of(c) < 60 && green_of(c) > 150 && blue_of(c) > 150; };
    EXPECT_GT(s.count_if(255, 255, 384, 384, reddish), 300) << "the spear, red, inside the box";
    EXPECT_EQ(s.count_if(0, 0, 639, 239, reddish), 0) << "clipped to the box";
    EXPECT_GT(s.count_if(160, 40, 479, 279, aqua), 600) << "the swipe's crescent in its colour";
}
