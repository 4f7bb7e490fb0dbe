// The king's first six turns as the fight plays them with a soul that stands still: what each
// sets up and leaves behind, the same seed giving the same run, and the moments of each turn
// that its own rules decide (who speaks, how many sources and flips, the colours that never
// match, the ring's collapse, the squeezed box).
#include <cmath>
#include <set>
#include <vector>

#include "attacks/bonemaze.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_soul_blue.h"
#include "core/camera.h"
#include "encounters/king/turn_1.h"
#include "encounters/king/turn_3.h"
#include "encounters/king/turn_4.h"
#include "encounters/king/turn_5.h"
#include "encounters/king/turn_6.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

constexpr KingTurnFacts::Box kMenuBox{BOARD_UP, BOARD_DOWN, BOARD_LEFT, BOARD_RIGHT};

const KingTurnFacts kTurns[] = {
    {.turn = 1,
     .time = 600,
     .box = {100, 64, 240, 240},
     .soul = "battle_soul_blue",
     .narration =
         {{"{font 4}* 继续攻击，{sleep 20}尽管看起来&  根本打不中他。",
           "{font 0}* Keep attacking,{sleep 20}Though it&  looks no chance of hitting him."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 2,
     .time = 600,
     .box = {64, 64, 200, 200},
     .soul = "battle_soul_red",
     .narration =
         {{"{font 4}* 嘿{speed 8}……{speed 4}我们不是应该&  回去了吗{speed 8}……？{speed 4}我是说{speed 4}………",
           "{font 0}* Hey{speed 8}...{speed 4}Aren't we supposed to&  go back{speed 8}...?{speed 4}I mean{speed 4}......"}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 3,
     .time = -1,
     .box = {50, 60, 150, 135},
     .soul = "battle_soul_red",
     .narration =
         {{"{font 4}* 没有什么能永远隐藏。{sleep 20}&  就像那些记录一样……",
           "{font 0}* Nothing can be hidden forever.{sleep 20}&  Just like those records..."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 4,
     .time = 1220,
     .box = {100, 60, 100, 100},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* {speed 10}……{sleep 20}{speed 4}继续攻击就好。",
                    "{font 0}* {speed 10}......{sleep 20}{speed 4}Just keep attacking."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 5,
     .time = 820,
     .box = {120, 40, 80, 80},
     .soul = "battle_soul_red",
     .narration = std::nullopt,
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 6,
     .time = 900,
     .box = {100, 60, 200, 200},
     .soul = "battle_soul_red",
     .narration =
         {{"{font 4}* 你无视了，拿起了你的刀。{sleep 60}&  什么？{sleep 20}你没有那样做？",
           "{font 0}* You ignored and took your knive.{sleep 60}&  What?{sleep 20}You didn't do that?"}},
     .soul_after = "battle_soul_blue",
     .box_after = kMenuBox},
    // A number with no turn of its own gives the empty turn: no time, the menu's box and text.
    {.turn = 99,
     .time = 0,
     .box = kMenuBox,
     .soul = "battle_soul_red",
     .narration = std::nullopt,
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
};

}  // namespace

class KingTurns1To6Test : public KingFightTest {
protected:
    // Turn n entered, its speech closed: the turn's first frames are next.
    void start_turn(int n) {
        enter_turn(n);
        through_preparation();
    }
    template <class Turn>
    Turn& turn() {
        return only<Turn>();
    }
    // Frames until the turn's counter reads `t`.
    template <class Turn>
    void play_until(double t) {
        for (int i = 0; i < 3000 && turn<Turn>().tl1 < t; ++i) game.frames(1);
        ASSERT_EQ(turn<Turn>().tl1, t);
    }
};

TEST_F(KingTurns1To6Test, EachTurnSetsUpAndLeavesWhatItsRowSays) {
    for (const KingTurnFacts& row : kTurns) check_turn_facts(row);
}

TEST_F(KingTurns1To6Test, TheSameSeedPlaysTheSameRun) {
    const std::uint64_t first = hash_of_run(11, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(hash_of_run(11, {1, 2, 3, 4, 5, 6}), first);
    EXPECT_NE(hash_of_run(12, {1, 2, 3, 4, 5, 6}),
              first);  // the cannons and the maze are drawn at random
}

// After a dodged FIGHT three bubbles follow one another (skeleton, king, skeleton); after any
// other, the skeleton says his two pages in one bubble.
TEST_F(KingTurns1To6Test, Turn1SpeaksByWhetherTheKingDodged) {
    for (const auto& [dodge, bubbles] : {std::pair{1.0, 3}, std::pair{0.0, 1}}) {
        SCOPED_TRACE(dodge);
        enter_king_fight();
        skip_opening();
        king().dodge = dodge;
        fight_into_turn(1);
        int said = 0;
        for (int i = 0; i < 20 && Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; ++i) {
            if (count(battle_dialog_enemy::type_number()) == 1) {
                ++said;
                engine::rt().with<battle_dialog_enemy>(
                    [](battle_dialog_enemy& b) { engine::rt().destroy(&b); });
            }
            game.frames(1);
        }
        EXPECT_EQ(said, bubbles);
    }
}

// Whatever the seed, the two sides show different colours at every slash, and the first two
// are one blue and one orange; thirteen volleys of four cannons come in all.
TEST_F(KingTurns1To6Test, Turn4SidesNeverMatchAndFiftyTwoCannonsCome) {
    for (std::uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        engine::rng().set_seed(seed);
        enter_turn(4);
        const turn_4& t = turn<turn_4>();
        EXPECT_EQ(std::set<double>({t.R[0], t.L[0]}),
                  std::set<double>({BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE}));
        for (size_t i = 0; i < turn_4::kSlashes; ++i) EXPECT_NE(t.R[i], t.L[i]) << "slash " << i;
    }
    through_preparation();
    std::set<engine::InstanceId> cannons;
    while (Battle_GetState() == BATTLE_STATE_TURN) {
        engine::rt().with<bullet_zk>([&](bullet_zk& z) { cannons.insert(z.id()); });
        game.frames(1);
    }
    EXPECT_EQ(cannons.size(), 52u);
}

// Ended while the screen is dark (as the debug key can end it), the turn still brings the light
// back and lets the soul go.
TEST_F(KingTurns1To6Test, Turn3EndedInTheDarkLeavesNoDarkness) {
    start_turn(3);
    play_until<turn_3>(125);
    ASSERT_EQ(the_fader()->alpha, 1);
    Battle_EndTurn();
    game.frames(1);
    EXPECT_EQ(the_fader()->alpha, 0);
    EXPECT_EQ(soul().stinv, 0);
    EXPECT_EQ(soul().moveable, 1);
}

// The first pulsing bone is made 7 units long, the second at the default 1, before their `len`
// takes over in their first step.
TEST_F(KingTurns1To6Test, Turn6MakesItsFirstPulsingBoneSevenUnitsLong) {
    enter_turn(6);
    global().fatelx = 1;
    for (int i = 0; i < 2000 && engine::rt().count(bullet_bone::type_number()) == 0; ++i) {
        engine::rt().with<battle_dialog_enemy>(
            [](battle_dialog_enemy& b) { engine::rt().destroy(&b); });
        game.frames(1);
    }
    std::vector<double> made;
    engine::rt().with<bullet_bone>([&](bullet_bone& b) { made.push_back(b.image_yscale); });
    EXPECT_EQ(made, (std::vector<double>{7, 1}));
    game.frames(1);
    engine::rt().with<bullet_bone>(
        [](bullet_bone& b) { EXPECT_NEAR(b.image_yscale, b.len, b.len * 0.3); });
}

// The box sways 15 px about its centre all turn long.
TEST_F(KingTurns1To6Test, Turn6TheBoxSwaysAboutItsCentre) {
    start_turn(6);
    double lowest = BOARD_Y, highest = BOARD_Y;
    while (Battle_GetState() == BATTLE_STATE_TURN) {
        game.frames(1);
        lowest = std::min(lowest, board().y);
        highest = std::max(highest, board().y);
    }
    EXPECT_NEAR(highest, BOARD_Y + 15, 0.1);
    EXPECT_NEAR(lowest, BOARD_Y - 15, 0.1);
}
