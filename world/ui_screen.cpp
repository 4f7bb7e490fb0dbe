/*
 * Gives the overworld screens their shared drawing and text helpers. Panels and the cursor are
 * plain draw calls for the caller to repeat in its draw event, while texts are typer instances
 * that last from UI_Text() until UI_DestroyText() and are held by id in between.
 */
#include "world/ui_screen.h"

#include "assets/asset_ids.h"
#include "core/console.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/escape.h"
#include "text/text_numbers.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace gfx = engine::gfx;

void UI_DrawPanel(double x, double y, double w, double h) {
    constexpr double kFrame = 6;
    gfx::set_alpha(1);
    gfx::set_color(gfx::kWhite);
    gfx::draw_rectangle(x, y, x + w, y + h, false);
    gfx::set_color(gfx::kBlack);
    gfx::draw_rectangle(x + kFrame, y + kFrame, x + w - kFrame, y + h - kFrame, false);
    gfx::set_color(gfx::kWhite);
}

void UI_DrawCursor(double x, double y) {
    gfx::draw_sprite(spr_battle_soul_red, 0, x, y);
}

std::string UI_ScreenPrefix() {
    return "{shadow false}{scale 2}{font 1}{instant true}{gui true}{depth " +
           std::to_string(DEPTH_UI_TEXT) + "}";
}

double UI_Text(double x, double y, const std::string& text) {
    auto* typer = engine::rt().create<text_typer>(x, y);
    typer->text = text;
    // The text has to be set before this event, which lays it out right away instead of at the
    // typer's next step.
    engine::rt().user_event(*typer, TYPER_EVENT_STEP_NOW);
    return static_cast<double>(typer->id());
}

void UI_DestroyText(double& id) {
    // Looked up by id, so a typer that is already gone is passed over.
    if (engine::Instance* typer = Text_Find(id)) engine::rt().destroy(typer);
    id = engine::kNoInstance;
}

// The play time comes from the save summary, so it may be any number at all.
std::string UI_FormatTime(double seconds) {
    auto time = engine::whole_int(seconds, 0);
    if (!time)
        Console_OutputLine("Play time " + engine::format_number(seconds) +
                           " is no count of time; it shows as 0:00.");
    // 125 seconds give "2:05"; minutes are not turned into hours, so 3600 gives "60:00".
    int t = time.value_or(0), s = t % 60;
    return std::to_string(t / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string UI_NameText(const engine::Value& name) {
    std::string text =
        name.is_text() ? Player_ShortenName(name.text()) : Lang_GetString("ui.save.name.empty");
    return Text_EscapePlain(text);
}
