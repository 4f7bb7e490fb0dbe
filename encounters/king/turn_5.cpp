/*
 * Surrounds the box with a ring of twenty bones and steers it by changing the fields of all bones
 * of that type from the timeline. The shrinking rows have no end, so each later one adds to those
 * before it: slow from 21, faster from 661, collapsing from 721. Fire from the top is independent
 * of the ring and stops before the ring speeds up. The event handler places the box, gives the
 * speech and moves the backdrop on at the end of the turn.
 */
#include "encounters/king/turn_5.h"

#include <cmath>

#include "attacks/attack_util.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/king_defs.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_5, 2105);

namespace {

using Row = TurnRow<turn_5>;

constexpr int kRingBones = 20;
constexpr double kRingRadius = 150, kRingAbove = 40, kRingBoneLength = 16;
constexpr double kBob = 40, kBoxStart = 240;

const TurnSetUp kSetUp{
    .time = 820,
    .box = {.up = 120, .down = 40, .left = 80, .right = 80},
    .soul = battle_soul_red::type_number,
    .counts_from_one = true,
};

// Takes a plain function pointer, so it accepts lambdas without captures. shrink_and_bob needs the
// box inside its lambda and therefore calls with() itself.
void for_each_ring_bone(void (*fn)(bullet_bone_circle&)) {
    engine::rt().with<bullet_bone_circle>(fn);
}

void ring(turn_5&) {
    const battle_board& b = *Battle_GetBoard();
    for (int i = 0; i < kRingBones; ++i) {
        auto* bone =
            engine::rt().create_at_depth<bullet_bone_circle>(b.x, b.y - kRingAbove, DEPTH_BULLET);
        // The bones stand 18 degrees apart. The 360.0 keeps the division in floating point, so
        // another number of bones would not be rounded to whole degrees.
        bone->dir = i * 360.0 / kRingBones;
        bone->len = kRingRadius;
        bone->xs = b.x;
        bone->ys = b.y - kRingAbove;
        bone->image_yscale = kRingBoneLength;
    }
}

// The ring keeps its centre above the box's, which bobs with a period of about 188 frames.
void shrink_and_bob(turn_5& turn) {
    battle_board& b = *Battle_GetBoard();
    // The ring takes its centre before the box is moved below, so it follows the bobbing one frame
    // behind.
    engine::rt().with<bullet_bone_circle>([&](bullet_bone_circle& bone) {
        // By these rows alone, 640 frames at 0.08 bring the radius from 150 to 98.8 by frame 660.
        bone.len -= 0.08;
        bone.xs = b.x;
        bone.ys = b.y - kRingAbove;
    });
    // The phase is counted from frame 20, so the first step at 21 shifts the box by only about 1.3
    // from BOARD_Y and it doesn't jump.
    b.y = BOARD_Y + kBob * std::sin((turn.tl1 - 20) / 30);
}

void shrink_faster(turn_5&) {
    // On top of the 0.08 this makes 0.48 a frame, which takes the radius from 98.8 to 70 over the
    // 60 frames up to 720.
    for_each_ring_bone([](bullet_bone_circle& bone) { bone.len -= 0.4; });
}

// From now on the ring hurts only a soul that moves.
void turn_aqua(turn_5&) {
    for_each_ring_bone([](bullet_bone_circle& bone) {
        // The type is what changes how the bones hurt; the tint just shows it, so the two have to
        // be set together.
        bone._type = BULLET_TYPE_BLUE;
        bone.image_blend = BONE_TINT_AQUA;
    });
    battle_util::play_sound("snd_change");
}

// Through the centre and out on the other side.
void collapse(turn_5&) {
    // Together with the other two rows this is 2.98 a frame. From 70 the radius passes zero after
    // about 24 frames, and negative values carry the bones out on the opposite side.
    for_each_ring_bone([](bullet_bone_circle& bone) { bone.len -= 2.5; });
}

void fire_across_the_top(turn_5&) {
    attack::spawn<bullet_fire_mother3>(0, static_cast<double>(engine::rng().irandom_range(24, 30)),
                                       DEPTH_BOARD - 1);
}

const Row kRows[] = {
    Row::at(20, ring),
    Row::every(1, 21, shrink_and_bob),
    Row::every(1, 661, shrink_faster),
    Row::at(720, turn_aqua),
    Row::every(1, 721, collapse),
    Row::every(120, 120, 480, fire_across_the_top),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 6}可这个猜想有一件&事解释不了。{pause}{clear}"
      "有这样的力量，&你为什么只用过&一次？{pause}{clear}"
      "{qface 7}于是就有了&“二阶猜想”。{pause}{clear}"
      "……{pause}{clear}"
      "{qface 3}我忘了。&柏瓦克，我们当时&提出了哪些可能？",
      "{qface 6}but the conjecture&leaves one thing&unexplained.{pause}{clear}"
      "with such a power,&why have you used&it only once?{pause}{clear}"
      "{qface 7}and so: the&second-order&conjecture.{pause}{clear}"
      "...{pause}{clear}"
      "{qface 3}i forgot. borvak,&what possibilities&did we put forward?"}},
    {kTurnKing, {"……", "..."}},
    {kTurnSkeleton,
     {"{qface 3}这次可不是&陈词滥调。", "{qface 3}this time it is&not a platitude."}},
    {kTurnKing,
     {"二阶猜想：&使用这种力量的&条件非常苛刻。",
      "{speed 3}the second-order&conjecture: the&conditions for using&this power are&very harsh."}},
};

}  // namespace

turn_5::turn_5() : battle_turn_kit(kSetUp, kRows) {}

void turn_5::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // The backdrop may be absent, and then there is nothing to change.
        if (effect_borvak* backdrop = turn_tools::first<effect_borvak>()) {
            Anim_Tween(*backdrop, "effecty", ANIM_TWEEN_QUAD, ANIM_EASE_INOUT, 0, 200, 30);
            backdrop->rtx = BACKDROP_MODE_BONES;
        }
    }
    // The box comes down to its centre from higher up, as the turn info is applied.
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) Battle_GetBoard()->y = kBoxStart;
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        speak(kSpeech);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->heads = 2;
    }
}
