/*
 * Chooses a portrait's animation and draws it: talking selects the table set, emotion the entry in
 * it, and both draw events lead to one user event that does the drawing. A change to the tables
 * alone is not noticed until emotion or talking changes.
 */
#include "text/face.h"

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "text/text_numbers.h"

WYRD_REGISTER_OBJECT(face, 1102);
WYRD_REGISTER_OBJECT(face_blank, 172);

namespace {

// An emotion the tables do not reach shows nothing.
double entry(const std::vector<double>& table, double emotion, double fallback) {
    // Written as a negated range so that a NaN fails it too; 1.5 passes and reads entry 1.
    if (!(emotion >= 0 && emotion < static_cast<double>(table.size()))) return fallback;
    return table[static_cast<size_t>(emotion)];
}

}  // namespace

void face::on_create() {
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void face::on_end_step() {
    // Without this test image_index would be reset at every end step and the animation could not
    // advance.
    if (emotion == _emotion_previous && talking == _talking_previous) return;
    const auto& sprites = talking ? talk_sprite : idle_sprite;
    const auto& images = talking ? talk_image : idle_image;
    const auto& speeds = talking ? talk_speed : idle_speed;
    sprite_index = Text_Int(entry(sprites, emotion, -1));
    image_index = entry(images, emotion, 0);
    image_speed = entry(speeds, emotion, 0);
    _emotion_previous = emotion;
    _talking_previous = talking;
}

void face::on_draw() {
    if (!gui) on_user(FACE_EVENT_DRAW);
}

void face::on_draw_gui() {
    if (gui) on_user(FACE_EVENT_DRAW);
}

void face::on_user(int event) {
    if (event != FACE_EVENT_DRAW || !engine::Assets::get().sprite(sprite_index)) return;
    engine::gfx::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                                 engine::gfx::kWhite, 1);
}
