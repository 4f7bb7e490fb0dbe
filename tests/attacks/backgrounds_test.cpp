// The harmless scenery: the colour preview's order, dings and hops, the sounding warning,
// the trembling soul, falling bones, the emblem's ghosts, trails, the lava's pulse and the sensor.
#include <cmath>
#include <numbers>

#include "attacks/after_images.h"
#include "attacks/beam_type.h"
#include "attacks/btbg_emblem.h"
#include "attacks/btbg_scenery.h"
#include "attacks/btbg_warnings.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "tests/attacks/attack_test_fixture.h"

namespace gfx = engine::gfx;

namespace {

// Tells whether the sound is still going, not when it began. A test that cares about the exact
// frame calls stop_all() just before stepping, so that true can only mean the sound started in
// that frame.
bool playing(const char* sound) {
    return engine::audio::is_playing(engine::sound_number(sound));
}

// What one frame drew of one sprite (or, with -1, every primitive).
std::vector<gfx::DrawRecord> drawn(const char* op, int asset) {
    std::vector<gfx::DrawRecord> out;
    // The log holds everything recorded since its last clear, so callers clear it before the draw
    // they want to measure. A negative asset leaves only the op name to match.
    for (const gfx::DrawRecord& r : gfx::draw_log())
        if (r.op == op && (asset < 0 || r.asset == asset)) out.push_back(r);
    return out;
}

}  // namespace

class BackgroundTest : public AttackTest {
protected:
    void TearDown() override {
        // The log's switch is global, so it goes off here even for tests that never turned it on,
        // and later tests do not inherit it.
        gfx::draw_log_enable(false);
        AttackTest::TearDown();
    }
    // Runs one frame and keeps what it drew.
    void logged_frame() {
        gfx::draw_log_enable(true);
        // Without this, draws recorded earlier while the log was on would be counted with this
        // frame's.
        gfx::draw_log_clear();
        game.frames(1);
    }
};

TEST_F(BackgroundTest, APreviewShowsEachColourInTurnWithADingAndHops) {
    auto* eye = engine::rt().create<btbg_flasheye>(240, 50);
    eye->attack = {BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE, BEAM_TYPE_NORMAL};
    EXPECT_EQ(eye->depth, -601);
    // Colours last five frames each, and x hops 30 to the right for the second and back for the
    // third. Colour numbers keep red in the low byte: 4235519 is 0x40A0FF, which is red 255, green
    // 160, blue 64.
    const struct {
        int frame, color;
        double x;
    } shown[] = {{1, 16776960, 240}, {6, 4235519, 270}, {11, 255, 240}};
    int frame = 0;
    for (const auto& s : shown) {
        // Stops one frame short of the change: 0 steps for frame 1, then 6 - 1 - 1 = 4 for frame
        // 6. The silenced single step after it must then start the ding itself.
        game.frames(s.frame - frame - 1);
        engine::audio::stop_all();
        game.frames(1);
        frame = s.frame;
        EXPECT_EQ(eye->image_blend, s.color) << "frame " << s.frame;
        EXPECT_EQ(eye->x, s.x) << "frame " << s.frame;
        EXPECT_TRUE(playing("snd_ding")) << "frame " << s.frame;
    }
    // The loop ended on frame 11, so this reaches frame 14 with the eye still there.
    game.frames(3);  // the last colour shows for 4 frames
    EXPECT_EQ(engine::rt().count(btbg_flasheye::type_number()), 1);
    game.frames(1);  // 2 × 5 + 4 frames after it started
    EXPECT_EQ(engine::rt().count(btbg_flasheye::type_number()), 0);
}

TEST_F(BackgroundTest, AQuickPreviewStopsAtItsLastColour) {
    auto* eye = engine::rt().create<btbg_flasheye>(240, 50);
    eye->attack = {BEAM_TYPE_ORANGE, BEAM_TYPE_BLUE};
    eye->time = 1;
    game.frames(3);
    EXPECT_EQ(eye->image_blend, 16776960);
    // The index has run past both entries, yet the blend checked above stays on the last colour
    // until the eye goes.
    EXPECT_EQ(eye->_index, 2);
    game.frames(3);
    EXPECT_EQ(engine::rt().count(btbg_flasheye::type_number()), 0);
}

TEST_F(BackgroundTest, TheWarningSoundsEveryFiveFramesUntilItsCreatorRemovesIt) {
    auto* warn = engine::rt().create<btbg_waring>(320, 320);
    warn->alarm[0] = 12;
    // Stops at 11 because the alarm, set from outside, removes the warning on frame 12. The sound
    // is due on frames 5 and 10.
    for (int f = 1; f <= 11; ++f) {
        engine::audio::stop_all();
        game.frames(1);
        EXPECT_EQ(playing("snd_warn_borvak"), f % 5 == 0) << "frame " << f;
    }
    game.frames(1);
    EXPECT_EQ(engine::rt().count(btbg_waring::type_number()), 0);
}

TEST_F(BackgroundTest, TheMonsterSoulTremblesAboutItsPlaceUntilTriggered) {
    auto* image = engine::rt().create<btbg_monstersoul>(320, 160);
    game.frames(3);
    EXPECT_EQ(image->y, 160) << "still where it was made before its first tremble";
    // From the fourth frame on, the trembling centres on y 180, which is 20 below where the image
    // was created, and strays at most 2 either way.
    for (int f = 0; f < 20; ++f) {
        game.frames(1);
        EXPECT_LE(std::abs(image->x - 320), 2);
        EXPECT_LE(std::abs(image->y - 180), 2);
    }
    image->triggered = 1;
    double x = image->x, y = image->y;
    game.frames(10);
    EXPECT_EQ(image->x, x);
    EXPECT_EQ(image->y, y);
}

