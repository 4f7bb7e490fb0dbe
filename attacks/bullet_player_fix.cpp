#include "attacks/bullet_player_fix.h"

#include "battle/battle_soul_red_pixel.h"
#include "battle/battle_util.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_player_fix, 1661);

namespace {
constexpr double kBelowRoom = 100;
}

void bullet_player_fix::on_create() {
    battle_bullet::on_create();
    sprite_index = engine::sprite_number("spr_bullet_player_fix");
    image_speed = 0;
    show = 1;  // it falls outside the broken box, so it is drawn on the screen, not into the box
}

// Only the pickup heart collects it; any other soul passes through. It starts above the room,
// so only a pickup that has fallen past the bottom is gone for good.
void bullet_player_fix::on_step() {
    if (y > engine::rt().room_height() + kBelowRoom) {
        engine::rt().destroy(this);
        return;
    }
    auto* soul = static_cast<battle_soul_red_pixel*>(
        engine::rt().first(battle_soul_red_pixel::type_number()));
    if (!soul || !engine::instances_overlap(*this, *soul)) return;
    soul->count += 1;
    Player_Heal(PLAYER_FIX_HEAL);
    battle_util::play_sound("snd_item_heal");
    engine::rt().destroy(this);
}
