/*
 * Takes _state from waiting (-1) to choosing (0) to a tried save (1), and calls build() once on
 * each of the two changes. build() lays out the texts and, in state 1, also writes the save, so a
 * second call there would save again. The player stays locked from creation to cleanup. Return,
 * cancel, or either key after a save destroys the screen.
 */
#include "world/ui_save.h"

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/lang.h"
#include "core/list_cursor.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "text/ui_dialog.h"
#include "world/char.h"
#include "world/ui_screen.h"

WYRD_REGISTER_OBJECT(ui_save, 1330);

namespace {
constexpr double kPanelX = 108, kPanelY = 118, kPanelW = 424, kPanelH = 174;
// Save and Return, side by side; confirming makes no sound of its own (saving has one).
const ListCursor kChoices{
    .keys = ListCursor::LeftRight, .columns = 2, .x = 151, .y = 255, .column_gap = 180};
}  // namespace

void ui_save::set_lock(double value) {
    engine::rt().with<char_player>([&](char_player& p) { p._moveable_save = value; });
}

void ui_save::on_create() {
    depth = DEPTH_UI_SCREEN;
    _state = -1;
    set_lock(0);
}

void ui_save::on_cleanup() {
    destroy_texts();
    set_lock(1);
}

void ui_save::destroy_texts() {
    for (double* t : {&_inst_name, &_inst_lv, &_inst_time, &_inst_room, &_inst_save, &_inst_return})
        UI_DestroyText(*t);
}

// The summary's four lines, then Save and Return or the saved line; in yellow once saved. A save
// that could not be written (a full disk, a file-size limit) says so over the summary of the
// save still on disk, never that it saved.
void ui_save::build() {
    destroy_texts();
    const bool tried = _state == 1;
    // The && keeps Player_Save() from running while the player is still choosing; then, as after a
    // failed save, the summary comes from the else branch below.
    const bool saved = tried && Player_Save(0);
    if (saved) {
        engine::audio::play_sound(snd_save, 0, false);
    } else {
        // The clear drops the summary held in memory, so figures from a save that failed do not
        // stay on the screen.
        Flag_Clear(FLAG_TYPE_INFO);
        Flag_Load(FLAG_TYPE_INFO);
    }
    std::string prefix = UI_ScreenPrefix() + (saved ? "{color `yellow`}" : "");
    _inst_name =
        UI_Text(140, 140, prefix + UI_NameText(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_NAME, Value())));
    _inst_lv =
        UI_Text(294, 140, prefix + "LV " + Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_LV, 0).to_text());
    _inst_time = UI_Text(
        452, 140, prefix + UI_FormatTime(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_TIME, 0).number()));
    _inst_room =
        UI_Text(140, 180,
                prefix + Player_GetRoomName(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_ROOM, -1).number()));
    if (tried) {
        _inst_save =
            UI_Text(170, 240, prefix + Lang_GetString(saved ? "ui.save.saved" : "ui.save.failed"));
        return;
    }
    _inst_save = UI_Text(170, 240, prefix + Lang_GetString("ui.save.save"));
    _inst_return = UI_Text(350, 240, prefix + Lang_GetString("ui.save.return"));
}

void ui_save::on_step() {
    if (_state == -1) {
        if (engine::rt().count(ui_dialog::type_number()) > 0) return;
        _state = 0;
        build();
        // Ends the step, so the key that closed the dialog box is not also taken as a choice.
        return;
    }
    // A failed save ends here as well: either key closes the screen, and trying again means
    // opening it anew.
    if (_state == 1) {
        if (Input_IsPressed(INPUT_CONFIRM) || Input_IsPressed(INPUT_CANCEL))
            engine::rt().destroy(this);
        return;
    }
    if (kChoices.pressed()) {
        kChoices.move(_choice, 2, [&](double to) { _choice = to; });
    } else if (Input_IsPressed(INPUT_CONFIRM)) {
        if (_choice == 1) {
            engine::rt().destroy(this);
            return;
        }
        // build() reads _state to decide whether to save, so the change has to come first.
        _state = 1;
        build();
    } else if (Input_IsPressed(INPUT_CANCEL)) {
        engine::rt().destroy(this);
    }
}

void ui_save::on_draw_gui() {
    if (_state == -1) return;
    UI_DrawPanel(kPanelX, kPanelY, kPanelW, kPanelH);
    if (_state == 0) UI_DrawCursor(kChoices.place(_choice).x, kChoices.place(_choice).y);
}
