// Spears against a real soul: the colour each code gives and when it hurts, the heavy hit,
// and a life that leaving the room does not end.
#include "attacks/bullet_spear.h"

#include "battle/battle_defs.h"
#include "tests/attacks/attack_test_fixture.h"

class SpearTest : public AttackTest {
protected:
    // Type and tint are written after creation, so a coloured spear has to put its own tint over
    // this one in its step, while a harmless one leaves it alone.
    bullet_spear* spear_on_soul(double type) {
        auto* s = engine::rt().create<bullet_spear>(soul().x, soul().y);
        s->_type = type;
        s->image_blend = kCreatorTint;
        return s;
    }
    // Differs from each tint the table expects, so a spear that left it in place by mistake would
    // fail the check.
    static constexpr int kCreatorTint = 0x123456;
};

TEST_F(SpearTest, TheColourCodeSetsTheTintAndWhenTheSpearHurts) {
    const struct {
        double type;
        bool moving, hurts;
        int tint;
    } cases[] = {
        {BULLET_TYPE_NORMAL, false, true, 255},
        {BULLET_TYPE_NORMAL, true, true, 255},
        {BULLET_TYPE_ORANGE, false, true, 4235519},
        {BULLET_TYPE_ORANGE, true, false, 4235519},
        {BULLET_TYPE_BLUE, true, true, 16776960},
        {BULLET_TYPE_BLUE, false, false, 16776960},
        {BULLET_TYPE_HARMLESS, false, false, kCreatorTint},
        {BULLET_TYPE_HARMLESS, true, false, kCreatorTint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.moving ? " moving" : " still"));
        auto* s = spear_on_soul(c.type);
        set_moving(c.moving);
        // Three frames give the spear time to take its step, so the tint read on the next line is
        // the one it chose.
        EXPECT_EQ(!hit_frames(3).empty(), c.hurts);
        EXPECT_EQ(s->image_blend, c.tint);
        // A spear left on the soul would hurt it in the following cases too.
        engine::rt().destroy(s);
    }
}

TEST_F(SpearTest, ATouchIsTheHeavyHit) {
    spear_on_soul(BULLET_TYPE_NORMAL);
    EXPECT_TRUE(hit_in_next_frame());
    EXPECT_EQ(Player_GetHp(), Player_GetHpMax() - 15);
}

TEST_F(SpearTest, ASpearOutsideTheRoomLivesOnUntilItsAlarmOrTheTurnEnds) {
    auto* s = engine::rt().create<bullet_spear>(-900, -900);
    // Gone in the 30th frame and not before, although it lies outside the room throughout.
    s->alarm[0] = 30;
    game.frames(29);
    EXPECT_EQ(count<bullet_spear>(), 1);
    game.frames(1);
    EXPECT_EQ(count<bullet_spear>(), 0);
    // This one gets no short alarm, so its removal within one frame is the work of the turn's end.
    engine::rt().create<bullet_spear>(-900, -900);
    engine::rt().user_event_all(battle_bullet::type_number(), BATTLE_BULLET_EVENT_TURN_END);
    game.frames(1);
    EXPECT_EQ(count<bullet_spear>(), 0);
}
