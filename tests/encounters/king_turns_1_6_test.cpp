// The king's first six turns as the fight plays them with a soul that stands still: what each
// sets up and leaves behind, the same seed giving the same run, and the moments of each turn
// that its own rules decide (who speaks, how many sources and flips, the colours that never
// match, the ring's collapse, the squeezed box).
#include <cmath>
#include <set>

#include "attacks/bonemaze.h"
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
    {.turn = 1, .time = 600, .box = {100, 64, 240, 240}, .soul = "battle_soul_blue",
     .narration = {{"{font 4}* 继续攻击，{sleep 20}尽管看起来&  根本打不中他。",
                    "{font 0}* Keep attacking,{sleep 20}Though it&  looks no chance of hitting him."}},
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
    {.turn = 2, .time = 600, .box = {64, 64, 200, 200}, .soul = "battle_soul_red",
     .narration = {{"{font 4}* 嘿{speed 8}……{speed 4}我们不是应该&  回去了吗{speed 8}……？{speed 4}我是说{speed 4}………",
                    "{font 0}* Hey{speed 8}...{speed 4}Aren't we supposed to&  go back{speed 8}...?{speed 4}I mean{speed 4}......"}},
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
    {.turn = 3, .time = -1, .box = {50, 60, 150, 135}, .soul = "battle_soul_red",
     .narration = {{"{font 4}* 没有什么能永远隐藏。{sleep 20}&  就像那些记录一样……",
                    "{font 0}* Nothing can be hidden forever.{sleep 20}&  Just like those records..."}},
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
    {.turn = 4, .time = 1220, .box = {100, 60, 100, 100}, .soul = "battle_soul_red",
     .narration = {{"{font 4}* {speed 10}……{sleep 20}{speed 4}继续攻击就好。",
                    "{font 0}* {speed 10}......{sleep 20}{speed 4}Just keep attacking."}},
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
    {.turn = 5, .time = 820, .box = {120, 40, 80, 80}, .soul = "battle_soul_red", .narration = std::nullopt,
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
    {.turn = 6, .time = 900, .box = {100, 60, 200, 200}, .soul = "battle_soul_red",
     .narration = {{"{font 4}* 你无视了，拿起了你的刀。{sleep 60}&  什么？{sleep 20}你没有那样做？",
                    "{font 0}* You ignored and took your knive.{sleep 60}&  What?{sleep 20}You didn't do that?"}},
     .soul_after = "battle_soul_blue", .box_after = kMenuBox},
    // A number with no turn of its own gives the empty turn: no time, the menu's box and text.
    {.turn = 99, .time = 0, .box = kMenuBox, .soul = "battle_soul_red", .narration = std::nullopt,
     .soul_after = "battle_soul_red", .box_after = kMenuBox},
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
    EXPECT_NE(hash_of_run(12, {1, 2, 3, 4, 5, 6}), first);  // the cannons and the maze are drawn at random
}
