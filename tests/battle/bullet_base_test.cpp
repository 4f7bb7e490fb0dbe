/*
 * Checks which bullets hurt the soul, depending on their colour code and on whether the soul
 * moves, and how bullets come to an end. The fixture puts a bullet on the soul, holds the arrow
 * keys for one frame and looks whether HP fell. The bullet is either a local class, which passes
 * its code and a chosen rule to touch_soul each step, or one of the templates battle_still and
 * battle_move.
 */
#include "battle/battle_bullet.h"
#include "battle/battle_defs.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

namespace {

// A bullet that hurts by its colour code in the numbering its creator picks.
class colour_test_bullet : public battle_bullet {
    WYRD_OBJECT(colour_test_bullet, battle_bullet)
public:
    // make() may swap the rule after creation, before the next frame's step reads it.
    const ColourRule* rule = &kBulletColours;
    void on_step() override { touch_soul(*rule, _type); }
};
WYRD_REGISTER_OBJECT(colour_test_bullet, 9600);

enum class Soul { still, moving, both_ways };
enum class Maker { bullet_codes, beam_codes, still_template, move_template };

}  // namespace

class BulletBaseTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The end of a turn removes its bullets, so the turn must not run out during a test.
        enter_endless_turn();
    }

    battle_bullet* make(Maker maker, double code) {
        auto& rt = engine::rt();
        battle_bullet* b = nullptr;
        switch (maker) {
            case Maker::bullet_codes:
            case Maker::beam_codes: {
                auto* c = rt.create<colour_test_bullet>(soul().x, soul().y);
                c->rule = maker == Maker::beam_codes ? &kBeamColours : &kBulletColours;
                b = c;
                break;
            }
            case Maker::still_template: b = rt.create<battle_still>(soul().x, soul().y); break;
            case Maker::move_template: b = rt.create<battle_move>(soul().x, soul().y); break;
        }
        // Set after create, so these values win over any the bullet got while it was being made.
        b->_type = code;
        b->sprite_index = engine::sprite_number("spr_bone");
        b->image_xscale = b->image_yscale = 10;  // wide enough that a step of the soul stays inside
        return b;
    }

    // One frame with the soul held as asked and the bullet on it: did it cost anything?
    bool hurts(Maker maker, double code, Soul state) {
        // A table row calls this three times on the same soul, so what an earlier hit left behind
        // is reset first.
        Player_SetHp(92);
        global().kr = 0;
        soul()._invkr = 0;
        battle_bullet* b = make(maker, code);
        hold(kKeyRight, state != Soul::still);
        hold(kKeyLeft, state == Soul::both_ways);
        game.frames(1);
        // The keys are let go and the bullet removed, with a frame to settle, so that nothing
        // carries over into the next call.
        hold(kKeyRight, false);
        hold(kKeyLeft, false);
        engine::rt().destroy(b);
        game.frames(1);
        return Player_GetHp() < 92;
    }
};

// Holding left and right together stays put but counts as moving.
TEST_F(BulletBaseTest, ColourCodesHurtByTheSoulsMovement) {
    using S = Soul;
    using M = Maker;
    // A code must match exactly: -1, 1.5 and the beam code 4 fit no rule and hurt nobody, moving
    // or not.
    const struct {
        Maker maker;
        double code;
        bool still, moving, both_ways;
    } rows[] = {
        {M::bullet_codes, BULLET_TYPE_NORMAL, true, true, true},
        {M::bullet_codes, BULLET_TYPE_ORANGE, true, false, false},
        {M::bullet_codes, BULLET_TYPE_BLUE, false, true, true},
        {M::bullet_codes, BULLET_TYPE_HARMLESS, false, false, false},
        {M::bullet_codes, -1, false, false, false},
        {M::bullet_codes, 1.5, false, false, false},
        {M::beam_codes, BEAM_TYPE_NORMAL, true, true, true},
        {M::beam_codes, BEAM_TYPE_BLUE, false, true, true},
        {M::beam_codes, BEAM_TYPE_ORANGE, true, false, false},
        {M::beam_codes, 4, false, false, false},
        // The templates ignore the code: battle_still hurts a moving soul, battle_move a still one.
        {M::still_template, 3, false, true, true},
        {M::move_template, 3, true, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(r.maker) << " code " << r.code);
        EXPECT_EQ(hurts(r.maker, r.code, S::still), r.still);
        EXPECT_EQ(hurts(r.maker, r.code, S::moving), r.moving);
        EXPECT_EQ(hurts(r.maker, r.code, S::both_ways), r.both_ways);
    }
}

TEST_F(BulletBaseTest, AlarmZeroEndsABulletAndTheTurnEndsTheRest) {
    battle_bullet* timed = make(Maker::bullet_codes, BULLET_TYPE_HARMLESS);
    battle_bullet* kept = make(Maker::bullet_codes, BULLET_TYPE_HARMLESS);
    // The ids are kept because the pointers must not be used once the bullets are destroyed.
    auto timed_id = timed->id(), kept_id = kept->id();
    // An alarm of 3 leaves the bullet alive after two frames and ends it in the third.
    timed->alarm[0] = 3;
    game.frames(2);
    EXPECT_NE(engine::rt().find(timed_id), nullptr);
    game.frames(1);
    EXPECT_EQ(engine::rt().find(timed_id), nullptr);
    Battle_EndTurn();
    game.frames(1);
    EXPECT_EQ(engine::rt().find(kept_id), nullptr);
}