TEST_F(BackgroundTest, ABackdropBoneFallsTurningAndLeavesBelowTheRoom) {
    auto* bone = engine::rt().create<btbg_bones>(100, 600);
    EXPECT_GE(bone->speed(), 1);
    EXPECT_LT(bone->speed(), 5);
    EXPECT_GE(bone->image_xscale, 0.6);
    EXPECT_EQ(bone->image_xscale, bone->image_yscale);
    game.frames(2);
    EXPECT_EQ(bone->image_angle, 1);
    EXPECT_GT(bone->y, 600);
    game.frames(60);
    EXPECT_EQ(engine::rt().count(btbg_bones::type_number()), 0);
}

TEST_F(BackgroundTest, TheEmblemShedsAGhostAtEachPieceEverySixtyFrames) {
    auto* emblem = engine::rt().create<btbg_orvesk_0>(320, 100);
    // The middle piece is switched off, so three pieces shed two ghosts. The first appears 30 left
    // of the emblem and 40 below it.
    emblem->_emit = {1, 0, 1};
    ASSERT_EQ(engine::rt().count(btbg_orvesk_1::type_number()), 3);
    game.frames(1);
    EXPECT_EQ(engine::rt().count(effect_all::type_number()), 2);
    auto* ghost = static_cast<effect_all*>(engine::rt().nth(effect_all::type_number(), 0));
    EXPECT_EQ(ghost->x, 290);
    EXPECT_EQ(ghost->y, 140);
    emblem->x = 400;  // the pieces follow
    game.frames(1);
    EXPECT_EQ(engine::rt().nth(btbg_orvesk_1::type_number(), 1)->x, 400);
    // This reaches frame 24, the last with the first ghosts alive. They are gone on 25, and the 36
    // steps after that reach frame 61, 60 after the first shedding.
    game.frames(22);
    EXPECT_EQ(engine::rt().count(effect_all::type_number()), 2);
    game.frames(1);  // 25 draws
    EXPECT_EQ(engine::rt().count(effect_all::type_number()), 0);
    game.frames(36);
    EXPECT_EQ(engine::rt().count(effect_all::type_number()), 2);
}

TEST_F(BackgroundTest, AGhostGrowsToSixTimesItsSizeAsItFades) {
    auto* ghost = engine::rt().create<effect_all>(320, 100);
    ghost->sprite_index = engine::sprite_number("spr_btbg_orvesk_piece");
    // The logged frame is the eleventh, by when 10 of the 25 steps are done: 10 / 25 = 0.4 gives
    // scale 6 × 0.4 and alpha 1 - 0.4.
    game.frames(10);
    logged_frame();
    auto d = drawn("sprite", ghost->sprite_index);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].xscale, 6 * 0.4, 1e-9);
    EXPECT_NEAR(d[0].alpha, 0.6, 1e-9);
}

TEST_F(BackgroundTest, ATrailFadesFromTheNewestPointToTheOldest) {
    auto* bone = engine::rt().create<btbg_bones>(0, 0);
    std::vector<double> points;
    // The list is flat, x then y, so ten points take twenty numbers.
    for (int i = 0; i < 10; ++i) points.insert(points.end(), {100.0 + i, 50.0});
    gfx::draw_log_enable(true);
    gfx::draw_log_clear();
    scrDrawShadow(*bone, 10, points);
    auto d = drawn("sprite", bone->sprite_index);
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d.front().alpha, 1);
    EXPECT_EQ(d.front().x, 100);
    EXPECT_NEAR(d.back().alpha, 0.1, 1e-9);
    gfx::draw_log_clear();
    // Six numbers make three points, so the list's length overrides the ten asked for.
    scrDrawShadow(*bone, 10, std::span(points).first(6));
    EXPECT_EQ(drawn("sprite", bone->sprite_index).size(), 3u)
        << "no more points than the list holds";
}

TEST_F(BackgroundTest, TheLavaDrawsTwentyPanelsAndPulses) {
    auto* lava = engine::rt().create_at_depth<btbg_lava_gen>(-60, 320, -100);
    logged_frame();
    EXPECT_EQ(drawn("primitive", -1).size(), 20u);
    EXPECT_EQ(lava->image_alpha, 0.5) << "sin 0";
    game.frames(44);
    // The phase moves 2 degrees a frame from 0 on the first, so 44 frames later it is at 88
    // degrees, almost at full brightness.
    EXPECT_NEAR(lava->image_alpha, 0.5 + 0.5 * std::sin(2 * 44 * std::numbers::pi / 180), 1e-9);
}

TEST_F(BackgroundTest, LayersAndTheGlowDrawInTheirColours) {
    auto* layer = engine::rt().create<btbg_remote>(300, 360);
    layer->sprite_index = engine::sprite_number("btbg_building");
    auto* glow = engine::rt().create<btbg_glow>(0, 0);
    glow->_clock = 25 * std::numbers::pi;  // sin(clock / 50) = 1: fully yellow
    logged_frame();
    auto d = drawn("sprite", layer->sprite_index);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].color, 9984641);
    auto g = drawn("sprite", glow->sprite_index);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].color, 12517108);
    // The glow was created at 0, 0, so the height it draws at is not its own y.
    EXPECT_EQ(g[0].y, 320);
    EXPECT_EQ(g[0].xscale, 640);
}

TEST_F(BackgroundTest, TheSensorStandsOnTheSoul) {
    auto* sensor = engine::rt().create<zy_fatsoul>(0, 0);
    // The soul moves after the sensor was created elsewhere, so the match below proves the
    // position is taken up during the frame.
    soul().x = 300, soul().y = 310;
    game.frames(1);
    EXPECT_EQ(sensor->x, 300);
    EXPECT_EQ(sensor->y, 310);
    EXPECT_FALSE(sensor->visible);
}
