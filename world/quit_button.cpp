/*
 * Runs a clickable shop panel: each step one hover test both tints the panel and gates the click,
 * and drawing lays the label for the current language over the panel.
 */
#include "world/quit_button.h"

#include "assets/asset_ids.h"
#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "world/shop_panel.h"

WYRD_REGISTER_OBJECT(quit_button, 1363);

void quit_button::on_create() {
    sprite_index = spr_shop_panel;
    image_xscale = 8;
    image_yscale = 3;
    image_speed = 0;
}

void quit_button::on_step() {
    const bool hovered = ShopPanel_IsHovered(*this);
    image_blend = hovered ? SHOP_COLOR_YELLOW : SHOP_COLOR_WHITE;
    if (!hovered || !ShopPanel_IsClicked()) return;
    // Reached only when the click lands on the hovered panel, so clicks elsewhere neither silence
    // the game nor leave the room.
    engine::audio::stop_all();
    engine::rt().goto_room(static_cast<int>(room_id));
}

std::vector<ShopLine> quit_button::shown_lines() const {
    if (global().language == LANGUAGE_ENGLISH) return {{-15, "Q U I T", 2}};
    return {{-10, "退 出", 2}};
}

void quit_button::on_draw() {
    ShopPanel_Draw(*this);
    ShopPanel_DrawLines(*this, shown_lines(), global().language != LANGUAGE_ENGLISH);
}
