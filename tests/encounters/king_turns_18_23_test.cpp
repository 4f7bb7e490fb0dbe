// The king's turns 18 to 23 in a real fight: the broken box of turn 18 with its pickups, phases
// and traps, and what each turn leaves behind for the next.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assets/asset_ids.h"
#include "attacks/bonewall.h"
#include "attacks/broken_box.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_player_fix.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "attacks/rell_gragen.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_red_pixel.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/turn_18.h"
#include "encounters/king/turn_20.h"
#include "encounters/king/turn_21.h"
#include "encounters/king/turn_22.h"
#include "encounters/king/turn_23.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/room.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

namespace gfx = engine::gfx;

constexpr KingTurnFacts::Box kMenuBox{BOARD_UP, BOARD_DOWN, BOARD_LEFT, BOARD_RIGHT};
constexpr KingTurnFacts::Box kSmallBox{64, 64, 64, 64};

const KingTurnFacts kTurns[] = {
    {.turn = 18,
     .time = -1,
     .box = kSmallBox,
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 我很好奇你会&  怎么修好它。",
                    "{font 0}* I am curious about&  how you fix it."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 19,
     .time = -1,
     .box = kSmallBox,
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* Rell看起来真的累了。", "{font 0}* rell looks really tired."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 20,
     .time = 800,
     .box = kSmallBox,
     .soul = "battle_soul_blue",
     .narration = {{"{font 4}* 他是不是……{sleep 30}在对我们&  手下留情？",
                    "{font 0}* Is he...{sleep 30}going easy&  on us?"}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 21,
     .time = 700,
     .box = {180, 64, 120, 120},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 感觉像是一个转折点。", "{font 0}* Felt like a turning point."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 22,
     .time = 790,
     .box = kSmallBox,
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* Borvak正在准备着什么。",
                    "{font 0}* Borvak is preparing something."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 23,
     .time = 1200,
     .box = kSmallBox,
     .soul = "battle_soul_blue",
     .narration = {{"{font 4}* Borvak要使出……{sleep 30}那一招了。",
                    "{font 0}* Borvak is going to use...{sleep 30}that."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
};

class KingLateTurnsTest : public KingFightTest {
protected:
    void TearDown() override {
        gfx::shader_reset();
        KingFightTest::TearDown();
    }
    // Into turn n with its speech read: the frame its attack starts. The fight's usual rule for
    // HP 0 holds, as the slam trap needs.
    void into_attack(double n) {
        enter_turn(n);
        through_preparation();
        global().fatelx = 0;
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    }
    turn_18& turn18() { return only<turn_18>(); }
    double turn_field(const char* name) {
        engine::Value v;
        EXPECT_TRUE(turn()->get_field(name, v)) << name;
        return v.number();
    }
    // The turn under way, on the kit.
    battle_turn_kit* turn() {
        return dynamic_cast<battle_turn_kit*>(engine::rt().first(battle_turn::type_number()));
    }
    // Frames in which bullets pass through the soul: only the traps and the pickups change its HP.
    void untouchable_frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (battle_soul* soul = Battle_GetSoulInstance()) soul->stinv = 1;
            game.frames(1);
        }
    }
    // The pickup on its way is carried to the heart, which collects it in the next frame.
    void collect_next_pickup() {
        for (int i = 0; i < 1000 && count(bullet_player_fix::type_number()) == 0; ++i)
            untouchable_frames(1);
        ASSERT_EQ(count(bullet_player_fix::type_number()), 1);
        auto& pickup = only<bullet_player_fix>();
        pickup.x = soul().x;
        pickup.y = soul().y;
        pickup.set_speed(0);
        const double before = heart().count;
        for (int i = 0;
             i < 3 && count(battle_soul_red_pixel::type_number()) && heart().count == before; ++i)
            untouchable_frames(1);
    }
    // Frames until turn 18's step of frame t has run (its phases send the counter back, so
    // only forward).
    void through(double t) {
        for (int i = 0; i < 5000 && turn() && turn()->tl1 <= t; ++i) untouchable_frames(1);
    }
    void park_soul(double x, double y) {
        soul().x = x;
        soul().y = y;
    }
    static std::set<engine::InstanceId> all_ids() {
        std::set<engine::InstanceId> ids;
        engine::rt().for_each(engine::kAll, [&](engine::Instance& inst) { ids.insert(inst.id()); });
        return ids;
    }
    static std::vector<const engine::Instance*> made_since(
        const std::set<engine::InstanceId>& before, int object) {
        std::vector<const engine::Instance*> made;
        for (engine::Instance* inst : engine::rt().list(object))
            if (!before.count(inst->id())) made.push_back(inst);
        return made;
    }
    battle_soul_red_pixel& heart() { return only<battle_soul_red_pixel>(); }
    void expect_nothing_left_behind() {
        EXPECT_EQ(gfx::shader_current(), -1);
        EXPECT_EQ(board().alpha_bg, 1);
        EXPECT_EQ(board().enable_frame, 1);
        EXPECT_EQ(board().enable_draw, 1);
        EXPECT_EQ(count(battle_soul_red::type_number()), 1);
        EXPECT_EQ(count(battle_soul_red_pixel::type_number()), 0);
        EXPECT_EQ(count(btbg_board_piece::type_number()), 0);
        EXPECT_EQ(count(bullet_fire_touhou::type_number()), 0);
        EXPECT_EQ(count(bullet_player_fix::type_number()), 0);
        EXPECT_EQ(count(turn_18::type_number()), 0);
    }
};

TEST_F(KingLateTurnsTest, EachTurnSetsUpAndLeavesWhatItsRowSays) {
    for (const KingTurnFacts& row : kTurns) check_turn_facts(row);
}

TEST_F(KingLateTurnsTest, TheSameSeedPlaysTheSameRun) {
    const std::uint64_t first = hash_of_run(18, {18, 19, 20, 21, 22, 23});
    EXPECT_EQ(hash_of_run(18, {18, 19, 20, 21, 22, 23}), first);
    EXPECT_NE(hash_of_run(19, {18, 19, 20, 21, 22, 23}),
              first);  // pickups, set-ups, slams and spears by chance
}

TEST_F(KingLateTurnsTest, Turn18BreaksTheBoxStainsTheWorldAndTurnsTheSoulIntoThePickupHeart) {
    into_attack(18);
    through(55);
    EXPECT_EQ(gfx::shader_current(), shd_bloodworld);
    EXPECT_EQ(count(bullet_swipe::type_number()), 1);
    EXPECT_EQ(board().enable_frame, 1);

    through(92);
    EXPECT_EQ(board().alpha_bg, 0);
    EXPECT_EQ(board().enable_frame, 0);
    EXPECT_EQ(board().enable_draw, 0);
    EXPECT_EQ(count(btbg_board_piece::type_number()), 4);

    through(120);
    EXPECT_EQ(gfx::shader_current(), -1);
    EXPECT_EQ(backdrop().rtx, BACKDROP_MODE_BONES);
    through(150);
    EXPECT_DOUBLE_EQ(backdrop().effecty, -370);
    EXPECT_EQ(turn18().yes, 1);
    EXPECT_EQ(count(battle_soul_red_pixel::type_number()), 1);
    EXPECT_EQ(heart().count, 0);
    EXPECT_EQ(count(bullet_fire_touhou::type_number()), 180);
    // The heart is made before the cut begins, so the cut holds the heart the player steers.
    EXPECT_EQ(count(zy_cutscene::type_number()), 1);
    EXPECT_EQ(heart().moveable, 0);
    // The curve shrinks toward 0.8 of its size over the phase's first 100 frames.
    const double size_at_151 = only<bullet_fire_touhou>().am;
    through(160);
    EXPECT_EQ(count(zy_cutscene::type_number()), 0);
    EXPECT_EQ(heart().moveable, 1);
    through(249);
    EXPECT_LT(only<bullet_fire_touhou>().am, size_at_151);
    EXPECT_NEAR(only<bullet_fire_touhou>().am, 0.8, 0.01);
}

// Three pickups: the first two each bring the next phase of the curve from frame 150 again, and
// the third mends the box and ends the turn.
TEST_F(KingLateTurnsTest, Turn18PickupsRaiseTheCountChangeThePhaseAndEndTheTurn) {
    into_attack(18);
    through(150);
    park_soul(320, 400);
    struct Phase {
        double a, b;
    };
    const Phase phases[] = {{161.85, 26.04}, {162.1, 27.36}, {165.51, 28.99}};
    EXPECT_DOUBLE_EQ(only<bullet_fire_touhou>().a, phases[0].a);
    for (int pickup = 0; pickup < 2; ++pickup) {
        SCOPED_TRACE(pickup);
        through(499);
        EXPECT_EQ(count(bullet_player_fix::type_number()), 0)
            << "the first pickup falls at frame 500";
        game.frames(1);
        ASSERT_EQ(count(bullet_player_fix::type_number()), 1);
        const auto& fix = only<bullet_player_fix>();
        EXPECT_EQ(fix.y, -100 + 2.5) << "made at -100, it has fallen one step";
        EXPECT_GE(fix.x, 100);
        EXPECT_LE(fix.x, 500);
        EXPECT_DOUBLE_EQ(fix.vspeed(), 2.5);
        EXPECT_EQ(fix.image_index, pickup);
        collect_next_pickup();
        EXPECT_EQ(heart().count, 2 * pickup + 1);
        game.frames(1);
        EXPECT_EQ(heart().count, 2 * pickup + 2) << "the phase change counts as well";
        EXPECT_EQ(turn18().tl1, turn_18::kPhaseStart);
        EXPECT_EQ(count(bullet_fire_touhou::type_number()), 180);
        EXPECT_DOUBLE_EQ(only<bullet_fire_touhou>().a, phases[pickup + 1].a);
        EXPECT_DOUBLE_EQ(only<bullet_fire_touhou>().b, phases[pickup + 1].b);
    }
    collect_next_pickup();
    game.frames(1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
    expect_nothing_left_behind();
}

// One pickup in each phase, each at other HP and karma.
TEST_F(KingLateTurnsTest, Turn18PickupHealsFortyUpToHpMaxLessKarma) {
    struct Case {
        double hp, kr, healed;
    } cases[] = {{30, 0, 70}, {70, 0, 92}, {50, 10, 82}};
    into_attack(18);
    through(150);
    park_soul(320, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        through(500);
        Player_SetHp(c.hp);
        global().kr = c.kr;
        collect_next_pickup();
        EXPECT_EQ(Player_GetHp(), c.healed);
        untouchable_frames(1);
    }
}

// Above the box's middle the swipe comes 10 frames after the soul does, and again every 10 frames
// while it stays, with the blood that the turn keeps until it ends.
TEST_F(KingLateTurnsTest, Turn18SwipeTrapHurtsEveryTenFramesAndItsBloodEndsWithTheTurn) {
    into_attack(18);
    through(120);
    Player_SetHp(92);
    park_soul(275, 80);
    untouchable_frames(10);
    EXPECT_EQ(Player_GetHp(), 92);
    untouchable_frames(1);
    EXPECT_EQ(Player_GetHp(), 82);
    EXPECT_EQ(gfx::shader_current(), shd_bloodworld);
    ASSERT_EQ(count(bullet_swipe::type_number()), 1);
    EXPECT_EQ(only<bullet_swipe>().superkill, 1);
    untouchable_frames(10);
    EXPECT_EQ(Player_GetHp(), 72);
    park_soul(320, 400);
    untouchable_frames(30);
    EXPECT_EQ(gfx::shader_current(), shd_bloodworld)
        << "the turn keeps the blood it set after frame 120";
    Battle_EndTurn();
    game.frames(1);
    expect_nothing_left_behind();
}

// Above the box's right side the skeleton slams the soul; 70 frames later two blows of 50 end
// the fight, whatever HP is left.
TEST_F(KingLateTurnsTest, Turn18SlamTrapTurnsTheSoulBlueAndEndsTheFight) {
    into_attack(18);
    through(200);
    park_soul(500, 80);
    untouchable_frames(1);
    EXPECT_EQ(turn18().rell, 1);
    EXPECT_EQ(count(battle_soul_blue::type_number()), 1);
    EXPECT_EQ(only<battle_soul_blue>().dir, 90);
    EXPECT_EQ(count(rell_gragen::type_number()), 1);
    EXPECT_EQ(only<rell_gragen>().dir, 270);
    const double hp = Player_GetHp();
    untouchable_frames(68);
    EXPECT_EQ(Player_GetHp(), hp);
    EXPECT_EQ(count(turn_18::type_number()), 1);
    untouchable_frames(3);
    EXPECT_EQ(engine::rt().room(), engine::RoomRegistry::get().find("room_gameover")->number);
    EXPECT_EQ(gfx::shader_current(), -1);
}

// Turn 19 runs twelve set-ups, then ends by itself, with the skeleton sweating from its start.
TEST_F(KingLateTurnsTest, Turn19EndsAfterTwelveSetUps) {
    into_attack(19);
    EXPECT_EQ(skeleton().sweat, 1);
    std::set<engine::InstanceId> set_ups;
    for (int i = 0; i < 5000 && Battle_GetState() == BATTLE_STATE_TURN; ++i) {
        if (const engine::Instance* set_up = engine::rt().first(rand_0::type_number()))
            set_ups.insert(set_up->id());
        untouchable_frames(1);
    }
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_EQ(set_ups.size(), 12u);
    EXPECT_EQ(count(rand_0::type_number()), 0);
    EXPECT_EQ(count(battle_soul_red::type_number()), 1);
}

// Turns 20 and 23: on every period a slam toward a random side with the skeleton's strike the
// other way, and a polygon of bone walls, 30 bones a side, centred near the box's middle.
TEST_F(KingLateTurnsTest, SlamTurnsSlamTheBlueSoulAndRaiseAPolygonOnEveryPeriod) {
    struct Case {
        int turn;
        double period, side_distance;
    } cases[] = {{20, 70, 45}, {23, 50, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        into_attack(c.turn);
        for (double t : {0.0, c.period}) {
            SCOPED_TRACE(t);
            // The attack's first frame may have run already: nothing stood before it.
            const std::set<engine::InstanceId> before =
                t > 0 ? all_ids() : std::set<engine::InstanceId>{};
            through(t);
            ASSERT_EQ(count(battle_soul_blue::type_number()), 1);
            const auto& soul = only<battle_soul_blue>();
            EXPECT_TRUE(soul.dir == 0 || soul.dir == 90 || soul.dir == 180 || soul.dir == 270)
                << soul.dir;
            ASSERT_GE(count(rell_gragen::type_number()), 1);
            const auto* strike = static_cast<rell_gragen*>(engine::rt().nth(
                rell_gragen::type_number(), count(rell_gragen::type_number()) - 1));
            EXPECT_EQ(strike->level, 4);
            EXPECT_EQ(std::fmod(strike->dir, 360), std::fmod(soul.dir + 180, 360));

            const double edge = turn_field("edge"), cx = turn_field("centerx"),
                         cy = turn_field("centery");
            EXPECT_TRUE(edge >= 3 && edge <= 5) << edge;
            EXPECT_TRUE(cx >= 300 && cx < 340 && cy >= 300 && cy < 340) << cx << ", " << cy;
            EXPECT_EQ(turn_field("length"), c.side_distance);
            EXPECT_EQ(made_since(before, btbg_warning_square::type_number()).size(), edge);
            const auto bones = made_since(before, bullet_bone::type_number());
            ASSERT_EQ(bones.size(), 30 * edge);
            // The sides are one side turned about the centre, so their bones balance on it.
            double sx = 0, sy = 0;
            for (const auto* bone : bones) sx += bone->x, sy += bone->y;
            EXPECT_NEAR(sx / bones.size(), cx, 1e-6);
            EXPECT_NEAR(sy / bones.size(), cy, 1e-6);
        }
        Battle_EndTurn();
        game.frames(1);
        EXPECT_EQ(count(battle_soul_red::type_number()), 1);
        EXPECT_EQ(count(rell_gragen::type_number()), 0);
        EXPECT_EQ(skeleton().states, SKELETON_POSE_NORMAL);
        EXPECT_EQ(skeleton().headoffsetx, 0);
        EXPECT_EQ(skeleton().headoffsety, 0);
        TearDown();
        SetUp();
    }
}

// Turn 21 closes the box by 72 from the sides and from the vertical spear's side, then opens it
// again, whichever side that spear came from.
TEST_F(KingLateTurnsTest, Turn21ClosesTheBoxFromTheVerticalSpearsSide) {
    into_attack(21);
    through(1);
    EXPECT_EQ(count(bullet_zk::type_number()), 1) << "a cannon on the first frame";
    for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        const double period_start = side == 1 ? 240 : 360;
        through(period_start);
        EXPECT_GE(count(bullet_spear::type_number()), 2);
        only<turn_21>().cxk2 = side;
        const double up = board().up, down = board().down, left = board().left;
        through(period_start + 69);
        EXPECT_EQ(board().left, left - 72);
        EXPECT_EQ(board().right, left - 72);
        EXPECT_EQ(board().up, side == 1 ? up - 72 : up);
        EXPECT_EQ(board().down, side == -1 ? down - 72 : down);
        through(period_start + 104);
        EXPECT_EQ(board().left, left);
        EXPECT_EQ(board().up, up);
        EXPECT_EQ(board().down, down);
    }
}

// Turn 22 grows its box eight times, by 160 upward and 80 to each side in all, with a star of two
// more arms each time, and big bombs every 100 frames.
TEST_F(KingLateTurnsTest, Turn22GrowsItsBoxEightTimesWithEverWiderStars) {
    into_attack(22);
    through(0);
    EXPECT_EQ(count(bullet_fire_bigbomb2::type_number()), 1);
    through(20);
    EXPECT_EQ(count(bullet_bone::type_number()), 3 * 2) << "three arms of two bones";
    EXPECT_EQ(only<turn_22>().edge, 5);
    through(775);
    EXPECT_EQ(only<turn_22>().edge, 3 + 2 * 8);
    EXPECT_DOUBLE_EQ(board().up, 64 + 160);
    EXPECT_DOUBLE_EQ(board().left, 64 + 80);
    EXPECT_DOUBLE_EQ(board().right, 64 + 80);
    EXPECT_DOUBLE_EQ(board().down, 64);
    EXPECT_EQ(skeleton().sweat, 2);
}

}  // namespace
