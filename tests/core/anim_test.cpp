#include "core/anim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/camera.h"
#include "engine/runtime/globals.h"
#include "tests/support/game_harness.h"

namespace {

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(1);
        cam = the_camera();
    }
    GameHarness game;
    camera* cam = nullptr;
};

}  // namespace

TEST(AnimCurves, ValuesAtSamplePoints) {
    const struct {
        int curve, ease;
        double t, value;
    } samples[] = {
        {ANIM_TWEEN_LINEAR, 0, 0.3, 0.3},
        {ANIM_TWEEN_LINEAR, 7, 0.3, 0.3},  // linear ignores the ease
        {ANIM_TWEEN_SINE, 0, 0.5, 1 - std::cos(0.5 * 1.5707963267948966)},
        {ANIM_TWEEN_SINE, 2, 0.5, 0.5},
        {ANIM_TWEEN_QUAD, 0, 0.5, 0.25},
        {ANIM_TWEEN_QUAD, 1, 0.5, 0.75},
        {ANIM_TWEEN_QUAD, 2, 0.75, 0.875},
        {ANIM_TWEEN_CUBIC, 1, 0.5, 0.875},
        {ANIM_TWEEN_QUART, 2, 0.25, 0.03125},
        {ANIM_TWEEN_QUINT, 0, 0.5, 0.03125},
        {ANIM_TWEEN_EXPO, 2, 0, 0},
        {ANIM_TWEEN_EXPO, 2, 1, 1},
        {ANIM_TWEEN_EXPO, 0, 0, 0},
        {ANIM_TWEEN_EXPO, 1, 1, 1},
        {ANIM_TWEEN_CIRC, 1, 1, 1},
        {ANIM_TWEEN_BOUNCE, 2, 0.25, 0.3828125},
        {ANIM_TWEEN_BOUNCE, 1, 1, 1},
        {ANIM_TWEEN_ELASTIC, 2, 0.5, 0.5},
        {ANIM_TWEEN_ELASTIC, 2, 1, 1},
        {ANIM_TWEEN_ELASTIC, 0, 0, 0},
        {ANIM_TWEEN_ELASTIC, 1, 1, 1},
        {ANIM_TWEEN_BACK, 0, 1, 1},
        {ANIM_TWEEN_BACK, 2, 1, 1},
        {11, 0, 0.5, 0},
        {ANIM_TWEEN_QUAD, 3, 0.5, 0},  // outside the tables
    };
    for (const auto& s : samples)
        EXPECT_NEAR(Anim_GetValue(s.curve, s.ease, s.t), s.value, 1e-12)
            << s.curve << "/" << s.ease << " at " << s.t;
    EXPECT_NEAR(Anim_GetValue(ANIM_TWEEN_ELASTIC, 2, 0.25), 0.012, 0.001);
    EXPECT_NEAR(Anim_GetValue(ANIM_TWEEN_ELASTIC, 2, 0.75), 0.988, 0.001);
    EXPECT_LT(Anim_GetValue(ANIM_TWEEN_BACK, 0, 0.2), 0);  // back overshoots below the start
}

TEST_F(AnimTest, DelayDurationAndRemovalTiming) {
    // Duration 60, delay 30: untouched for 30 steps, animated on 60, exact end value and gone on
    // step 91.
    cam->angle = 7;
    auto ids =
        Anim_Create(static_cast<double>(cam->id()), "angle", ANIM_TWEEN_LINEAR, 0, 0, 60, 60, 30);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], -10);
    for (int step = 1; step <= 30; ++step) Anim_Step();
    EXPECT_EQ(cam->angle, 7);
    Anim_Step();
    EXPECT_EQ(cam->angle, 1);  // jumps to the curve at the first animated step
    for (int step = 32; step <= 90; ++step) Anim_Step();
    EXPECT_EQ(cam->angle, 60);
    EXPECT_TRUE(Anim_IsExists(static_cast<double>(cam->id()), "angle"));
    Anim_Step();
    EXPECT_EQ(cam->angle, 60);
    EXPECT_FALSE(Anim_IsExists(static_cast<double>(cam->id()), "angle"));
}

TEST_F(AnimTest, ZeroAndNegativeDurations) {
    double target = static_cast<double>(cam->id());
    EXPECT_TRUE(Anim_Create(target, "angle", 0, 0, 0, 5, -1).empty());
    Anim_Create(target, "angle", 0, 0, 0, 5, 0);
    Anim_Step();
    EXPECT_EQ(cam->angle, 5);
    EXPECT_FALSE(Anim_IsExists(target));
    EXPECT_TRUE(Anim_Create(target, "no_such_field", 0, 0, 0, 5, 10).empty());
}

TEST_F(AnimTest, TheLaterTweenOfAFieldWins) {
    double target = static_cast<double>(cam->id());
    Anim_Create(target, "angle", 0, 0, 0, 10, 10);
    Anim_Create(target, "angle", 0, 0, 100, 10, 10);
    for (int i = 0; i < 5; ++i) {
        Anim_Step();
        EXPECT_EQ(cam->angle, 100 + (i + 1));
    }
}

