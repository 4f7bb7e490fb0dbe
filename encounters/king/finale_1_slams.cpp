// The finale's first scene: gravity slams among bone triangles, the box rising, fire spirals
// that turn by turns, and then stars of coloured bones around the red soul.

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bonewall.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_red.h"
#include "encounters/king/finale_scenes.h"

namespace {

using attack_math::along_x;
using attack_math::along_y;
using turn_tools::uniform;

void slam(turn_24&) {
    turn_tools::random_slam(1);
}
void toggle_heads(turn_24&) {
    // Any face but 0 turns to 0, so from 8 the faces run 0, 1, 0, 1.
    if (enemy_Rell* rell = turn_tools::first<enemy_Rell>()) rell->heads = rell->heads == 0 ? 1 : 0;
}
// Its three walls from the offsets of each side's angle a, one after the other.
void bone_triangle(turn_24& turn) {
    turn.inAngle = 360 / turn.edge;
    turn.centerx = uniform(300, 340);
    turn.centery = uniform(300, 340);
    const double start = uniform(0, 180);
    for (int side = 0; side < turn.edge; ++side) {
        const double a = start + turn.inAngle * side;
        BoneWall wall;
        // With edge 3 the sides are 120 degrees apart. Each wall's place is its centre offset by
        // `length`, then 75 px against the wall's own angle (a - 30 is opposite a + 150) and 150
        // px square to it.
        wall.x = turn.centerx + along_x(turn.length, a - 90) + along_x(75, a - 30) +
                 along_x(150, a - 120);
        wall.y = turn.centery + along_y(turn.length, a - 90) + along_y(75, a - 30) +
                 along_y(150, a - 120);
        wall.count = turn.boneNum;
        wall.length = turn.height;
        wall.warn = 8;
        wall.rise = 10;
        wall.angle = a + 150;
        wall.stay = 0;
        cr_bonewall(wall);
    }
}
void box_rises(turn_24&) {
    if (battle_board* board = Battle_GetBoard()) {
        // The box moves first, from y 320 to 240 in frames 17 to 25, and only then do its sides
        // grow from 64 to 72, in frames 40 to 90.
        for (const char* side : {"up", "down", "left", "right"})
            Anim_Tween(*board, side, ANIM_TWEEN_SINE, ANIM_EASE_OUT, 64, 72, 50, 40);
        Anim_Tween(*board, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, 240, 8, 17);
    }
    cr_grav(270, 1);
}
void fire_spiral(turn_24& turn) {
    // Nine fires 40 degrees apart close a full ring, so each new ring starts 50 degrees on from
    // the last: from 0, the first begins at 50 and the next at 460, which is 100. Its fires thus
    // fall 10 degrees off the earlier ones.
    turn._angle += 50;
    for (int i = 0; i < 9; ++i) {
        auto* fire = attack::spawn<bullet_fire_circle>(
            320 + along_x(500, turn._angle), 240 + along_y(500, turn._angle), finale::kOverScreen);
        fire->xs = 320, fire->ys = 240;
        fire->len = 500;
        fire->dir = turn._angle;
        fire->vi = -1;
        fire->vr = turn.com;
        turn._angle += 40;
    }
    turn.com = -turn.com;
}
void red_again(turn_24&) {
    Battle_SetSoul(battle_soul_red::type_number());
    auto* gesture = engine::rt().create_at_depth<rell_gragen>(0, 0, 0);
    gesture->level = 3;
    gesture->dir = 180;
    // The toggling row ends at 345, before this runs at 380, so it does not flip this face away.
    turn_tools::set_skeleton_face(8);
}
void bone_star(turn_24& turn) {
    // The six bones repeat every 60 degrees, so a step of 147 shows as a turn of 27 from star to
    // star.
    turn._angle2 += 147;
    for (int i = 0; i < 6; ++i) {
        bullet_bone* b = turn_tools::bone_over_screen(320, 240, 0);
        // Opposite bones, i and i + 3, get the same colour.
        finale::colour(*b, i % 3);
        b->image_angle = 60 * i + turn._angle2;
        b->set_direction(b->image_angle + 90);
        b->set_speed(1.5);
        Anim_Tween(*b, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 4, 20);
    }
}

// From turn_24::kSlams.
const FinaleRow kRows[] = {
    FinaleRow::every(25, 0, 325, slam),          FinaleRow::every(5, 0, 345, toggle_heads),
    FinaleRow::every(25, 0, 325, bone_triangle), FinaleRow::at(350, box_rises),
    FinaleRow::every(50, 50, 450, fire_spiral),  FinaleRow::at(380, red_again),
    FinaleRow::every(40, 400, 760, bone_star),
};

}  // namespace

// The span stays valid after the return because kRows has static storage.
std::span<const FinaleRow> finale::slams() {
    return kRows;
}
