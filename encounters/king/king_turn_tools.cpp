/*
 * Gives the turns short ways to read the box, make bones, start tweens and set the skeleton's
 * face. Each call looks up the live objects afresh and keeps nothing between calls.
 */
#include "encounters/king/king_turn_tools.h"

#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "encounters/king/enemy_rell.h"
#include "engine/runtime/runtime.h"

namespace king_turn {

BoxEdges box_edges() {
    const battle_board* b = Battle_GetBoard();
    if (!b) return {BOARD_Y - BOARD_UP, BOARD_Y + BOARD_DOWN, BOARD_X - BOARD_LEFT, BOARD_X + BOARD_RIGHT,
                    BOARD_X, BOARD_Y};
    // The board stores distances from its centre, not edges: y 320 with up 64 puts the top at 256.
    return {b->y - b->up, b->y + b->down, b->x - b->left, b->x + b->right, b->x, b->y};
}

bullet_bone* bone(double x, double y, double length, double direction, double speed, double rotation) {
    auto* b = engine::rt().create_at_depth<bullet_bone>(x, y, DEPTH_BULLET);
    b->image_yscale = length;
    b->image_angle = rotation;
    b->set_direction(direction);
    b->set_speed(speed);
    return b;
}

void tween(const engine::Instance& inst, const char* field, int curve, int ease, double from, double to,
           double frames, double delay) {
    // Anim_Create takes the change rather than the end value, so 440 to 560 is passed as 440 and
    // 120.
    Anim_Create(static_cast<double>(inst.id()), field, curve, ease, from, to - from, frames, delay);
}

void set_skeleton_face(double face) {
    each<enemy_Rell>([face](enemy_Rell& r) { r.heads = face; });
}

battle_soul* soul() {
    return Battle_GetSoulInstance();
}

}  // namespace king_turn
