// The fire family against a real soul: the typed fireball's growth, speed and life, the
// colour rule, faded and shot fireballs, the spiral through a time stop, the bombs' bursts,
// the emitters' volleys and the hand's window.
#include "attacks/bullet_fire.h"

#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_hand.h"
#include "battle/battle_util.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/attacks/attack_test_fixture.h"

namespace {

// Gathers raw pointers to the live instances in the order the runtime visits them. The tests below
// count on that order being the order of creation, as in fire[1] or fire.back(). Having the list
// first also lets a loop destroy instances without disturbing the walk.
template <class T>
std::vector<T*> all() {
    std::vector<T*> out;
    engine::rt().with<T>([&](T& t) { out.push_back(&t); });
    return out;
}

}  // namespace

class FireTest : public AttackTest {};

TEST_F(FireTest, ATypedFireballGrowsSpeedsUpAndBurnsOutWhereverItIs) {
    auto* f = engine::rt().create<bullet_fire_0>(-500, -500);  // far off the screen
    // Starting from zero makes the scale a plain count of steps: 16 × 0.06 = 0.96 is still short
    // of 1, and the 17th step ends at 1.02, where growth stops without being cut back to 1.
    f->image_xscale = f->image_yscale = 0;
    game.frames(16);
    EXPECT_LT(f->image_xscale, 1);
    game.frames(1);
    EXPECT_NEAR(f->image_xscale, 17 * 0.06, 1e-9) << "full size after 17 frames, then no more";
    game.frames(5);
    EXPECT_NEAR(f->image_xscale, 17 * 0.06, 1e-9);
    EXPECT_NEAR(f->speed(), 22 * 0.08, 1e-9) << "the negative friction speeds it up";
    // 16 + 1 + 5 + 217 = 239 frames so far, the last one it survives.
    game.frames(217);
    EXPECT_EQ(engine::rt().count(bullet_fire_0::type_number()), 1);
    game.frames(1);
    EXPECT_EQ(engine::rt().count(bullet_fire_0::type_number()), 0) << "240 frames";
}

