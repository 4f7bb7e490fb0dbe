// Beam cannons against a real soul: when the beam hurts, whom each colour hurts, how the
// cannons leave, the rotating cannon's sweep and the exterminator's pulse.
#include "attacks/bullet_zk.h"

#include <algorithm>
#include <cmath>

#include "attacks/beam_type.h"
#include "attacks/bullet_exterminator.h"
#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/scripts.h"
#include "tests/attacks/attack_test_fixture.h"

namespace {

// Looks the sound up by its asset name and asks the mixer whether it is sounding now.
bool playing(const char* sound) {
    return engine::audio::is_playing(engine::sound_number(sound));
}

}  // namespace

class CannonTest : public AttackTest {
protected:
    // A cannon above the box firing straight down through the soul.
    bullet_zk* cannon_over_soul(std::optional<double> type = {}) {
        // The two empty arguments are the release and end delays. Leaving them to crzk's defaults
        // is what fixes the frame numbers expected below, so changing a default moves them.
        return crzk(soul().x, 60, soul().x, 100, 2, 0.7, 270, 270, {}, {}, type);
    }
};

TEST_F(CannonTest, TheBeamHurtsOnlyBetweenItsOpeningAndTheStartOfItsFade) {
    cannon_over_soul();
    // Full beam from a few frames after it opens (49) until two frames into its fade (81).
    std::vector<int> hits = hit_frames(120);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), 55);
    EXPECT_EQ(hits.back(), 82);
    // First and last hit alone would not show a gap; 28 hits from 55 to 82 mean one in each frame.
    EXPECT_EQ(hits.size(), 82u - 55u + 1u) << "the beam holds through its whole pulse";
}

TEST_F(CannonTest, EachColourHurtsTheSoulItShould) {
    const struct {
        double type;
        bool moving, hurts;
    } cases[] = {
        {BEAM_TYPE_NORMAL, false, true},
        {BEAM_TYPE_NORMAL, true, true},
        {BEAM_TYPE_BLUE, true, true},
        {BEAM_TYPE_BLUE, false, false},
        {BEAM_TYPE_ORANGE, false, true},
        {BEAM_TYPE_ORANGE, true, false},
        {3, false, false},
        {3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.moving ? " moving" : " still"));
        bullet_zk* zk = cannon_over_soul(c.type);
        // The cannon keeps its collider as a plain number, which must be turned back into an
        // instance id before the runtime can find it.
        auto* beam = static_cast<bullet_zkbeam*>(
            engine::rt().find(static_cast<engine::InstanceId>(zk->_inst)));
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->_type, c.type) << "crzk hands the type to the collider";
        set_moving(c.moving);
        // The beam starts to hurt at frame 55, so 60 frames are enough to see it without waiting
        // for the fade.
        std::vector<int> hits = hit_frames(60);
        set_moving(false);
        EXPECT_EQ(!hits.empty(), c.hurts);
        // Together with the 60 above this makes 120 frames, past the cannon's whole life. The
        // assertion after it keeps two cases from overlapping.
        hit_frames(60);  // long gone before the next case
        ASSERT_EQ(count<bullet_zk>(), 0);
    }
}

TEST_F(CannonTest, ATypeThreeBeamIsWhiteAndACannonWithoutATypeHurtsOnAnyTouch) {
    EXPECT_EQ(Beam_GetColor(3), engine::gfx::kWhite);
    EXPECT_EQ(Beam_GetColor(BEAM_TYPE_ORANGE), engine::gfx::make_color(255, 160, 64));
    EXPECT_EQ(Beam_GetTint(BEAM_TYPE_BLUE, 7), 16776960);
    // The second argument is the tint handed back for a code that has no colour of its own.
    EXPECT_EQ(Beam_GetTint(5, 7), 7);
    // Built without crzk, so no type is handed to the collider and its starting value is put to
    // the test.
    auto* direct = engine::rt().create<bullet_zk>(soul().x, 60);
    direct->y_target = 100, direct->angle_start = direct->angle_target = 270, direct->scale_y = 0.7;
    set_moving(true);
    EXPECT_FALSE(hit_frames(80).empty());
}

