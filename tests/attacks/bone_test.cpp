/*
 * Bones and the walls built from them are run here through real battle frames in an endless turn,
 * and the tests read back health, length, angle and lifetime. The single-bone tests place one or
 * two bones, set their fields and step the game. The wall tests add a recorder that calls the wall
 * script by name and keeps one snapshot per frame, so that warning, rise, stay and sinking can be
 * checked by frame number. Sounds are cleared in the setup and again after each snapshot, because
 * the recorder reads whatever is playing at that moment.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "attacks/bonewall.h"
#include "attacks/bullet_bone.h"
#include "battle/battle_defs.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "tests/battle/battle_fixture.h"

class BoneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_endless_turn();
        engine::audio::stop_all();
    }

    // The length is set through image_yscale, which holds only while the bone's own len does not
    // drive it; tests that set len afterwards see this starting value replaced on the next frame.
    bullet_bone* bone_at(double x, double y, double length) {
        auto* bone = engine::rt().create_at_depth<bullet_bone>(x, y, DEPTH_BULLET);
        bone->image_yscale = length;
        return bone;
    }
    bool alive(engine::Instance* inst) { return inst && engine::rt().find(inst->id()) != nullptr; }
    bool alive(engine::InstanceId id) { return engine::rt().find(id) != nullptr; }
};

// A bone's code only decides when it hurts; a bone of length 0 never does.
TEST_F(BoneTest, ABoneHurtsByItsCodeAndNotAtLengthZero) {
    // Codes 3 and -2 match neither the normal, the orange nor the blue rule, so their rows expect
    // no harm, one with a still soul and one with a moving soul.
    const struct {
        double length, code;
        bool moving, hurts;
    } rows[] = {
        {4, BULLET_TYPE_NORMAL, false, true},
        {0, BULLET_TYPE_NORMAL, false, false},
        {4, BULLET_TYPE_ORANGE, false, true},
        {4, BULLET_TYPE_ORANGE, true, false},
        {4, BULLET_TYPE_BLUE, true, true},
        {4, BULLET_TYPE_BLUE, false, false},
        {4, 3, false, false},
        {4, -2, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "length " << r.length << " code " << r.code << " moving " << r.moving);
        // Health and the two damage counters are put back for each row, so that harm left over
        // from the row before cannot decide this one.
        Player_SetHp(92);
        global().kr = 0;
        soul()._invkr = 0;
        bullet_bone* bone = bone_at(soul().x, soul().y, r.length);
        bone->_type = r.code;
        hold(kKeyUp, r.moving);
        hold(kKeyDown, r.moving);  // moving on the spot
        game.frames(2);
        hold(kKeyUp, false);
        hold(kKeyDown, false);
        EXPECT_EQ(Player_GetHp() < 92, r.hurts);
        // The soul stays in the same place for all rows, so a bone left here would also touch it
        // in the next row.
        engine::rt().destroy(bone);
    }
}

TEST_F(BoneTest, SpinTurnsAndLenHoldsTheLength) {
    bullet_bone* bone = bone_at(100, 100, 2);
    bone->spin = 3;
    bone->len = 5;
    game.frames(4);
    // Four frames at 3 degrees each give 12.
    EXPECT_DOUBLE_EQ(bone->image_angle, 12);
    EXPECT_DOUBLE_EQ(bone->image_yscale, 5);
    bone->image_yscale = 9;  // a tween or a creator cannot hold it against len
    game.frames(1);
    EXPECT_DOUBLE_EQ(bone->image_yscale, 5);
}

// len 6, am 0.2 and am_time 40 swing between 4.8 and 7.2 once every 40 frames, growing first.
TEST_F(BoneTest, APulseSwingsAboutLenAndOneWithoutAPeriodRests) {
    bullet_bone* bone = bone_at(100, 100, 0);
    bone->len = 6;
    bone->am = 0.2;
    bone->am_time = 40;
    std::vector<double> lengths;
    for (int i = 0; i < 80; ++i) {
        game.frames(1);
        lengths.push_back(bone->image_yscale);
    }
    // The bone was created with length 0, so a first reading of 6 shows that len has taken over
    // and that the swing starts at its midpoint.
    EXPECT_DOUBLE_EQ(lengths[0], 6);
    EXPECT_GT(lengths[1], 6);
    EXPECT_NEAR(*std::max_element(lengths.begin(), lengths.end()), 7.2, 1e-9);
    EXPECT_NEAR(*std::min_element(lengths.begin(), lengths.end()), 4.8, 1e-9);
    // The 80 recorded frames are two periods of 40, so readings 40 apart are at the same point of
    // the swing.
    for (int i = 0; i < 40; ++i) EXPECT_NEAR(lengths[i], lengths[i + 40], 1e-9);
    // am is still 0.2 here, so only the period of zero can bring the length back to plain len.
    bone->am_time = 0;
    game.frames(1);
    EXPECT_DOUBLE_EQ(bone->image_yscale, 6);
}

TEST_F(BoneTest, BonesLeavingTheRoomGoUnlessProtectedAndAllEndWithTheTurn) {
    bullet_bone* leaving = bone_at(620, 100, 1);
    bullet_bone* kept = bone_at(620, 100, 1);
    kept->protectOut = 1;
    for (bullet_bone* b : {leaving, kept}) b->set_hspeed(20);
    // The ids are kept before any frame runs, since the leaving bone may be gone afterwards and
    // its pointer could no longer be asked for one. Three frames at 20 px then carry both bones
    // from x 620 to 680.
    auto leaving_id = leaving->id(), kept_id = kept->id();
    game.frames(3);
    EXPECT_FALSE(alive(leaving_id));
    EXPECT_TRUE(alive(kept_id));
    // protectOut keeps a bone past the room's edge but not past the end of the turn.
    Battle_EndTurn();
    game.frames(1);
    EXPECT_FALSE(alive(kept_id));
}

namespace {

// What a wall did on each frame after the call.
struct WallFrame {
    bool square = false, exclamation = false, thrown = false;
    double length = 0;
    bool bones = false;
};

}  // namespace

class BoneWallTest : public BoneTest {
protected:
    // Entry f of the result is the state after f frames, and entry 0 is the state straight after
    // the call, so the vector holds frames + 1 entries. The arguments go in by position, which
    // lets a caller leave out the trailing ones and test their defaults.
    std::vector<WallFrame> record(const std::vector<engine::Value>& args, int frames) {
        std::vector<WallFrame> out;
        auto call = engine::ScriptRegistry::get().call("cr_bonewall", args);
        EXPECT_TRUE(call.has_value());
        out.push_back(look());
        for (int f = 1; f <= frames; ++f) {
            game.frames(1);
            out.push_back(look());
        }
        return out;
    }

private:
    WallFrame look() {
        WallFrame f;
        f.square = engine::rt().count(btbg_warning_square::type_number()) > 0;
        auto playing = engine::audio::playing_sounds();
        auto has = [&](const char* name) {
            return std::count(playing.begin(), playing.end(), engine::sound_number(name)) > 0;
        };
        f.exclamation = has("snd_exclamation");
        f.thrown = has("snd_throw");
        engine::audio::stop_all();  // so each frame shows only the sounds it started
        // The first bone stands for the whole row. With no bone present the snapshot keeps bones
        // false and length 0, so length 0 alone does not tell a bone still hidden from one already
        // gone.
        if (auto* bone = engine::rt().nth(bullet_bone::type_number(), 0)) {
            f.bones = true;
            f.length = bone->image_yscale;
        }
        return f;
    }
};

TEST_F(BoneWallTest, TheTimelineOfEachWarningMode) {
    constexpr double warn = 10, rise = 6, stay = 5, length = 8;
    const struct {
        // Leaving out the mute argument must behave like BONEWALL_WARNING_SHOWN. The mode changes
        // only the square and the sounds; the lengths checked below are the same for each row.
        std::vector<engine::Value> extra;  // stay, mute
        bool square, exclamation, thrown;
    } rows[] = {
        {{stay}, true, true, true},
        {{stay, BONEWALL_WARNING_SHOWN}, true, true, true},
        {{stay, BONEWALL_WARNING_HIDDEN}, true, false, true},
        {{stay, BONEWALL_WARNING_NONE}, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "arguments " << r.extra.size() << " mute "
                                          << (r.extra.size() > 1 ? r.extra[1].number() : -1));
        std::vector<engine::Value> args{200, 300, 4, length, warn, rise, 90};
        args.insert(args.end(), r.extra.begin(), r.extra.end());
        // This records 10 + 12 + 5 + 1 = 28 frames, one more than the wall lasts. Its bones are
        // therefore gone before the next row calls the script, and the recorder cannot pick up an
        // old one.
        auto frames = record(args, static_cast<int>(warn + 2 * rise + stay) + 1);
        EXPECT_EQ(frames[0].square, r.square);
        EXPECT_EQ(frames[1].exclamation, r.exclamation);
        EXPECT_EQ(frames[warn - 1].square, r.square);
        EXPECT_FALSE(frames[warn].square);
        // Each sound may start on one frame only: the exclamation on frame 1 and the throw on
        // frame 10, when the warning ends.
        for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
            if (f != warn) {
                EXPECT_FALSE(frames[f].thrown) << f;
            }
            if (f != 1) {
                EXPECT_FALSE(frames[f].exclamation) << f;
            }
        }
        EXPECT_EQ(frames[warn].thrown, r.thrown);
        EXPECT_EQ(frames[warn].length, 0);
        EXPECT_GT(frames[warn + 1].length, 0);
        // With these numbers the bones reach length 8 on frame 16, hold it through frame 21, are
        // shorter on frame 22, still exist on frame 26 and are gone on frame 27.
        EXPECT_DOUBLE_EQ(frames[warn + rise].length, length);
        EXPECT_DOUBLE_EQ(frames[warn + rise + stay].length, length);
        EXPECT_LT(frames[warn + rise + stay + 1].length, length);
        EXPECT_TRUE(frames[warn + 2 * rise + stay - 1].bones);
        EXPECT_FALSE(frames[warn + 2 * rise + stay].bones);
    }
}

TEST_F(BoneWallTest,
       WithoutWarningTimeTheHiddenSquareThrowsAtOnceAndWithoutStayTheBonesSinkAtOnce) {
    // With no warning and no stay the wall takes only 2 × 6 = 12 frames: full length on frame 6,
    // already shorter on frame 7, gone on frame 12.
    auto frames = record({200, 300, 4, 8, 0, 6, 90, 0, BONEWALL_WARNING_HIDDEN}, 13);
    EXPECT_TRUE(frames[0].square);
    EXPECT_FALSE(frames[1].square);
    EXPECT_TRUE(frames[1].thrown);
    EXPECT_GT(frames[1].length, 0);
    EXPECT_DOUBLE_EQ(frames[6].length, 8);
    EXPECT_LT(frames[7].length, 8);
    EXPECT_FALSE(frames[12].bones);
}

// angle 90 stands the bones upright in a row to the right; 270 in a row to the left. The tint
// follows the code modulo 3 while the code itself is kept.
TEST_F(BoneWallTest, RowsRunAcrossTheirAngleAndTakeTheTintOfTheirCode) {
    // In the row for angle 180 the bones lie on their side and each stands 10 px above the one
    // before. Code 4 leaves 1 modulo 3, hence the orange tint.
    const struct {
        double angle, type;
        bool has_type;
        double step_x, step_y, rotation;
        int tint;
    } rows[] = {
        {90, 0, false, 10, 0, 0, BONE_TINT_WHITE},  {270, 1, true, -10, 0, 180, BONE_TINT_ORANGE},
        {180, 2, true, 0, -10, 90, BONE_TINT_AQUA}, {90, 4, true, 10, 0, 0, BONE_TINT_ORANGE},
        {90, 3, true, 10, 0, 0, BONE_TINT_WHITE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "angle " << r.angle << " type " << r.type);
        BoneWall wall{
            .x = 200, .y = 300, .count = 3, .length = 5, .warn = 2, .rise = 2, .angle = r.angle};
        wall.has_type = r.has_type;
        wall.type = r.type;
        // No frame runs in this test, so the checks see the row exactly as the call left it,
        // before the warning has begun to count.
        cr_bonewall(wall);
        auto bones = engine::rt().list(bullet_bone::type_number());
        ASSERT_EQ(bones.size(), 3u);
        // The index doubles as the place in the row, so this relies on the list giving the bones
        // from the wall's starting point outward.
        for (int i = 0; i < 3; ++i) {
            auto& b = static_cast<bullet_bone&>(*bones[i]);
            EXPECT_NEAR(b.x, 200 + r.step_x * i, 1e-9);
            EXPECT_NEAR(b.y, 300 + r.step_y * i, 1e-9);
            // Adding 360 before the remainder turns a negative angle into its positive equal, so
            // -90 and 270 compare alike.
            EXPECT_NEAR(std::fmod(b.image_angle + 360, 360), r.rotation, 1e-9);
            EXPECT_EQ(b.image_blend, r.tint);
            EXPECT_EQ(b._type, r.has_type ? r.type : 0);
            EXPECT_EQ(b.protectOut, 1);
        }
        // Both the bones and the warning square are removed by hand, as the wall has had no frames
        // in which to finish; otherwise the next row would find six bones instead of three.
        for (auto* b : bones) engine::rt().destroy(b);
        for (auto* s : engine::rt().list(btbg_warning_square::type_number()))
            engine::rt().destroy(s);
    }
}