TEST_F(FireTest, FireballsHurtByTheirColourCodeAndFadedOnesNotAtAll) {
    // Code 0 hurts a still soul, 1 spares a moving one, 2 spares a still one, and 3 stands for a
    // code outside the colours, which does not hurt.
    const struct {
        double typo;
        bool moving, hurts;
    } cases[] = {{0, false, true}, {1, false, true},  {1, true, false},
                 {2, true, true},  {2, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typo " << c.typo << (c.moving ? " moving" : " still"));
        auto* f = engine::rt().create<bullet_fire_0>(soul().x, soul().y);
        f->typo = c.typo;
        set_moving(c.moving);
        EXPECT_EQ(!hit_frames(3).empty(), c.hurts);
        // Removed at once, or its 240-frame life would carry it into the next case and hurt the
        // soul there.
        engine::rt().destroy(f);
    }
    set_moving(false);
    auto* faded = engine::rt().create<bullet_fire_norm>(soul().x, soul().y);
    // The limit itself is harmless: an alpha of 0.3 does not hurt, and the smallest step tried
    // above it does.
    faded->image_alpha = 0.3;
    EXPECT_FALSE(hit_in_next_frame());
    faded->image_alpha = 0.31;
    EXPECT_TRUE(hit_in_next_frame());
    // One hit's worth is missing although several cases above also hit, so the check relies on the
    // fixture's helper measuring each hit from full health.
    EXPECT_EQ(Player_GetHp(), Player_GetHpMax() - 15) << "fire hits heavily";
}

TEST_F(FireTest, ATimeStopHoldsTheTimedSpiralButNotTheOthers) {
    // The auto parameter lets one lambda give both types the same path, so a difference between
    // them can come from the time stop alone.
    auto spiral = [](auto* f) {
        f->xs = 320, f->ys = 100, f->len = 80, f->vi = -1, f->vr = 4;
        return f;
    };
    auto* held = spiral(engine::rt().create<bullet_fire_HGB_circle>(0, 0));
    auto* free = spiral(engine::rt().create<bullet_fire_circle>(0, 0));
    game.frames(5);
    // The event goes to the whole battle_bullet family, so both spirals get it; the plain one has
    // to ignore it.
    engine::rt().user_event_all(battle_bullet::type_number(), BATTLE_BULLET_EVENT_TIMESTOP_FREEZE);
    game.frames(1);
    double hx = held->x, hy = held->y, fx = free->x;
    game.frames(10);
    EXPECT_EQ(held->x, hx);
    EXPECT_EQ(held->y, hy);
    EXPECT_NE(free->x, fx);
    engine::rt().user_event_all(battle_bullet::type_number(), BATTLE_BULLET_EVENT_TIMESTOP_RESUME);
    game.frames(2);
    EXPECT_NE(held->x, hx);
    // Five frames before the freeze and two after the resume make seven steps of -1, from 80 to
    // 73. The eleven frames in between add nothing.
    EXPECT_EQ(held->len, 80 - 7) << "it picks up where it stopped";
    // Spiralling in, it shrinks away inside 10 px of its centre.
    game.frames(90);
    EXPECT_EQ(engine::rt().count(bullet_fire_circle::type_number()), 0);
}

TEST_F(FireTest, HittingTheSoulPutsOutTheYellowFireball) {
    auto* f = engine::rt().create<bullet_fire_HGB_yellow>(soul().x, soul().y);
    EXPECT_TRUE(hit_in_next_frame());
    EXPECT_EQ(f->dying, 1);
    EXPECT_FALSE(hit_in_next_frame()) << "harmless once dying";
    // The hit frame, the harmless frame and these seven make nine; the tenth removes it.
    game.frames(7);
    EXPECT_EQ(engine::rt().count(bullet_fire_HGB_yellow::type_number()), 1);
    game.frames(1);
    EXPECT_EQ(engine::rt().count(bullet_fire_HGB_yellow::type_number()), 0) << "faded in 10 frames";
}

TEST_F(FireTest, TheYellowSoulsShotPutsOutTheYellowFireball) {
    // The shot is looked up by its object name, and a negative number would mean there is no such
    // object, so the test stops before creating one.
    int shot = battle_util::object_named("bullet_player");
    ASSERT_GE(shot, 0);
    auto* g = engine::rt().create<bullet_fire_HGB_yellow>(100, 100);
    // Both stand on the same point, so they overlap from the first frame. The shot is used up by
    // the same touch that sets the fireball dying.
    engine::rt().create(shot, 100, 100);
    game.frames(1);
    EXPECT_EQ(g->dying, 1);
    EXPECT_EQ(engine::rt().count(shot), 0);
}

TEST_F(FireTest, TheBigBombsBurstsSpeedUpUnlessSteadyAndDropInPitch) {
    for (double type : {BIGBOMB_TYPE_SPEEDING, BIGBOMB_TYPE_STEADY}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        auto* bomb = engine::rt().create<bullet_fire_bigbomb>(100, 100);
        // These fields are set after creation, so the bomb has to read them in its later steps and
        // not in its create event.
        bomb->_type = type, bomb->xtarget = 320, bomb->ytarget = 150;
        EXPECT_EQ(engine::rt().count(bullet_fire_norm::type_number()), 4) << "its satellites";
        game.frames(61);  // the glide starts at its first step
        EXPECT_NEAR(bomb->x, 320, 1e-9);
        game.frames(39);  // alarm 1 swallows the satellites
        EXPECT_EQ(engine::rt().count(bullet_fire_norm::type_number()), 0);
        std::vector<double> speeds, pitches;
        // A burst shows as a rise in the number of fireballs over a single frame, so the loop
        // advances one frame at a time and samples speed and pitch right then.
        for (int f = 101; f <= 150; ++f) {
            int before = engine::rt().count(bullet_fire_norm::type_number());
            game.frames(1);
            if (engine::rt().count(bullet_fire_norm::type_number()) > before) {
                auto fire = all<bullet_fire_norm>();
                // By the time it is read the new fireball has already taken one step of friction,
                // so adding that back gives the speed it was launched with.
                speeds.push_back(fire.back()->speed() + fire.back()->friction);
                pitches.push_back(engine::audio::get_pitch(engine::sound_number("Laser_Shoot3")));
            }
        }
        ASSERT_EQ(speeds.size(), 10u) << "clocks 100, 105 … 145";
        EXPECT_NEAR(speeds.front(), type == BIGBOMB_TYPE_STEADY ? 4 : 1.8, 1e-9);
        // The tenth burst has had nine raises: 1.8 + 9 × 0.4 = 5.4. A steady bomb stays at 4.
        EXPECT_NEAR(speeds.back(), type == BIGBOMB_TYPE_STEADY ? 4 : 1.8 + 9 * 0.4, 1e-9);
        // The pitch falls with the clock, from about 0.667 at 100 to about 0.517 at 145.
        EXPECT_NEAR(pitches.front(), 1 - 100.0 / 300, 1e-6);
        EXPECT_NEAR(pitches.back(), 1 - 145.0 / 300, 1e-6);
        EXPECT_EQ(engine::rt().count(bullet_fire_bigbomb::type_number()), 0) << "gone at 150";
        // Leftover fire would spoil the count of four satellites at the start of the second type.
        for (auto* f : all<bullet_fire_norm>()) engine::rt().destroy(f);
    }
}

TEST_F(FireTest, AnEarlyBurstingBigBombShrinksToNothingAndStaysThere) {
    auto* bomb = engine::rt().create<bullet_fire_bigbomb>(soul().x, soul().y);
    bomb->xtarget = soul().x, bomb->ytarget = soul().y;
    // Shorter alarms start the shrinking at frame 50, long before the bomb's removal, so it has
    // time to run past zero if nothing stops it there.
    bomb->alarm[0] = 20, bomb->alarm[1] = 50;
    game.frames(140);  // 90 steps of shrinking from 1.5
    EXPECT_EQ(bomb->image_xscale, 0);
    EXPECT_EQ(bomb->image_yscale, 0);
    // With the burst's fire gone, a hit in the next frame could come from the bomb alone.
    for (auto* f : all<bullet_fire_norm>()) engine::rt().destroy(f);
    EXPECT_FALSE(hit_in_next_frame()) << "not mirrored back into a size that hits";
}

TEST_F(FireTest, TheSmallBombFlashesAndBurstsFourOrSixWays) {
    for (double typo : {0.0, 1.0}) {
        auto* bomb = engine::rt().create<bullet_fire_bomb>(320, 100);
        bomb->typo = typo;
        game.frames(5);
        // Tints keep red in the lowest byte, so 255 is pure red and 0xFFFFFF is no tint at all.
        EXPECT_EQ(bomb->image_blend, 255);
        game.frames(5);
        EXPECT_EQ(bomb->image_blend, 0xFFFFFF);
        game.frames(35);
        EXPECT_EQ(engine::rt().count(bullet_fire_bomb::type_number()), 0);
        auto fire = all<bullet_fire_0>();
        ASSERT_EQ(fire.size(), typo == 1 ? 6u : 4u);
        // The ring starts at 45 degrees and is split evenly: 45 + 360 / 6 = 105 for six, 45 + 360
        // / 4 = 135 for four. The tolerance of 4 leaves room for the turn that gravity has made
        // since launch.
        EXPECT_NEAR(fire[1]->direction(), typo == 1 ? 105 : 135, 4) << "bent a little by its pull";
        EXPECT_EQ(fire[0]->show, 1);
        EXPECT_EQ(fire[0]->depth, DEPTH_TOP);
        if (typo == 1) {
            EXPECT_EQ(fire[0]->gravity_direction, 105) << "pulled toward the next one's way";
        }
        // The fireballs outlive this round, and the next one must find its own burst alone in the
        // list.
        for (auto* f : fire) engine::rt().destroy(f);
    }
}

TEST_F(FireTest, TheHardKingsBombGrowsAndBurstsIntoTwelveRingsOfTwelve) {
    engine::rt().create<bullet_fire_HGB_bomb>(320, 100);
    // 33 × 0.06 = 1.98 is still under the bursting size of 2.
    game.frames(33);
    EXPECT_EQ(engine::rt().count(bullet_fire_HGB_bomb::type_number()), 1);
    game.frames(1);  // 34 × 0.06 ≥ 2
    EXPECT_EQ(engine::rt().count(bullet_fire_HGB_bomb::type_number()), 0);
    EXPECT_EQ(engine::rt().count(bullet_fire_norm::type_number()), 144);
}

TEST_F(FireTest, VolleysAlternateOrangeAndAquaWithTheFourthRepeated) {
    auto* mother = engine::rt().create<bullet_fire_mother1>(320, 200);
    // Two volleys of four are out after nine frames, the second of them within the last four.
    game.frames(5);
    game.frames(4);
    auto fire = all<bullet_fire_0>();
    ASSERT_EQ(fire.size(), 8u);
    // The second volley is the first with its colours swapped; in both, the last shot repeats the
    // third.
    const double codes[] = {1, 2, 1, 1, 2, 1, 2, 2};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(fire[i]->typo, codes[i]) << "shot " << i;
        EXPECT_EQ(fire[i]->image_blend, codes[i] == 1 ? 4235519 : 16776960) << "shot " << i;
    }
    // Index 4 is the first shot of the second volley.
    EXPECT_NEAR(fire[4]->direction(), 15, 1e-9) << "each volley turns by 15";
    EXPECT_NEAR(mother->image_xscale, 0.9, 1e-9) << "growing by 0.1 a frame";
}