TEST_F(CannonTest, CannonAndColliderLeaveOnceOutsideWithTheBeamFaded) {
    // Glides in from off the top, fires down, and backs up out of the room while the beam fades.
    crzk(soul().x, -40, soul().x, 60, 2, 0.7, 270, 270);
    // By now the retreat has carried it above the room, but being outside is not enough to remove
    // it while the beam has alpha left.
    game.frames(85);
    EXPECT_EQ(count<bullet_zk>(), 1) << "outside already, but the beam still shows";
    bullet_zk* zk = static_cast<bullet_zk*>(engine::rt().nth(bullet_zk::type_number(), 0));
    EXPECT_LT(zk->y, 0);
    game.frames(4);
    EXPECT_EQ(count<bullet_zk>(), 1);
    game.frames(1);  // the fade's tenth step brings the beam to 0 at frame 90
    EXPECT_EQ(count<bullet_zk>(), 0);
    EXPECT_EQ(count<bullet_zkbeam>(), 0);
}

TEST_F(CannonTest, TheTurnsEndTakesCannonAndColliderWhicheverGoesFirst) {
    cannon_over_soul();
    // A second kind of cannon, so that the removal is tried with two pairs of owner and collider
    // at once.
    auto* rotating = engine::rt().create<bullet_zk_rotate>(0, 0);
    rotating->len = 400, rotating->len_target = 140, rotating->centerx = rotating->centery = 320;
    game.frames(60);
    ASSERT_EQ(count<bullet_zkbeam>(), 2);
    // Cannon and collider both go at the turn's end, so neither may depend on the other still
    // being there.
    Battle_EndTurn();
    game.frames(1);
    EXPECT_EQ(count<bullet_zk>(), 0);
    EXPECT_EQ(count<bullet_zkbeam>(), 0);
}

TEST_F(CannonTest, MutedCannonsChargeSilentlyButStillFireWithSoundAndShake) {
    bullet_zk* zk = cannon_over_soul();
    // Set before the first frame, because the charge sound would start in it.
    zk->mute = 1;
    game.frames(1);
    EXPECT_FALSE(playing("snd_zk_charge"));
    // 48 frames in all, the last one before the shot: no release sound and no shake yet.
    game.frames(47);
    EXPECT_FALSE(playing("snd_zk_release"));
    EXPECT_EQ(the_camera()->shake_x, 0);
    game.frames(1);  // frame 49: fire
    EXPECT_TRUE(playing("snd_zk_release"));
    EXPECT_TRUE(playing("snd_zk_release2"));
    EXPECT_NEAR(engine::audio::get_pitch(engine::sound_number("snd_zk_release2")), 1.2, 1e-6);
    EXPECT_GT(the_camera()->shake_x, 0);
    EXPECT_EQ(zk->image_yscale, 1) << "the squash is over";
}

TEST_F(CannonTest, AShortEndDelayEndsTheBeamBeforeItPulses) {
    // The last argument is the end delay, here 3 frames, so the fade begins before the pulse can.
    bullet_zk* zk = crzk(soul().x, 60, soul().x, 100, 2, 0.7, 270, 270, {}, 3.0);
    game.frames(58);
    // Frames 54 to 58 are five fading steps of 0.1, from 1 down to 0.5.
    EXPECT_NEAR(zk->_beam_alpha, 0.5, 1e-9) << "fading since frame 54";
    double scale = zk->_beam_scale;
    game.frames(1);
    EXPECT_LT(zk->_beam_scale, scale) << "no pulse pushes it back up";
}

