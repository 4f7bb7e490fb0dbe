// The finale's last scene: the colour preview and a spiral of beam cannons, the king and the
// skeleton stepping aside, the trident's swipes in blue and orange from which the soul can no
// longer die, the world turned to blood under the red swipes, and the way into the ending.

#include <cmath>
#include <utility>
#include <vector>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "core/globals.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/finale_scenes.h"
#include "encounters/king/king_fight.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"

namespace {

using attack_math::along_x;
using attack_math::along_y;
using turn_tools::first;

// Blue and orange by turns, blue first, as the trident's first swipes come.
std::vector<double> blue_and_orange(int count) {
    std::vector<double> codes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        codes[static_cast<size_t>(i)] = i % 2 == 0 ? BEAM_TYPE_BLUE : BEAM_TYPE_ORANGE;
    return codes;
}
void swipes(std::vector<double> codes) {
    auto* swipe = attack::spawn<bullet_swipe>(320, 180, finale::kOverScreen);
    swipe->sped = 2;
    swipe->attack = std::move(codes);
}
void preview(turn_24&) {
    auto* eye = engine::rt().create_at_depth<btbg_flasheye>(240, 50, -601);
    eye->attack = blue_and_orange(118);
}
// Each cannon comes from 400 px out at a + 60 to 160 px from the wandering centre at a, turned
// toward the centre; the spiral widens as it goes.
void cannon_spiral(turn_24& turn) {
    const double t = turn.tl1, lambda = turn.gblamda, a = turn.gbangle;
    turn.gbcenterx = 320 + lambda * std::cos(attack_math::radians(5 * t));
    turn.gbcentery = 320 + lambda * std::sin(attack_math::radians(5 * t));
    const double cx = turn.gbcenterx, cy = turn.gbcentery;
    crzk(cx + along_x(400, a + 60), cy + along_y(400, a + 60), cx + along_x(160, a),
         cy + along_y(160, a), 1.8, 1, a + 120, a + 180, 45, 15, BEAM_TYPE_NORMAL);
    turn.gbangle = a + 15 - 0.3 * lambda;
    turn.gblamda = lambda + 0.15;
}
void step_aside(turn_24&) {
    if (enemy_Borvak* king = first<enemy_Borvak>())
        Anim_Tween(*king, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 260, 320, 30);
    if (enemy_Rell* rell = first<enemy_Rell>())
        Anim_Tween(*rell, "xss", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 440, 560, 30);
}
void no_more_dying(turn_24&) {
    global().fatelx = 1;
    swipes(blue_and_orange(82));
}
void bloody_swipes(turn_24&) {
    turn_tools::destroy_every<bullet_swipe>();
    engine::gfx::shader_set(shd_bloodworld);
    swipes(std::vector<double>(23, BEAM_TYPE_NORMAL));
}
void more_bloody_swipes(turn_24&) {
    swipes(std::vector<double>(23, BEAM_TYPE_NORMAL));
}
void the_end(turn_24&) {
    engine::audio::stop_all();
    engine::gfx::shader_reset();
    if (enemy_Borvak* king = first<enemy_Borvak>()) global().tempbgm = king->bgm;
    engine::rt().goto_room(KingFight_EndingRoom());
}

// From turn_24::kTrident.
const FinaleRow kRows[] = {
    FinaleRow::at(0, preview),
    FinaleRow::every(5, 0, 595, cannon_spiral),
    FinaleRow::at(660, step_aside),
    FinaleRow::at(690, no_more_dying),
    FinaleRow::at(1110, bloody_swipes),
    FinaleRow::at(1120, more_bloody_swipes),
    FinaleRow::at(turn_24::kLength - turn_24::kTrident, the_end),
};

}  // namespace

std::span<const FinaleRow> finale::trident() {
    return kRows;
}
