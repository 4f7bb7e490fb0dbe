#include "encounters/king/turn_7.h"

#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_spear.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_7, 2107);

namespace {

using turn_tools::each;

constexpr double kGateSpeed = 4;
constexpr double kGateUnits = 17;  // both rows together: 102 of the box's 128 px
constexpr double kShiftAfter = 60, kShiftFrames = 10;
constexpr double kSpearStart = -150, kSpearEnd = 800, kSpearAfter = 80, kSpearFrames = 35;

const TurnLine kLeastLikely[] = {
    {kTurnSkeleton,
     {"{qface 3}你知道对你来说，&最不可能的事&是什么吗？{pause}{clear}"
      "{qface 2}是和我们&和平共处。{pause}{clear}"
      "{qface 7}那的可能性，&大概就像……{pause}{clear}"
      "{speed 1}一只老鼠走进酒吧，&踩到洒了的酒，{clear}"
      "{speed 1}撞倒一盏油灯，&油灯滚出了门，{clear}"
      "{speed 1}被马车一撞……{speed 3}{qface 5}&然后远方的国王&被刺中了。",
      "{qface 3}you know what the&least likely thing&for you is?{pause}{clear}"
      "{qface 2}living in peace&with us.{pause}{clear}"
      "{qface 7}the chance of that&is about like...{pause}{clear}"
      "{speed 1}a mouse walks into&a bar, slips on a&spilled drink,{clear}"
      "{speed 1}knocks over a lamp,&the lamp rolls out&the door,{clear}"
      "{speed 1}a cart runs it over&and sparks fly...{pause}{clear}"
      "{speed 2}{qface 5}...and far away,&the king gets&stabbed. about that."}},
};

// The top row's length: a short or a long top row, at equal odds.
double top_row_length() {
    engine::Random& rng = engine::rng();
    return rng.irandom(1) == 0 ? rng.random_range(5, 7) : rng.random_range(11, 13);
}

// One bone of a row sliding in from the side, its end on the edge; when the gap moves it
// grows or shrinks to the other row's length and keeps that end where it was.
void gate_bone(double x, double edge, double toward_centre, double units, double other_units,
               bool shifts) {
    const double y = edge + toward_centre * BONE_UNIT_PX / 2 * units;
    bullet_bone* b = turn_tools::bone(x, y, units, x == 0 ? 0 : 180, kGateSpeed);
    if (!shifts) return;
    const double y_after = edge + toward_centre * BONE_UNIT_PX / 2 * other_units;
    Anim_Tween(*b, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, units, other_units, kShiftFrames,
               kShiftAfter);
    Anim_Tween(*b, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, y, y_after, kShiftFrames, kShiftAfter);
}

void gate(turn_7& turn) {
    turn.ran = engine::rng().irandom(1) + 1;
    const bool shifts = turn.ran == 1;
    const double top_units = top_row_length(), bottom_units = kGateUnits - top_units;
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    for (double x : {0.0, 640.0}) {
        gate_bone(x, box.top, +1, top_units, bottom_units, shifts);
        gate_bone(x, box.bottom, -1, bottom_units, top_units, shifts);
    }
    // Along the gap's lower edge as the gate comes in.
    const double spear_y = box.bottom - BONE_UNIT_PX * bottom_units;
    auto* spear = engine::rt().create_at_depth<bullet_spear>(kSpearStart, spear_y, DEPTH_TOP);
    spear->show = 1;
    spear->image_yscale = 0.8;
    spear->_type = turn.ran - 1;
    Anim_Tween(*spear, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, kSpearStart, kSpearEnd, kSpearFrames,
               kSpearAfter);
    turn.alarm[0] = kShiftAfter;
}

// The eye previews the spear's colour, hopping left and right of the king's head.
void eye(turn_7& turn) {
    auto* e = engine::rt().create<btbg_flasheye>(255 + turn.xs, 50);
    e->image_xscale = e->image_yscale = 2;
    e->attack = {turn.ran == 1 ? static_cast<double>(BEAM_TYPE_NORMAL)
                               : static_cast<double>(BEAM_TYPE_ORANGE)};
    turn.xs = -turn.xs;
}

void set_king_pose(double pose) {
    turn_tools::each<enemy_Borvak>([pose](enemy_Borvak& k) { k.state = pose; });
}

using Row = TurnRow<turn_7>;
const TurnSetUp kSetUp{
    .time = 810,
    .box = {.up = 64, .down = 64, .left = 180, .right = 180},
    .narration = TurnText{"{font 4}* ……只需要攻击。", "{font 0}* ...Just need to attack."},
};
const Row kRows[] = {
    Row::at(0, [](turn_7&) { set_king_pose(KING_POSE_FLASH); }),
    Row::every(90, 0, gate),
    Row::every(90, 10, 779, eye),
};

}  // namespace

turn_7::turn_7() : battle_turn_kit(kSetUp, kRows) {}

void turn_7::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::set_skeleton_face(2);
    if (event == BATTLE_TURN_EVENT_TURN_END) set_king_pose(KING_POSE_NORMAL);
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kLeastLikely);
}

// The gap's jump, or the moment it would have jumped: a clang and a short shake.
void turn_7::on_alarm(int n) {
    if (n != 0) return;
    battle_util::play_sound("Spear");
    Camera_Shake(5, 1, 1, 1, 1);
}
