/*
 * Sets up and clears away the state that the later turns share, and builds their random attacks. A
 * turn calls begin() at its start and finish() at its end, with the strikes and polygons in
 * between. Every random draw here comes from the engine's one generator, so adding or reordering
 * draws changes the later results.
 */
#include "encounters/king/king_late_turns.h"

#include "attacks/attack_math.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

namespace king_turn {

namespace {

// The unit step toward a direction, y growing downward.
struct Step {
    double x, y;
};
Step toward(double length, double degrees) {
    return {attack_math::along_x(length, degrees), attack_math::along_y(length, degrees)};
}

void destroy_every(int object) {
    // A negative number names no object type, so there is nothing to look up.
    if (object < 0) return;
    for (engine::Instance* inst : engine::rt().list(object)) engine::rt().destroy(inst);
}

}  // namespace

void begin() {
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) { king.moving = 1; });
    engine::rt().with<enemy_Rell>([](enemy_Rell& rell) {
        rell.moving = 1;
        rell.heads = 2;
    });
}

void finish() {
    Battle_SetSoul(kRedSoul);
    destroy_every(rand_0::type_number());
}

void cut() {
    engine::rt().create_at_depth<zy_cutscene>(0, 0, 0);
}

void end_gestures() {
    destroy_every(rell_gragen::type_number());
    engine::rt().with<enemy_Rell>([](enemy_Rell& rell) {
        // The pose and head offsets are reset, but the face in heads stays as the turn left it.
        rell.states = SKELETON_POSE_NORMAL;
        rell.headoffsetx = 0;
        rell.headoffsety = 0;
    });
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

void random_slam(double level) {
    cr_grav(choose({0, 90, 180, 270}), level);
}

// Each side is a wall of bones standing along its edge: the wall's first bone sits half a side
// back from the side's middle, pushed out by half a bone's length so its foot is on the edge.
double bone_polygon(const BonePolygon& p) {
    // edge is a double, so the division keeps its fraction: 7 sides give about 51.43 degrees.
    const double in_angle = 360 / p.edge;
    double o = uniform(0, 180);
    for (int side = 0; side < p.edge; ++side) {
        // With 3 sides and o at 0, along is -30 and the wall's angle 150, always 180 apart; each
        // further side adds 120 to both.
        const double along = (in_angle - 180) / 2 + o;
        const Step out = toward(p.length, o - 90);
        // A unit of height counts as 6 px and bones stand 10 px apart, so halves are 3 and 5:
        // height 10 and 8 bones shift the start by 30 px and 40 px.
        const Step half_bone = toward(3 * p.height, along);
        const Step half_row = toward(5 * p.bones, along - 90);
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

}  // namespace king_turn
