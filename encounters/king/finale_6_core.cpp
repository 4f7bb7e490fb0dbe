// The finale's sixth scene: the hall of the core, the blue soul over drifting lava, tilted
// platforms bobbing past, a wave of bones along the floor, bundles of bones and lava geysers.

#include <cmath>

#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_blue.h"
#include "battle/zy_board.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"

namespace {

using turn_tools::uniform;

void into_the_core(turn_24&) {
    turn_tools::destroy_every<btbg_remote>();
    finale_core();
    finale::fade(1, 0, 60);
    if (battle_board* board = Battle_GetBoard()) board->up = 100;
    Battle_SetSoul(battle_soul_blue::type_number());
    auto* lava = engine::rt().create_at_depth<btbg_lava_gen>(-60, 320, -100);
    lava->set_direction(180);
    lava->set_speed(0.3);
}
void platform(turn_24&) {
    auto* board = engine::rt().create_at_depth<zy_board>(640, 320, finale::kOverScreen);
    board->image_angle = 30;
    board->_mode = ZY_BOARD_MODE_SINE;
    board->ys = 320;
    board->ym = 20;
    board->yt = 120;
    board->sped = -2;
}
void wave_bone(turn_24& turn) {
    auto* b = attack::spawn<bullet_bone_wave>(660, 360, finale::kInBox);
    b->set_direction(180);
    b->set_speed(3);
    b->omega = 2 * turn.tl1;
    b->protectOut = 1;
    b->alarm[0] = std::trunc(680.0 / 3);  // gone as it reaches x -20
}
void bone_bundle(turn_24&) {
    for (int i = 0; i < 5; ++i) turn_tools::bone(640, 220, 7, 180, 5);
}
void lava_geyser(turn_24&) {
    const double x = uniform(170, 470);
    for (int i = 0; i < 15; ++i) {
        auto* b = attack::spawn<bullet_bone_lava>(x, 360 + 20 * i, finale::kInBox);
        b->image_yscale = 3.5;
        finale::colour(*b, BULLET_TYPE_ORANGE);
        b->set_speed(uniform(11, 13));
        b->set_direction(uniform(85, 95));
        b->gravity = 0.15;
        b->protectOut = 1;
        b->alarm[0] = 240;
    }
}

// From turn_24::kCore.
const FinaleRow kRows[] = {
    FinaleRow::at(0, into_the_core),
    FinaleRow::every(60, 50, 710, platform),
    FinaleRow::every(6, 44, 734, wave_bone),
    FinaleRow::every(40, 50, 730, bone_bundle),
    FinaleRow::every(90, 50, 680, lava_geyser),
    FinaleRow::at(740, finale::fade_out<60>),
    // The skeleton's flights across the screen, 100 frames each.
    FinaleRow::every(110, 10, 560, finale::flight<100>),
};

}  // namespace

std::span<const FinaleRow> finale::core() {
    return kRows;
}
