/*
 * Redraws the whole status line from the player's current values on each draw, keeping no copy of
 * them. The maximum HP sets the bar's width, and the karma icon and the readout are placed from
 * that width, so they shift right as it grows.
 */
#include "battle/battle_ui.h"

#include <cmath>
#include <string>

#include "battle/battle_defs.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/value.h"

WYRD_REGISTER_OBJECT(battle_ui, 176);

namespace gfx = engine::gfx;

namespace {

// A maximum of 92 HP gives a bar 115 pixels wide.
constexpr double kPxPerHp = 1.25;
constexpr double kBarX = 245, kBarTop = -1, kBarHeight = 21;
const int kHpMaxColor = gfx::make_color(192, 0, 0);
const int kHpColor = gfx::make_color(255, 255, 0);
const int kKarmaColor = gfx::make_color(255, 0, 192);

void bar(double x1, double y, double width, int color) {
    // Skips zero and negative widths, and NaN as well, which is why the test is negated.
    if (!(width > 0)) return;
    gfx::set_color(color);
    gfx::draw_rectangle(x1, y + kBarTop, x1 + width, y + kBarTop + kBarHeight, false);
}

// "HP / HP max" with the karma counted in, or the garbled form of a fight that forbids dying.
std::string hp_text(double hp, double hp_max, double kr, bool garbled) {
    using engine::format_number;
    // With 80 HP, 10 karma and a maximum of 92 this reads 9?/?2, where the plain form reads 90 /
    // 92.
    if (garbled)
        return format_number(hp / 10 + kr / 10) + "?/?" + format_number(std::fmod(hp_max, 10));
    return format_number(hp + kr) + " / " + format_number(hp_max);
}

}  // namespace

void battle_ui::on_create() {
    depth = DEPTH_BATTLE_UI;
    x = 30, y = 401;
}

// The name is drawn as it stands, never read as commands.
void battle_ui::on_draw() {
    const double hp = Player_GetHp(), hp_max = Player_GetHpMax(), kr = global().kr;
    const double max_width = kPxPerHp * hp_max;
    gfx::set_font(engine::font_number("font_mars_needs_cunnilingus"));
    gfx::set_alpha(image_alpha);
    gfx::set_color(gfx::kWhite);
    gfx::draw_text(x, y, Player_GetShownName() + "   LV " + engine::format_number(Player_GetLv()));
    gfx::draw_sprite_ext(engine::sprite_number("spr_battle_ui_hp"), 0, x + 214, y + 4, 1, 1, 0,
                         gfx::kWhite, image_alpha);
    gfx::draw_sprite_ext(engine::sprite_number("spr_battle_ui_kr"), 0, x + kBarX + max_width + 10,
                         y + 4, 1, 1, 0, gfx::kWhite, image_alpha);
    // The order matters: the full-width background goes first and the HP covers its left part.
    // Karma then starts where HP ends: 40 HP and 8 karma fill 50 pixels and the next 10.
    bar(x + kBarX, y, max_width, kHpMaxColor);
    bar(x + kBarX, y, kPxPerHp * hp, kHpColor);
    bar(x + kBarX + kPxPerHp * hp, y, kPxPerHp * kr, kKarmaColor);
    gfx::set_color(kr > 0 ? kKarmaColor : gfx::kWhite);
    gfx::draw_text(x + 274 + max_width + 14, y, hp_text(hp, hp_max, kr, global().fatelx == 1));
    // Colour and alpha are shared drawing state, so they are put back to white and opaque for
    // whatever draws next.
    gfx::set_color(gfx::kWhite);
    gfx::set_alpha(1);
}