TEST_F(FireTest, TheHandsFireballsAllFlyAtTheSoulOneFrameAfterTheWindow) {
    auto* hand = engine::rt().create<bullet_hand_mother>(100, 150);
    // The clock reads 0 in the hand's first frame, so it runs one behind the frames counted here:
    // 71 frames reach clock 70, inside the window of 60 to 100.
    hand->bad1 = 60, hand->bad2 = 100;
    hand->set_hspeed(2);
    game.frames(71);  // clock 70
    EXPECT_EQ(engine::rt().count(bullet_fire_hand::type_number()), 1);
    game.frames(30);  // clock 100
    auto fire = all<bullet_fire_hand>();
    ASSERT_EQ(fire.size(), 3u);
    for (auto* f : fire) EXPECT_EQ(f->speed(), 0);
    EXPECT_GT(fire[2]->x, fire[0]->x) << "a trail along the hand's path";
    // The aims are taken while the fireballs still wait, because in the launch frame they move and
    // the angle from their new places would differ.
    std::vector<double> aims;
    for (auto* f : fire) aims.push_back(attack_math::direction_to(f->x, f->y, soul().x, soul().y));
    game.frames(1);  // clock 101
    for (size_t i = 0; i < fire.size(); ++i) {
        EXPECT_EQ(fire[i]->speed(), 4);
        EXPECT_NEAR(fire[i]->direction(), aims[i], 1e-6) << "aimed from where it waited";
    }
}
