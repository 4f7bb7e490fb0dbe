/*
 * Joins two independent attacks: bones that cross the box every 70 frames, and a 120-frame spear
 * cycle. In that cycle spear_above_soul notes the floor bone nearest the soul in centeri, strike
 * adds sound and shake, and wave raises floor bones outward from centeri. The floor bones are made
 * once in on_create and their ids kept from left to right, so a position in that list stands for a
 * place on the floor.
 */
#include "encounters/king/turn_9.h"

#include <cmath>

#include "attacks/bullet_bone.h"
#include "attacks/bullet_spear.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_9, 2109);

namespace {

using turn_tools::each;

// Bone i stands at 95 + 15 * i, so the thirty bones run from 95 to 530 and bone 15 is at 320.
constexpr double kFloorX = 95, kFloorStep = 15, kFloorY = 400;
// kSpearEvery has to stay a multiple of kWaveEvery, or the wave's reach would no longer be a whole
// number of bones.
constexpr double kSpearEvery = 120, kStrikeAt = 30, kWaveFrom = 33, kWaveEvery = 3;

const TurnLine kPromise[] = {
    {kTurnSkeleton,
     {"{qface 3}还记得我给你的&建议吗？{pause}{clear}"
      "{qface 7}要懂得&什么时候放弃。{pause}{clear}"
      "{qface 6}我一直在想，&那一天什么时候会来。{pause}{clear}"
      "{qface 2}就是今天了。{pause}{clear}"
      "{qface 8}{font 6}{speed 10}{voice -1}{dia_scale 80 60 60 40}我保证。{pause}{qface 2}{end}",
      "{qface 3}remember the advice&i gave you?{pause}{clear}"
      "{qface 7}learn when&to quit.{pause}{clear}"
      "{qface 6}i kept wondering&when that day&would come.{pause}{clear}"
      "{qface 2}that day is today.{pause}{clear}"
      "{qface 8}{font 2}{speed 10}{voice -1}{dia_scale 80 60 60 40}I promise.{pause}{qface 2}{end}"}},
};

// One bone hanging from the top edge crosses from the right, a short one on the floor from the
// left.
void crossing_bones(turn_9&) {
    // Heights are the bones' middles, at 6 px a unit: 14 units around 292 span 250 to 334, and 3
    // units around 375 span 366 to 384. They are fixed numbers that match the box's 70 up and 64
    // down, so a new box size needs new heights.
    turn_tools::bone(630, 292, 14, 180, 1.5);
    turn_tools::bone(10, 375, 3, 0, 1.5);
}

// A spear above the soul: it drops to just above the box, waits, and plunges through it.
void spear_above_soul(turn_9& turn) {
    battle_soul* soul = Battle_GetSoulInstance();
    // Without a soul no spear is made and centeri keeps its last value.
    if (!soul) return;
    auto* s = engine::rt().create_at_depth<bullet_spear>(soul->x, -60, DEPTH_BULLET);
    s->image_angle = 270;
    s->image_xscale = s->image_yscale = 2;
    // The spear keeps the x it was made with, so the soul has these 30 frames and the later wait
    // to step aside.
    Anim_Tween(*s, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, -60, 180, 10, 30);
    Anim_Tween(*s, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 240, 740, 30, 50);
    // Cuts toward the middle: a soul at 350 gives bone 17, which stands at 350, and one at 300
    // gives bone 14, at 305. Near the box's sides the result can be -1 or 31, which raise()
    // tolerates.
    turn.centeri = std::trunc((soul->x - 320) / kFloorStep) + 15;
}

void strike(turn_9&) {
    battle_util::play_sound("Spear");
    Camera_Shake(0, 4, 0, 2);
}

// The floor bone's rise to `height` units and its fall after 20 frames.
void raise(const turn_9& turn, double index, double height, double rise_frames) {
    // The wave regularly runs past the ends: from bone 15, a reach of 16 would ask for bone -1.
    if (index < 0 || index >= turn_9::kFloorBones) return;
    engine::Instance* b = engine::rt().find_id(turn.bone[static_cast<size_t>(index)]);
    if (!b) return;
    Anim_Tween(*b, "image_yscale", ANIM_TWEEN_BOUNCE, ANIM_EASE_OUT, 0, height, rise_frames);
    Anim_Tween(*b, "image_yscale", ANIM_TWEEN_BOUNCE, ANIM_EASE_IN, height, 0, 20, 20);
}

// Every third frame after the strike the wave reaches one bone further each way, lower each time.
void wave(turn_9& turn) {
    const double phase = std::fmod(turn.tl1, kSpearEvery);
    // The row keeps firing through the start of the next cycle, and these frames are skipped until
    // that cycle's own strike is over.
    if (phase < kWaveFrom) return;
    // Phase 33 gives reach 1 and height 19, phase 36 gives 2 and 18, and phase 87 gives 19 and 1.
    // At 90 the height is 0 and the wave ends.
    const double reach = phase / kWaveEvery - 10, height = 30 - phase / kWaveEvery;
    if (height <= 0) return;
    raise(turn, turn.centeri - reach, height, 20);
    raise(turn, turn.centeri + reach, height, 30);
}

void set_moving(double moving) {
    each<enemy_Borvak>([moving](enemy_Borvak& k) { k.moving = moving; });
    each<enemy_Rell>([moving](enemy_Rell& r) { r.moving = moving; });
}

using Row = TurnRow<turn_9>;
const TurnSetUp kSetUp{
    .time = 1100,
    .box = {.up = 70, .down = 64, .left = 240, .right = 240},
    .soul = battle_soul_blue::type_number,
    .narration = TurnText{"{font 4}* 可怕的东西要来了。", "{font 0}* Something terrible coming."},
    .counts_from_one = true,
};
const Row kRows[] = {
    Row::every(70, 70, 699, crossing_bones),
    Row::every(kSpearEvery, kSpearEvery, spear_above_soul),
    Row::every(kSpearEvery, kSpearEvery + kStrikeAt, strike),
    Row::every(kWaveEvery, kSpearEvery + kWaveFrom, wave),
};

}  // namespace

turn_9::turn_9() : battle_turn_kit(kSetUp, kRows) {}

// The floor waits below the box's bottom edge, too short to reach into it.
void turn_9::on_create() {
    battle_turn_kit::on_create();
    // raise() checks an index against kFloorBones and not against the list's size, so the list
    // must always have that length.
    bone.assign(kFloorBones, engine::kNoInstance);
    for (int i = 0; i < kFloorBones; ++i)
        bone[static_cast<size_t>(i)] =
            turn_tools::id_of(*turn_tools::bone(kFloorX + kFloorStep * i, kFloorY, 1));
}

void turn_9::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) {
        turn_tools::set_skeleton_face(2);
        set_moving(1);
        Battle_SetSoul(battle_soul_blue::type_number());
    }
    // Undoes the blue soul, so the turn doesn't leave it behind for what follows.
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kPromise);
}