TEST_F(AnimTest, ObjectTargetsTouchInstancesWithTheFieldAndDescendantsStayOnDestroy) {
    auto& rt = game.runtime();
    auto* leave = rt.create<fader_leave>(0, 0);  // a descendant of fader
    auto ids = Anim_Create(fader::type_number(), "alpha", 0, 0, 0, 1, 10);
    EXPECT_EQ(ids.size(), 2u);  // the fader and the fader_leave, in instance order
    EXPECT_TRUE(Anim_Destroy(fader::type_number(), "alpha"));
    EXPECT_TRUE(Anim_IsExists(
        static_cast<double>(leave->id())));  // the base type does not match descendants
    EXPECT_TRUE(Anim_Destroy(fader_leave::type_number(), "", true));
    EXPECT_EQ(leave->alpha, 1);       // skip writes the end value
    EXPECT_FALSE(Anim_Destroy(-10));  // long gone
}

TEST_F(AnimTest, RemovedByIdAndDroppedWithItsInstance) {
    auto& rt = game.runtime();
    auto* leave = rt.create<fader_leave>(0, 0);
    auto ids = Anim_Create(static_cast<double>(leave->id()), "alpha", 0, 0, 0, 1, 10);
    auto other = Anim_Create(static_cast<double>(leave->id()), "w", 0, 0, 0, 1, 10);
    EXPECT_TRUE(Anim_Destroy(ids[0]));
    EXPECT_FALSE(Anim_IsExists(ids[0]));
    Anim_Step();
    EXPECT_TRUE(Anim_IsExists(other[0]));
    rt.destroy(leave);
    Anim_Step();
    EXPECT_FALSE(Anim_IsExists(other[0]));
}

TEST_F(AnimTest, GlobalTarget) {
    EXPECT_TRUE(Anim_Create(ANIM_TARGET_GLOBAL, "no_global_here", 0, 0, 0, 1, 1).empty());
    auto ids = Anim_Create(ANIM_TARGET_GLOBAL, "kr", 0, 0, 0, 4, 2);
    ASSERT_EQ(ids.size(), 1u);
    Anim_Step();
    Anim_Step();
    EXPECT_EQ(engine::GlobalTable::get().value("kr"), engine::Value(4));
}

// A tween writes a field its instance's class declares straight through the field it found when it
// was made, and a field the instance made for itself by name the same way as ever.
TEST_F(AnimTest, DeclaredFieldsAndFieldsAnInstanceMadeForItself) {
    auto& rt = game.runtime();
    auto* leave = rt.create<fader_leave>(0, 0);
    ASSERT_TRUE(leave->set_field("made_up", engine::Value(0)));
    const double id = static_cast<double>(leave->id());
    ASSERT_EQ(Anim_Create(id, "made_up", ANIM_TWEEN_LINEAR, 0, 0, 10, 2).size(), 1u);
    ASSERT_EQ(Anim_Create(id, "alpha", ANIM_TWEEN_LINEAR, 0, 1, -1, 2).size(), 1u);
    Anim_Step();
    EXPECT_EQ(leave->field("made_up"), engine::Value(5));
    EXPECT_EQ(leave->alpha, 0.5);
    Anim_Step();
    Anim_Step();
    EXPECT_EQ(leave->field("made_up"), engine::Value(10));
    EXPECT_EQ(leave->alpha, 0);
    EXPECT_FALSE(Anim_IsExists(id));
}

// A tween made straight from an instance is the tween its id would make: the same record, id and
// values, from one value to another; none for a field the instance lacks or an instance that is
// gone.
TEST_F(AnimTest, AnInstancesFieldTweenedStraightFromTheInstance) {
    auto& rt = game.runtime();
    auto* by_id = rt.create<fader_leave>(0, 0);
    auto* direct = rt.create<fader_leave>(0, 0);
    const double first = Anim_Create(static_cast<double>(by_id->id()), "alpha", ANIM_TWEEN_SINE,
                                     ANIM_EASE_OUT, 0.25, 0.5, 10, 3)[0];
    EXPECT_EQ(Anim_Tween(*direct, "alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0.25, 0.75, 10, 3),
              first - 1);
    EXPECT_EQ(Anim_Create(*direct, "w", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 8, 4), first - 2);
    for (int step = 0; step < 8; ++step) {
        Anim_Step();
        EXPECT_EQ(direct->alpha, by_id->alpha) << "step " << step;
    }
    EXPECT_EQ(direct->w, 8);
    EXPECT_TRUE(Anim_IsExists(static_cast<double>(direct->id()), "alpha"));

    EXPECT_EQ(Anim_Tween(*direct, "no_such_field", ANIM_TWEEN_LINEAR, 0, 0, 1, 5), -1);
    EXPECT_EQ(Anim_Tween(*direct, "alpha", ANIM_TWEEN_LINEAR, 0, 0, 1, -1), -1);
    rt.destroy(direct);
    EXPECT_EQ(Anim_Tween(*direct, "alpha", ANIM_TWEEN_LINEAR, 0, 0, 1, 5),
              -1);  // gone, though not yet freed
    EXPECT_FALSE(Anim_IsExists(static_cast<double>(direct->id())));
}
