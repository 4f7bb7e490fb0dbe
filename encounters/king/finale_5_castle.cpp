// The finale's fifth scene: the castle on its hill, a taller box, arrows from generators and in
// trios from above and below, and the hunting arrow that lunges at the soul until it dissolves.

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_arrow.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_death_particle.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"

namespace {

void into_the_castle(turn_24&) {
    turn_tools::destroy_every<btbg_remote>();
    turn_tools::destroy_every<bullet_bone>();
    finale::fade(1, 0, 90, 60);
    finale::play(snd_vaporize);
    if (battle_board* board = Battle_GetBoard()) board->up = 160;
    finale_castle();
}
void arrow_spawner(turn_24&) {
    auto* gen = attack::spawn<bullet_bone_arrow_gen>(
        620, static_cast<double>(turn_tools::uniform_int(50, 150)), finale::kInBox);
    gen->set_direction(180);
    gen->set_speed(2);
}
// From the bottom edge first, then by turns; each trio slides left and moves 100 px inward.
void arrow_trio(turn_24& turn) {
    turn._ys = turn._ys > 320 ? 60 : 460;
    const bool from_below = turn._ys == 460;
    for (double x : {570.0, 600.0, 630.0}) {
        auto* arrow = attack::spawn<bullet_bone_arrow>(x, turn._ys, finale::kInBox);
        arrow->show = 0;
        arrow->_speed = -5;
        arrow->set_direction(from_below ? 90 : 270);
        Anim_Tween(*arrow, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, turn._ys,
                   turn._ys + (from_below ? -100 : 100), 30);
    }
}
void hunting_arrow(turn_24&) {
    auto* arrow = attack::spawn<bullet_bone_arrow_kessra>(320, 100, finale::kOverScreen);
    Anim_Tween(*arrow, "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 30);
    arrow->alarm[0] = 45;
}
void hunting_arrow_dissolves(turn_24&) {
    turn_tools::each<bullet_bone_arrow_kessra>([](bullet_bone_arrow_kessra& arrow) {
        auto* dust =
            engine::rt().create_at_depth<battle_death_particle>(arrow.x, arrow.y, arrow.depth);
        dust->sprite = spr_hunting_arrow;
        dust->image_angle = arrow.image_angle;
        engine::rt().destroy(&arrow);
    });
}

// From turn_24::kCastle.
const FinaleRow kRows[] = {
    FinaleRow::at(0, into_the_castle),
    FinaleRow::at(0, arrow_spawner),
    FinaleRow::at(300, arrow_spawner),
    FinaleRow::every(30, 120, 480, arrow_trio),
    FinaleRow::at(500, hunting_arrow),
    FinaleRow::at(1100, hunting_arrow_dissolves),
    FinaleRow::at(1150, finale::fade_out<60>),
    // The skeleton's flights across the screen, 80 frames each.
    FinaleRow::every(90, 90, 1080, finale::flight<80>),
};

}  // namespace

std::span<const FinaleRow> finale::castle() {
    return kRows;
}
