/*
 * Carries out the small actions that turn rows call, so that a row can stay one line: spawning
 * bones and cannons, resizing the box, changing the soul, posing the king and the skeleton. The
 * functions keep no state of their own; they work on the runtime's instances, its shared random
 * generator and the battle's current board and soul. Where the board or the soul is absent, the
 * code uses fixed values or does nothing.
 */
#include "encounters/turn_tools.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_zk.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/runtime/random.h"

namespace turn_tools {

// ---- [SECTION] every fight's turns

void destroy_every(int object) {
    // A negative number stands for no object type, so there is nothing to destroy.
    if (object < 0) return;
    for (engine::Instance* inst : engine::rt().list(object)) engine::rt().destroy(inst);
}

double id_of(const engine::Instance& inst) {
    return static_cast<double>(inst.id());
}

BoxEdges box_edges() {
    const battle_board* b = Battle_GetBoard();
    if (!b)
        return {BOARD_Y - BOARD_UP,
                BOARD_Y + BOARD_DOWN,
                BOARD_X - BOARD_LEFT,
                BOARD_X + BOARD_RIGHT,
                BOARD_X,
                BOARD_Y};
    // The board's up, down, left and right are distances from its place, not coordinates: with y
    // 320 and up 100 the top is at 220.
    return {b->y - b->up, b->y + b->down, b->x - b->left, b->x + b->right, b->x, b->y};
}

bullet_bone* bone(double x, double y, double length, double direction, double speed,
                  double rotation) {
    auto* b = engine::rt().create_at_depth<bullet_bone>(x, y, DEPTH_BULLET);
    b->image_yscale = length;
    // Rotation and travel are independent, so a bone can stand upright and slide sideways.
    b->image_angle = rotation;
    b->set_direction(direction);
    b->set_speed(speed);
    return b;
}

bullet_bone* bone_over_screen(double x, double y, double length) {
    auto* b = engine::rt().create_at_depth<bullet_bone>(x, y, DEPTH_TOP);
    b->image_yscale = length;
    b->show = 1;
    return b;
}

double uniform(double a, double b) {
    return engine::rng().random_range(a, b);
}

long long uniform_int(double a, double b) {
    return engine::rng().irandom_range(a, b);
}

double choose(std::initializer_list<double> values) {
    return engine::rng().choose(values);
}

double say_at_depth(const TurnLine& line, double depth) {
    const double bubble = Turn_Say(line);
    // The bubble is looked up by its id; if none is found the depth is skipped and the id is still
    // returned.
    if (engine::Instance* b = engine::rt().find_id(bubble)) b->depth = depth;
    return bubble;
}

void grow_box(double up, double sides, double frames) {
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    // Anim_Create takes a start and a change, not an end: with board->up at 65, an `up` of 30 ends
    // at 95. The board's down is left alone, so the floor stays put.
    Anim_Create(*board, "up", ANIM_TWEEN_SINE, ANIM_EASE_OUT, board->up, up, frames);
    Anim_Create(*board, "left", ANIM_TWEEN_SINE, ANIM_EASE_OUT, board->left, sides, frames);
    Anim_Create(*board, "right", ANIM_TWEEN_SINE, ANIM_EASE_OUT, board->right, sides, frames);
}

void change_soul(int soul) {
    battle_util::play_sound("snd_change");
    Battle_SetSoul(soul);
}

// ---- [SECTION] the king fight's turns

void begin() {
    each<enemy_Borvak>([](enemy_Borvak& king) { king.moving = 1; });
    each<enemy_Rell>([](enemy_Rell& rell) {
        rell.moving = 1;
        rell.heads = 2;
    });
}

void finish() {
    // Set directly and not through change_soul, so snd_change is not played here.
    Battle_SetSoul(battle_soul_red::type_number());
    destroy_every<rand_0>();
}

void cut() {
    // The length is left at its default, so the cut ends itself after ZY_CUTSCENE_FRAMES (10)
    // frames.
    engine::rt().create_at_depth<zy_cutscene>(0, 0, 0);
}

void end_gestures() {
    destroy_every<rell_gragen>();
    each<enemy_Rell>([](enemy_Rell& rell) {
        rell.states = SKELETON_POSE_NORMAL;
        rell.headoffsetx = 0;
        rell.headoffsety = 0;
    });
}

void set_skeleton_face(double face) {
    each<enemy_Rell>([face](enemy_Rell& r) { r.heads = face; });
}

bullet_zk* corner_cannon(double release_delay, double scale_y) {
    engine::Random& r = engine::rng();
    const bool right = r.irandom(1) == 1, bottom = r.irandom(1) == 1;
    auto* cannon = attack::spawn<bullet_zk>(right ? 640 : 0, bottom ? 480 : 0, 0);
    // The target stays within 60 px of the chosen corner on each axis: bottom right gives x 580 to
    // 640 and y 420 to 480.
    cannon->x_target = right ? r.random_range(580, 640) : r.random_range(0, 60);
    cannon->y_target = bottom ? r.random_range(420, 480) : r.random_range(0, 60);
    // The soul's place is read once, as the cannon is made, and both angles are worked out from
    // it. Without a soul the aim is at 320, 320.
    double soul_x = 320, soul_y = 320;
    if (battle_soul* soul = Battle_GetSoulInstance()) soul_x = soul->x, soul_y = soul->y;
    cannon->angle_start = attack_math::direction_to(0, 0, soul_x, soul_y) - 90;
    cannon->angle_target =
        attack_math::direction_to(cannon->x_target, cannon->y_target, soul_x, soul_y);
    cannon->scale_y = scale_y;
    cannon->time_release_delay = release_delay;
    return cannon;
}

void random_slam(double level) {
    cr_grav(choose({0, 90, 180, 270}), level);
}

// Each side is a wall of bones standing along its edge: the wall's first bone sits half a side
// back from the side's middle, pushed out by half a bone's length so its foot is on the edge.
double bone_polygon(const BonePolygon& p) {
    // edge must be a positive whole number for the sides to go round exactly once: 3 gives steps
    // of 120 degrees, 4 gives 90. It is a double, so 360 / 7 keeps its fraction.
    const double in_angle = 360 / p.edge;
    double o = uniform(0, 180);
    for (int side = 0; side < p.edge; ++side) {
        // With 4 edges `along` is o - 45 and the wall's angle below is o + 135, exactly opposite,
        // so the push runs against the wall's angle. A height of 10 pushes by 30 px, and 8 bones
        // move the start 40 px back along the row.
        const double along = (in_angle - 180) / 2 + o;
        const attack_math::Point out = attack_math::polar(p.length, o - 90);
        const attack_math::Point half_bone = attack_math::polar(3 * p.height, along);
        const attack_math::Point half_row = attack_math::polar(5 * p.bones, along - 90);
        cr_bonewall({.x = p.cx + out.x + half_bone.x + half_row.x,
                     .y = p.cy + out.y + half_bone.y + half_row.y,
                     .count = p.bones,
                     .length = p.height,
                     .warn = p.warn,
                     .rise = p.rise,
                     .angle = (in_angle + 180) / 2 + o,
                     .stay = p.stay,
                     .has_mute = true,
                     .mute = p.mute});
        o += in_angle;
    }
    return in_angle;
}

}  // namespace turn_tools
