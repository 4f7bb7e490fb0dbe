#include "world/logo.h"

#include "assets/asset_ids.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/text_typer.h"

WYRD_REGISTER_OBJECT(logo, 1340);

namespace {

namespace gfx = engine::gfx;

constexpr int kHintFrames = 200;
constexpr int kQuestionFrames = 50;
constexpr int kGrey = 8421504;
const char* const kLanguageQuestion =
    "{font 4}选择你的语言&{font 0}Choose your lauguage&  {font 4}{choice 0}中文        {font 0}{choice 1}English{choice `TMP`}{pause}{end}";

}  // namespace

void logo::on_create() {
    alarm[0] = kHintFrames;
    _hint = 0;
    ye = 1;
    enen = 0;
    // The language is Chinese until a choice is confirmed: every run, restarts too, begins
    // with the globals at their start values, so the logo need not write it.
    engine::audio::play_sound(snd_logo, 0, false);
}

void logo::on_step() {
    if (enen == 1 && engine::rt().count(text_typer::type_number()) == 0)
        engine::rt().goto_next_room();
    if (Input_IsPressed(INPUT_CONFIRM) && ye == 1) {
        ye = 0;
        Dialog_Add(kLanguageQuestion);
        Dialog_Start();
        alarm[2] = kQuestionFrames;
    }
    // Until the question is asked nothing has been chosen and the language stays as created.
    if (ye == 0) global().language = Player_GetTextTyperChoice();
}

void logo::on_alarm(int n) {
    if (n == 0) _hint = 1;
    if (n == 2) enen = 1;
}

void logo::on_draw_gui() {
    gfx::draw_sprite_ext(spr_logo, 0, 320, 240, 2, 2, 0, gfx::kWhite, 1);
    if (_hint != 1) return;
    gfx::set_font(font_crypt_of_tomorrow);
    gfx::set_halign(gfx::HAlign::Center);
    gfx::set_valign(gfx::VAlign::Top);
    gfx::draw_text_ext_transformed_color(320, 360, "[PRESS Z OR ENTER]", 9, -1, 2, 2, 0, kGrey,
                                         kGrey, kGrey, kGrey, 1);
    gfx::set_halign(gfx::HAlign::Left);
}
