/*
 * Builds the end screen in stages: alarms raise flags, and the GUI pass draws whatever the raised
 * flags allow, so parts are added and none is taken away. The music comes in through a global,
 * which creation copies and then clears. The second object, fader_final, lays one colour over the
 * screen with rising opacity.
 */
#include "world/theend.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"

WYRD_REGISTER_OBJECT(theend, 1341);
WYRD_REGISTER_OBJECT(fader_final, 1342);

namespace {

namespace gfx = engine::gfx;

constexpr int kGrey = 8421504;
// Short enough to fit the screen at the credits' scale.
constexpr const char* kCreditLines[2] = {"wyrdfold: bones, a king, a heart",
                                         "our own engine, art and sound"};
constexpr const char* kMusicLines[2] = {"music: the king's march",
                                        "music: the king's second march"};

void centred_text(double y, const char* text, double scale, int color, int font) {
    gfx::set_font(font);
    gfx::set_halign(gfx::HAlign::Center);
    gfx::set_valign(gfx::VAlign::Top);
    gfx::draw_text_ext_transformed_color(320, y, text, 9, -1, scale, scale, 0, color, color, color,
                                         color, 1);
    gfx::set_halign(gfx::HAlign::Left);
}

}  // namespace

void theend::on_create() {
    // The slots are not in order of time: 0 fires first, then 3, then 1. on_alarm and the hint
    // flags follow these slot numbers.
    alarm[0] = 100;
    alarm[3] = 300;
    alarm[1] = 400;
    // The finale's music is read before the hand-over is cleared, so the credits name it.
    credit_music = global().tempbgm;
    global().tempbgm = 0;
}

void theend::on_alarm(int n) {
    if (n == 0) _hint1 = 1;
    if (n == 3) _hint3 = 1;
    if (n == 1) _hint2 = 1;
    // The logo and the credits come with a sound; the restart hint appears silently.
    if (n == 0 || n == 3) engine::audio::play_sound(snd_logo, 0, false);
}

void theend::on_draw_gui() {
    if (_hint1 == 1) {
        gfx::draw_sprite_ext(spr_logo, 0, 320, 240, 2, 2, 0, gfx::kWhite, 1);
        centred_text(320, "DEMO END", 4, gfx::kWhite, font_crypt_of_tomorrow);
    }
    if (_hint2 == 1) centred_text(400, "[PRESS F2 TO RESTART]", 2, kGrey, font_crypt_of_tomorrow);
    if (_hint3 == 1) {
        centred_text(60, kCreditLines[0], 2, gfx::kWhite, Font_chinese0);
        centred_text(100, kCreditLines[1], 2, gfx::kWhite, Font_chinese0);
        // Any value other than MUSIC_KING_ALT, zero included, names the first march.
        centred_text(360, kMusicLines[credit_music == MUSIC_KING_ALT ? 1 : 0], 2, gfx::kWhite,
                     Font_chinese0);
    }
}

void fader_final::on_draw_gui() {
    gfx::set_color(static_cast<int>(color));
    // alpha grows by 0.0005 a step with no upper stop, so it reaches 1 after about 2000 steps and
    // goes on; the clamp keeps the drawn value in range.
    gfx::set_alpha(std::clamp(alpha, 0.0, 1.0));
    gfx::draw_rectangle(0, 0, 640, 480, false);
    // Opacity and colour are put back, or later drawing would take on the fader's.
    gfx::set_alpha(1);
    gfx::set_color(gfx::kWhite);
}
