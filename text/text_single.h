#pragma once
// One glyph of a typed text: a character in a font, or a sprite frame, drawn
// with a scale, a rotation, four corner colours, an optional drop shadow, an
// optional outline and an optional shake. The typer that places it writes its
// whole look; anyone may recolour it afterwards.

#include <array>
#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int TEXT_EFFECT_NONE = -1;
constexpr int TEXT_EFFECT_SHAKE = 0;
constexpr int TEXT_SINGLE_EVENT_DRAW = 0;

// Colours by corner: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
using CornerColors = std::array<double, 4>;

class text_single : public engine::Instance {
    WYRD_OBJECT(text_single, engine::Instance)
public:
    std::string text;  // one character; empty for a sprite glyph
    WYRD_FIELD(text);
    double sprite = -1, sprite_image = 0;
    WYRD_FIELD(sprite);
    WYRD_FIELD(sprite_image);
    double font = -1;
    WYRD_FIELD(font);
    double scale_x = 1, scale_y = 1;
    WYRD_FIELD(scale_x);
    WYRD_FIELD(scale_y);
    double angle = 0;
    WYRD_FIELD(angle);
    double shadow = 0, outline = 0;
    WYRD_FIELD(shadow);
    WYRD_FIELD(outline);
    CornerColors color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    WYRD_FIELD(color_text);
    CornerColors color_shadow{0x572929, 0x572929, 0x7D0303, 0x7D0303};
    WYRD_FIELD(color_shadow);
    CornerColors color_outline{0x6E6E6E, 0x6E6E6E, 0x6E6E6E, 0x6E6E6E};
    WYRD_FIELD(color_outline);
    double shadow_x = 1, shadow_y = 1;
    WYRD_FIELD(shadow_x);
    WYRD_FIELD(shadow_y);
    double alpha = 1;
    WYRD_FIELD(alpha);
    double alpha_text = 1, alpha_shadow = 1, alpha_outline = 1;
    WYRD_FIELD(alpha_text);
    WYRD_FIELD(alpha_shadow);
    WYRD_FIELD(alpha_outline);
    double effect = TEXT_EFFECT_SHAKE;
    WYRD_FIELD(effect);
    bool gui = true;
    WYRD_FIELD(gui);
    double _offset_x = 0, _offset_y = 0;
    WYRD_FIELD(_offset_x);
    WYRD_FIELD(_offset_y);
    bool _effect_shook = false;
    WYRD_FIELD(_effect_shook);

    void on_pre_draw() override;  // the shake
    void on_draw() override;
    void on_draw_gui() override;
    void on_user(int event) override;  // TEXT_SINGLE_EVENT_DRAW

private:
    void draw_character(int font_asset) const;
    void draw_sprite_frame() const;
};
