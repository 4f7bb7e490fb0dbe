/*
 * Types the queued texts one at a time: it creates a typer, waits until Text_Find no longer finds
 * it, then takes the next text. With no typer left and nothing queued, the box destroys itself.
 * Creation sets the dialog lock to 0 and cleanup sets it back to 1, so the two must stay paired.
 */
#include "text/ui_dialog.h"

#include <string>

#include "core/camera.h"
#include "core/overworld_player.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/text_numbers.h"
#include "text/text_typer.h"

WYRD_REGISTER_OBJECT(ui_dialog, 1103);

namespace {

namespace gfx = engine::gfx;

constexpr double kTextX = 60, kTextTopY = 30, kTextBottomY = 340;
constexpr double kPanelX = 32, kPanelTopY = 10, kPanelBottomY = 320;
constexpr double kPanelWidth = 578, kPanelHeight = 152, kFrame = 6;
constexpr double kPlayerLowInView = 130;

void fill(double x, double y, double w, double h, int color) {
    gfx::set_color(color);
    gfx::set_alpha(1);
    gfx::draw_rectangle(x, y, x + w, y + h, false);
}

}  // namespace

std::string UI_DialogSetup() {
    return "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth " +
           std::to_string(DEPTH_UI_TEXT) + "}";
}

void ui_dialog::on_create() {
    depth = DEPTH_UI_DIALOG;
    // The box goes to the top when the player stands low in the view.
    if (engine::Instance* player = OverworldPlayer_First()) {
        double camera_y = the_camera() ? the_camera()->y : 0;
        // Decided once, at creation. With a sprite 30 high the limit is 160 below the camera's y:
        // a player at 170 sends the box to the top, one at exactly 160 leaves it at the bottom.
        _top = player->y - camera_y > kPlayerLowInView + player->sprite_height();
    }
    OverworldPlayer_SetEveryLock(PlayerLock::Dialog, 0);
}

void ui_dialog::on_cleanup() {
    // The box may go while a text is still being typed, so its typer goes with it.
    if (engine::Instance* typer = Text_Find(_inst)) engine::rt().destroy(typer);
    OverworldPlayer_SetEveryLock(PlayerLock::Dialog, 1);
}

void ui_dialog::on_step() {
    if (Text_Find(_inst)) return;
    if (Dialog_IsEmpty()) {
        engine::rt().destroy(this);
        return;
    }
    auto* typer = engine::rt().create<text_typer>(kTextX, _top ? kTextTopY : kTextBottomY);
    typer->text = UI_DialogSetup() + Dialog_Get() + "{pause}{end}";
    _inst = static_cast<double>(typer->id());
}

void ui_dialog::on_draw_gui() {
    double y = _top ? kPanelTopY : kPanelBottomY;
    fill(kPanelX, y, kPanelWidth, kPanelHeight, gfx::kWhite);
    fill(kPanelX + kFrame, y + kFrame, kPanelWidth - 2 * kFrame, kPanelHeight - 2 * kFrame,
         gfx::kBlack);
}