TEST_F(CannonTest, ARotatingCannonKeepsSweepingWhileItBacksAway) {
    auto* zk = engine::rt().create<bullet_zk_rotate>(0, 0);
    // It circles the point (320, 320) at distance len, which glides from 400 in to 140 while dir
    // turns by -2 a frame.
    zk->dir = 45, zk->len = 400, zk->len_target = 140, zk->centerx = zk->centery = 320;
    zk->rot_speed = -2, zk->angle_target = 180;
    game.frames(26);  // the glide's last write
    EXPECT_NEAR(zk->len, 140, 1e-9);
    double sweep = zk->dir;
    game.frames(30);  // into the retreat
    // 30 frames × -2 = -60: the sweep keeps its pace through the shot and into the retreat.
    EXPECT_NEAR(zk->dir, sweep - 60, 1e-9);
    EXPECT_GT(zk->len, 140);
    // The position is worked out anew from centre, dir and len, so its distance from the centre
    // has to equal len exactly, even while len grows.
    EXPECT_NEAR(std::hypot(zk->x - 320, zk->y - 320), zk->len, 1e-9);
    // The angle is taken from dir before the frame's turn of -2, so the gap is 180 + 2. Adding 720
    // keeps the number positive, since fmod keeps the sign of its first operand.
    EXPECT_NEAR(std::fmod(zk->_angle - zk->dir - 182 + 720, 360), 0, 1e-9)
        << "it faces the centre, a step behind its sweep";
}

TEST_F(CannonTest, TheExterminatorHurtsOnlyWhileItsPulseRunsThick) {
    auto* ext = engine::rt().create_at_depth<bullet_exterminator>(soul().x, -100, DEPTH_TOP);
    ext->xTarget = soul().x, ext->yTarget = 80, ext->angleStart = 200, ext->angleTarget = 270;
    ext->xScale = ext->yScale = 4;
    ext->laserType = {BEAM_TYPE_ORANGE, 0,
                      0};  // drawn orange, but its collider keeps the plain code
    std::vector<double> mouth;
    std::vector<int> hits;
    std::vector<double> scale_before;
    for (int f = 1; f <= 110; ++f) {
        // The scale is noted before the frame runs, so each hit is compared with the beam's
        // thickness as that frame began.
        scale_before.push_back(ext->_beam_scale);
        if (hit_in_next_frame()) hits.push_back(f);
        mouth.push_back(ext->image_index);
    }
    ASSERT_FALSE(hits.empty());
    EXPECT_GE(hits.front(), 67);
    // Frames count from 1 and the vector from 0, hence the minus one.
    for (int f : hits) EXPECT_GT(scale_before[static_cast<size_t>(f - 1)], 1.2) << "frame " << f;
    // Frames 67 to 110 are 44 in number, so fewer than 43 hits prove that the beam spared the soul
    // in between.
    EXPECT_LT(hits.size(), 110u - 67u) << "the thin part of the pulse spares the soul";
    // The idle mouth: 1, 2, 1, 0 … every 6 frames from frame 6.
    EXPECT_EQ(mouth[5], 1);
    EXPECT_EQ(mouth[11], 2);
    EXPECT_EQ(mouth[17], 1);
    EXPECT_EQ(mouth[23], 0);
}

TEST_F(CannonTest, CrzkByNameReturnsTheCannonWithItsSettings) {
    // The script call takes its arguments by position: the third is the target x, the ninth and
    // tenth are the release and end delays, and the eleventh is the type.
    std::vector<engine::Value> args;
    for (double v : {100.0, 50.0, 200.0, 150.0, 1.6, 0.8, 30.0, 90.0, 60.0, 20.0, 2.0})
        args.emplace_back(v);
    auto id = engine::ScriptRegistry::get().call("crzk", args);
    ASSERT_TRUE(id.has_value());
    // The script returns the cannon's id as a number and not a pointer, so it goes back through
    // the runtime to reach the instance.
    auto* zk =
        static_cast<bullet_zk*>(engine::rt().find(static_cast<engine::InstanceId>(id->number())));
    ASSERT_NE(zk, nullptr);
    EXPECT_EQ(zk->depth, DEPTH_TOP);
    EXPECT_EQ(zk->x_target, 200);
    EXPECT_EQ(zk->time_release_delay, 60);
    EXPECT_EQ(zk->time_beam_end_delay, 20);
    EXPECT_EQ(zk->_type, 2);
    EXPECT_EQ(
        static_cast<bullet_zkbeam*>(engine::rt().find(static_cast<engine::InstanceId>(zk->_inst)))
            ->_type,
        2);
}
