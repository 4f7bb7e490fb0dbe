/*
 * Runs a long timeline in which the phases overlap, because objects made early carry tweens that
 * fire much later. Rows create bones, fires, hands and the platform; only the platform's id is
 * kept on the turn, and later rows steer it through that id. The other groups are reached by type,
 * so a row such as open_ring or turn_bones acts on whatever instances exist in that frame. The
 * soul turns red at 1000, the great hand stops at 1020, and the bone floor made at 240 is timed to
 * move in that same frame.
 */
#include "encounters/king/turn_8.h"

#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_hand.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "battle/zy_board.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_8, 2108);

namespace {

using turn_tools::each;

// The box's upward size during the attack; on_user grows it to this from the 50 given in kSetUp.
constexpr double kGrownUp = 200;
constexpr double kRowBoneUnits = 3.5, kRowBoneSpeed = 1.5;
constexpr double kFloorUnits = 12, kFloorRise = 40, kFloorFall = 260;

// The king's ellipsis is typed slower than his lines, in the dialogue font.
constexpr TurnSpeaker kKingPausing{420, 100, BUBBLE_TEMPLATE_RIGHT, 3, 4, 2, 6, 5};

const TurnLine kPushedBack[] = {
    {kTurnSkeleton,
     {"{qface 7}就算是这么苛刻的&条件……{pause}{clear}"
      "{qface 6}也曾经有人&达成过一次。{pause}{clear}"
      "{qface 5}只有一次。",
      "{qface 7}even a condition&as harsh as that...{pause}{clear}"
      "{qface 6}was met once,&believe it or not.{pause}{clear}"
      "{qface 5}just once."}},
    {kKingPausing, {"……", "..."}},
    {kTurnSkeleton,
     {"{speed 6}{qface 3}……{pause}{clear}"
      "{speed 3}{qface 2}我们不想伤害你，&只想把你推回去。{pause}{clear}"
      "{qface 6}推回你来的地方。{pause}{clear}"
      "{qface 7}如果你在另一条&时间线遇到我……{pause}{clear}"
      "{qface 5}替我向那边的&骷髅问声好。",
      "{speed 4}{qface 3}...{pause}{clear}"
      "{speed 2}{qface 2}we don't want to hurt&you. we just want to&push you back.{pause}{clear}"
      "{qface 6}back to where&you came from.{pause}{clear}"
      "{qface 7}and if you meet me&in another timeline...{pause}{clear}"
      "{qface 5}say hi to that&skeleton for me."}},
};

// Gives null when the platform is gone or was never made, and set_platform then does nothing.
zy_board* platform(const turn_8& turn) {
    return dynamic_cast<zy_board*>(engine::rt().find_id(turn.ins1));
}
// sped drives the platform sideways and spey up or down, with negative values going up: it rises
// at -0.5 and later sinks at 0.5.
void set_platform(const turn_8& turn, double sped, double spey) {
    if (zy_board* p = platform(turn)) {
        p->sped = sped;
        p->spey = spey;
    }
}

// The platform starts low and rises; four fires circle it and then home on the soul.
void platform_and_ring(turn_8& turn) {
    auto* p = engine::rt().create_at_depth<zy_board>(240, 480, DEPTH_BOARD - 1);
    p->spey = -0.5;
    turn.ins1 = turn_tools::id_of(*p);
    // A quarter turn apart, so the four fires are spread evenly around the circle.
    for (double dir : {0, 90, 180, 270}) {
        auto* f = engine::rt().create<bullet_fire_around>(-40, 320);
        f->dir = dir;
        f->len = 60;
        f->xs = f->ys = 0;
    }
}

// Two files of flat bones drift across the box, one from each side.
void side_bones(turn_8&) {
    // The left file sits at heights 135, 205, 275 and 345 and the right one at 170, 240, 310 and
    // 380, so each bone passes midway between two of the other side. The 2.5 px steps start every
    // lower bone a little further out, which slants the files.
    for (int k = 0; k < 4; ++k) {
        turn_tools::bone(80 - 2.5 * k, 135 + 70 * k, kRowBoneUnits, 0, kRowBoneSpeed, 90);
        turn_tools::bone(580 + 2.5 * k, 170 + 70 * k, kRowBoneUnits, 180, kRowBoneSpeed, 90);
    }
}

// Two files of upright bones, one rising from below and one falling from above.
void rising_and_falling_bones(turn_8&) {
    // The same pattern turned upright: columns at 200 to 410 rise and columns at 235 to 445 fall,
    // 35 px apart.
    for (int k = 0; k < 4; ++k) {
        turn_tools::bone(200 + 70 * k, 400 + 2.5 * k, kRowBoneUnits, 90, kRowBoneSpeed);
        turn_tools::bone(235 + 70 * k, 100 - 2.5 * k, kRowBoneUnits, -90, kRowBoneSpeed);
    }
}

// A floor grows out of the bottom edge, waits, lifts a little and drops away.
void bone_floor(turn_8&) {
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    const double width = box.right - box.left;
    // Twenty-two bones, each a twentieth of the box's width from the next. With 150 px on either
    // side that is 15 px, running from one step outside the left edge to exactly the right edge.
    for (int i = -1; i <= 20; ++i) {
        bullet_bone* b = turn_tools::bone(box.left + 0.05 * i * width, box.bottom, 0);
        Anim_Tween(*b, "image_yscale", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 0, kFloorUnits, 30);
        // The delay counts from the row at 240, so the lift starts at 1020, together with slam,
        // and the fall follows at 1050. Moving either row means changing these delays too.
        Anim_Tween(*b, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, box.bottom, box.bottom - kFloorRise,
                   30, 780);
        Anim_Tween(*b, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, box.bottom - kFloorRise,
                   box.bottom + kFloorFall, 60, 810);
    }
    battle_util::play_sound("snd_throw");
}

// A hand rising from below the screen, dropping fireballs in a window that opens later each time.
void hand_mother(turn_8& turn, double x) {
    // Nothing at 600, 5 at 650 and 20 at 800, so the window moves from 100-150 to 120-170 and
    // stays 50 long.
    const double later = (turn.tl1 - 600) / 10;
    auto* h = engine::rt().create_at_depth<bullet_hand_mother>(x, 640, DEPTH_TOP);
    h->set_direction(90);
    h->set_speed(3);
    h->sped = 8;
    h->bad1 = 100 + later;
    h->bad2 = 150 + later;
}

void open_ring(turn_8&) {
    // Added in every frame from 651 on: the 50 frames up to 700 widen the ring by 150 px.
    each<bullet_fire_around>([](bullet_fire_around& f) { f.len += 3; });
}

void red_soul_and_hand(turn_8&) {
    battle_util::play_sound("snd_change");
    Battle_SetSoul(battle_soul_red::type_number());
    auto* h = engine::rt().create_at_depth<bullet_hand>(640, 240, DEPTH_TOP);
    h->set_direction(180);
    // Twenty frames at 8 px bring the hand about 160 px in before slam stops it.
    h->set_speed(8);
    h->image_xscale = h->image_yscale = 1.5;
}

void slam(turn_8&) {
    each<bullet_hand>([](bullet_hand& h) { h.set_speed(0); });
    battle_util::play_sound("snd_collision");
    Camera_Shake(10, 10, 8, 8, 2, 2);
}

void turn_bones(turn_8&) {
    // Only the drawn angle changes here, not the direction of travel. At 2 degrees a frame a full
    // turn takes 180 frames, and the floor's bones turn as well.
    each<bullet_bone>([](bullet_bone& b) { b.image_angle += 2; });
}

using Row = TurnRow<turn_8>;
const TurnSetUp kSetUp{
    .time = 1300,
    .box = {.up = 50, .down = 64, .left = 150, .right = 150},
    .narration = TurnText{"{font 4}* 突如其来的压力&让你喘不过气。",
                          "{font 0}* Sudden pressure made you&out of breath."},
    .counts_from_one = true,
};
// The end of a range needn't be a multiple: side_bones stops at 399 and so runs last at 360,
// before the upright files take over at 440.
const Row kRows[] = {
    Row::at(1, platform_and_ring),
    Row::every(40, 40, 399, side_bones),
    Row::every(40, 440, rising_and_falling_bones),
    Row::at(240, bone_floor),
    Row::at(500, [](turn_8& t) { set_platform(t, 0.5, 0); }),
    Row::every(100, 600, 800, [](turn_8& t) { hand_mother(t, 500); }),
    Row::every(100, 650, 750, [](turn_8& t) { hand_mother(t, 100); }),
    Row::every(1, 651, open_ring),
    Row::at(800, [](turn_8& t) { set_platform(t, 0, 0.5); }),
    Row::at(1000, red_soul_and_hand),
    Row::at(1020, slam),
    Row::every(1, 1021, turn_bones),
};

}  // namespace

turn_8::turn_8() : battle_turn_kit(kSetUp, kRows) {}

void turn_8::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) {
        turn_tools::set_skeleton_face(2);
        // Starts from the same value the set-up gives the box, so its top edge doesn't jump.
        if (battle_board* board = Battle_GetBoard())
            Anim_Tween(*board, "up", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, kSetUp.box.up, kGrownUp,
                       20);
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kPushedBack);
}
