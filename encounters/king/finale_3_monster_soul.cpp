// The finale's third scene: the city fades behind a monster soul that trembles over the box
// while shy bones that the soul's sensor knocks aside fly past, until it cracks in a white flash
// and shatters.

#include "assets/asset_ids.h"
#include "attacks/after_images.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "battle/gameover.h"
#include "encounters/king/finale_scenes.h"

namespace {

using turn_tools::uniform;

void monster_soul(turn_24&) {
    finale::music_gain(0.2, 6000);
    if (battle_soul* soul = Battle_GetSoulInstance())
        engine::rt().create_at_depth<zy_fatsoul>(soul->x, soul->y, 0);
    // It trembles about (320, 180); made there, it does not jump when the trembling begins.
    auto* monster = engine::rt().create_at_depth<btbg_monstersoul>(320, 180, -101);
    monster->image_angle = 180;
    Anim_Tween(*monster, "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 180);
    Anim_Create(btbg_remote::type_number(), "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 1, -1,
                180);
}
void shy_bones(turn_24&) {
    const double length = uniform(16, 22);
    for (auto [y, angle] : {std::pair{finale::kBoneTop, uniform(100, 260)},
                            std::pair{finale::kBoneBottom, uniform(-80, 80)}}) {
        auto* b = attack::spawn<bullet_bone_Maelis>(680, y, finale::kInBox);
        b->image_yscale = length;
        b->image_angle = angle;
        b->xs = 680, b->ys = y;
        b->_speed = 8;
        b->protectOut = 1;
        b->alarm[0] = 180;
    }
}
// The crack runs through it and the halves part over the first of the 80 frames it has left.
void monster_cracks(turn_24&) {
    if (btbg_monstersoul* monster = turn_tools::first<btbg_monstersoul>()) {
        monster->sprite_index = spr_battle_soul_monster_break;
        monster->image_index = 0;
        monster->image_speed = 1.0 / 12;
        monster->triggered = 1;
    }
    finale::play(snd_break_0);
    finale::fader_colour(finale::kWhite);
    finale::fade(0, 1, 240);
}
void monster_shatters(turn_24&) {
    finale::play(snd_break_1);
    turn_tools::destroy_every<btbg_monstersoul>();
    for (int i = 0; i < 6; ++i)
        engine::rt().create_at_depth<gameover_shard>(320, 180, finale::kOverScreen)->image_blend =
            finale::kWhite;
}

// From turn_24::kMonsterSoul.
const FinaleRow kRows[] = {
    FinaleRow::at(0, monster_soul),
    FinaleRow::every(3, 2, 398, shy_bones),
    FinaleRow::at(300, monster_cracks),
    FinaleRow::at(380, monster_shatters),
};

}  // namespace

std::span<const FinaleRow> finale::monster_soul() {
    return kRows;
}
