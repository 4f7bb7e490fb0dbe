// The finale's seventh scene: along the core's wall with its glow, pillars drifting past, rows
// of pistons, and two groups of laser bones, one of which goes dark at every switch.

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_bullet.h"
#include "battle/zy_board.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"

namespace {

void at_the_wall(turn_24&) {
    engine::rt().create_at_depth<btbg_glow>(0, 0, -100);
    finale::fade(1, 0, 60);
    turn_tools::destroy_every<btbg_remote>();
    turn_tools::destroy_every<btbg_lava_gen>();
    turn_tools::destroy_every<battle_bullet>();
    turn_tools::destroy_every<zy_board>();
    finale_core_wall();
}
void pillar(turn_24&) {
    finale_pillar();
}
void pistons(turn_24& turn) {
    for (int i = 0; i < 3; ++i) {
        auto* b = attack::spawn<bullet_bone_machine>(700 + 20 * i + turn.x_ex, 200, finale::kInBox);
        b->maxlen = 50;
        b->set_direction(180);
        b->set_speed(1.5);
        b->alarm[1] = std::fmod(turn.tl1, 80) + 1;
        b->alarm[0] = std::trunc(700 + turn.x_ex / 2);
        b->protectOut = 1;
    }
    turn.x_ex += 30;
}
void laser_bone(double group, double x, double direction, double speed, double life) {
    auto* b = attack::spawn<bullet_bone_laser>(x, 280, finale::kInBox);
    b->group_id = group;
    b->set_direction(direction);
    b->set_speed(speed);
    finale::colour(*b, turn_tools::choose({1.0, 2.0}));
    b->image_yscale = 27.67;
    b->protectOut = 1;
    b->alarm[0] = life;
}
void slow_laser(turn_24&) {
    laser_bone(1, -40, 0, 2, 400);
}
void fast_laser(turn_24&) {
    laser_bone(0, 760, 180, 6, 200);
}
// One group goes dark and harmless; the other, dark since the last switch, comes back.
void switch_lasers(turn_24& turn) {
    turn.gi = turn.gi == 0 ? 1 : 0;
    finale::play(snd_noise);
    turn_tools::each<bullet_bone_laser>([&](bullet_bone_laser& b) {
        if (b.group_id == turn.gi) {
            b._type -= 3, b.image_alpha -= 0.3;
        } else if (b._type < 0) {
            b._type += 3, b.image_alpha += 0.3;
        }
    });
}

// From turn_24::kCoreWall. The switch comes after the frame's new laser bones, so that those
// switch with their group at once.
const FinaleRow kRows[] = {
    FinaleRow::at(0, at_the_wall),
    FinaleRow::every(80, 120, 760, pillar),
    FinaleRow::every(20, 100, 460, pistons),
    FinaleRow::every(60, 140, 740, slow_laser),
    FinaleRow::every(20, 100, 760, fast_laser),
    FinaleRow::every(60, 140, 740, switch_lasers),
    FinaleRow::at(980, finale::fade_out<49>),
    // The skeleton's flights across the screen, 120 frames each.
    FinaleRow::every(130, 110, 760, finale::flight<120>),
};

}  // namespace

std::span<const FinaleRow> finale::core_wall() {
    return kRows;
}
