/*
 * Each step polls the cancel key and the GUI pass draws three fixed lines; the object keeps no
 * state of its own.
 */
#include "world/settings_room.h"

#include "assets/asset_ids.h"
#include "core/input.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(settings_back, 1344);

namespace gfx = engine::gfx;

void settings_back::on_step() {
    if (!Input_IsPressed(INPUT_CANCEL)) return;
    // The title is found by name, so its number stays in the room table alone. If the name is not
    // registered, the press does nothing.
    if (const engine::RoomDef* title = engine::RoomRegistry::get().find("room_title"))
        engine::rt().goto_room(title->number);
}

void settings_back::on_draw_gui() {
    constexpr int kGrey = 8421504;
    gfx::set_font(font_crypt_of_tomorrow);
    gfx::set_halign(gfx::HAlign::Center);
    gfx::set_valign(gfx::VAlign::Top);
    const int w = gfx::kWhite;
    gfx::draw_text_ext_transformed_color(320, 120, "SETTINGS", 9, -1, 4, 4, 0, w, w, w, w, 1);
    gfx::draw_text_ext_transformed_color(320, 240, "Nothing to set yet.", 9, -1, 2, 2, 0, w, w, w,
                                         w, 1);
    gfx::draw_text_ext_transformed_color(320, 400, "[X or SHIFT] - Back", 9, -1, 2, 2, 0, kGrey,
                                         kGrey, kGrey, kGrey, 1);
    // Alignment goes back to left for whatever draws text next.
    gfx::set_halign(gfx::HAlign::Left);
}
