/*
 * A fire emitter is placed at step 1 and moved on every step from 2, while pairs of cannons come
 * every 90 steps. The emitter's id and its place on the line are kept in the turn's fields between
 * steps. The start event sets both enemies moving and stretches the box, so the emitter's swing
 * comes to lie mostly inside it.
 */
#include "encounters/king/turn_2.h"

#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_red.h"
#include "core/anim.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_2, 2102);

namespace {

using Row = TurnRow<turn_2>;

// The emitter swings up to this far either side of a point 180 px above the box's centre.
constexpr double kSwing = 150, kSwingAbove = 180;

// The soul's type is given as the function itself, not its result, so the number is not fetched
// while this constant is being built.
const TurnSetUp kSetUp{
    .time = 600,
    .box = {.up = 64, .down = 64, .left = 200, .right = 200},
    .soul = battle_soul_red::type_number,
    .narration =
        TurnText{
            "{font 4}* 嘿{speed 8}……{speed 4}我们不是应该&  回去了吗{speed 8}……？{speed 4}我是说{speed 4}………",
            "{font 0}* Hey{speed 8}...{speed 4}Aren't we supposed to&  go back{speed 8}...?{speed 4}I mean{speed 4}......"},
};

void place_emitter(turn_2& turn) {
    auto* emitter = attack::spawn<bullet_fire_mother1>(200, 240, DEPTH_BULLET);
    emitter->time = 0;
    // An id is kept rather than a pointer, so an emitter that has since gone is found as null and
    // skipped.
    turn.c1 = turn_tools::id_of(*emitter);
}

// Along its line first, then the line moves on: the emitter is a step behind its line.
void swing_emitter(turn_2& turn) {
    if (engine::Instance* emitter = engine::rt().find_id(turn.c1)) {
        emitter->x = 320 + attack_math::along_x(turn.len1, turn.dir1);
        emitter->y =
            Battle_GetBoard()->y - kSwingAbove + attack_math::along_y(turn.len1, turn.dir1);
    }
    // The sine takes radians, so a full swing lasts about 188 steps and first reaches 150 px near
    // step 47. The line turns half a degree a step, 90 degrees in 180 steps. At step 2 both values
    // are still 0, so the emitter jumps from its starting place to the line's centre.
    turn.len1 = kSwing * std::sin(turn.tl1 / 30);
    turn.dir1 += 0.5;
}

void two_corner_cannons(turn_2&) {
    for (int i = 0; i < 2; ++i) turn_tools::corner_cannon(20, 0.7);
}

// Cannons come at 90, 180 and on to 540: six pairs within the 600 steps.
const Row kRows[] = {
    Row::at(1, place_emitter),
    Row::every(1, 2, swing_emitter),
    Row::every(90, 90, two_corner_cannons),
};

// The skeleton's news: an anomaly, and what he thinks of reports.
const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{speed 2}{qface 7}我收到报告，&时空连续体中&出现了巨大的&异常。{pause}{clear}"
      "{qface 2}{voice -1}{speed 1}（报告什么时候&给我带来过&好消息呢……）{pause}{clear}"
      "{voice 4}{speed 2}{qface 3}你应该记得它们&叫什么——{speed 5}&“时间线”。{sleep 60}{pause}{clear}"
      "{speed 2}{qface 2}不过那些已经&不再让我感兴趣&了。{pause}{clear}"
      "{qface 7}重要的是，我&发现了一样东西，{qface 8}&让我寒到了骨子里。",
      "{speed 2}{qface 7}i have had reports&of a massive&anomaly in the&space-time continuum.{pause}{clear}"
      "{qface 2}{voice -1}{speed 1}(when did reports&ever bring me good&news...){pause}{clear}"
      "{voice 4}{speed 3}{qface 3}you should remember&what they are called:&timelines.{sleep 60}{pause}{clear}"
      "{qface 2}they no longer&interest me.{pause}{clear}"
      "{qface 7}what matters is that&i found something{qface 8}&that chills me to&the bone."}},
};

}  // namespace

turn_2::turn_2() : battle_turn_kit(kSetUp, kRows) {}

void turn_2::on_user(int event) {
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        speak(kSpeech);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        // The comma keeps both assignments under the one null check.
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>())
            skeleton->heads = 2, skeleton->moving = 1;
        if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) king->moving = 1;
        // The box opens upward, to y 20.
        Anim_Tween(*Battle_GetBoard(), "up", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 80, 300, 10);
    }
}
