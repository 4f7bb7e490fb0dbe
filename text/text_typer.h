#pragma once
// The one object through which the game shows text. Create it at the text's
// origin, set `text` in the same frame, and it types the string out over the
// following frames in its end step: one glyph (text_single) per visible
// character, voice blips, and commands in braces for speed, pauses, fonts,
// colours, faces, choices, macros and script calls. For a text laid out at
// once, put {instant true} in front and raise TYPER_EVENT_STEP_NOW right after
// setting `text`.

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "text/text_single.h"
#include "text/typer_script.h"
#include "text/typer_tables.h"

constexpr int TYPER_EVENT_CHAR = 0;       // place `_char` as a glyph and advance the cursor
constexpr int TYPER_EVENT_NEWLINE = 1;    // line break
constexpr int TYPER_EVENT_COMMAND = 2;    // run the command in `_list_cmd`
constexpr int TYPER_EVENT_CLEAR = 3;      // destroy the glyphs, cursor back to the origin
constexpr int TYPER_EVENT_FOLLOW = 4;     // move glyphs and the own face with the typer
constexpr int TYPER_EVENT_SETUP = 5;      // predefined macros (once, at creation)
constexpr int TYPER_EVENT_STEP_NOW = 15;  // the end-of-frame step, at once

class text_typer : public engine::Instance {
    WYRD_OBJECT(text_typer, engine::Instance)
public:
    // ---- set and read by callers ----
    std::string text;
    WYRD_FIELD(text);
    double width = 0;   // the largest cursor x reached
    double height = 0;  // the largest cursor y reached after a line break
    WYRD_FIELD(width);
    WYRD_FIELD(height);
    bool override_alpha_enabled = false;
    double override_alpha = 1;
    WYRD_FIELD(override_alpha_enabled);
    WYRD_FIELD(override_alpha);
    bool override_color_text_enabled = false;
    // Four corner colours, or one colour for all four.
    std::vector<double> override_color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    WYRD_FIELD(override_color_text_enabled);
    WYRD_FIELD(override_color_text);
    std::vector<double> _list_inst;  // glyph ids in typing order
    WYRD_FIELD(_list_inst);

    // ---- typing state ----
    double _char_proc = 1;  // 1-based code point index of the next character of `text`
    WYRD_FIELD(_char_proc);
    double _speed = 0;
    WYRD_FIELD(_speed);
    double _char_frame_remain = 0;
    WYRD_FIELD(_char_frame_remain);
    double _sleep = 0;
    WYRD_FIELD(_sleep);
    double _char_per_frame = 1;
    WYRD_FIELD(_char_per_frame);
    bool _paused = false;
    WYRD_FIELD(_paused);
    bool _skippable = true;
    WYRD_FIELD(_skippable);
    bool _skipping = false;
    WYRD_FIELD(_skipping);
    bool _instant = false;
    WYRD_FIELD(_instant);
    double _skip_space = 1;
    WYRD_FIELD(_skip_space);
    std::string _char;
    WYRD_FIELD(_char);
    double _char_x = 0, _char_y = 0;
    WYRD_FIELD(_char_x);
    WYRD_FIELD(_char_y);
    double _space_x = 0, _space_y = 0;
    WYRD_FIELD(_space_x);
    WYRD_FIELD(_space_y);
    double _char_sprite = -1, _char_sprite_image = 0;
    WYRD_FIELD(_char_sprite);
    WYRD_FIELD(_char_sprite_image);
    double _voice = TYPER_VOICE_GROUP_DEFAULT;
    WYRD_FIELD(_voice);
    double _voice_single = -1;
    WYRD_FIELD(_voice_single);
    bool _voice_played = false;
    WYRD_FIELD(_voice_played);
    std::vector<engine::Value> _list_cmd;  // the command being run: name, then arguments
    WYRD_FIELD(_list_cmd);
    TyperMacros _map_macro;
    double _face = engine::kNoInstance;  // the own face's id
    WYRD_FIELD(_face);
    double _face_linked = -1;
    WYRD_FIELD(_face_linked);
    double _char_linked = -1;
    WYRD_FIELD(_char_linked);
    double _choice = -1;  // the highlighted option, -1 while no choice runs
    WYRD_FIELD(_choice);
    std::vector<double> _choice_x{0}, _choice_y{0};
    WYRD_FIELD(_choice_x);
    WYRD_FIELD(_choice_y);
    double _choice_mindex = 0;
    WYRD_FIELD(_choice_mindex);
    engine::Value _choice_macro = "";  // a text names the macro that gets the answer
    WYRD_FIELD(_choice_macro);

    // ---- look, copied into each glyph as it is placed ----
    double _font = TYPER_FONT_GROUP_DIALOG;
    WYRD_FIELD(_font);
    double _scale_x = 1, _scale_y = 1;
    WYRD_FIELD(_scale_x);
    WYRD_FIELD(_scale_y);
    double _angle = 0;
    WYRD_FIELD(_angle);
    double _shadow = 0, _outline = 0;
    WYRD_FIELD(_shadow);
    WYRD_FIELD(_outline);
    CornerColors _color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    WYRD_FIELD(_color_text);
    CornerColors _color_shadow{0x4F3131, 0x4F3131, 0x730F0F, 0x730F0F};
    WYRD_FIELD(_color_shadow);
    CornerColors _color_outline{0x6E6E6E, 0x6E6E6E, 0x6E6E6E, 0x6E6E6E};
    WYRD_FIELD(_color_outline);
    double _alpha = 1, _alpha_text = 1, _alpha_shadow = 1, _alpha_outline = 1;
    WYRD_FIELD(_alpha);
    WYRD_FIELD(_alpha_text);
    WYRD_FIELD(_alpha_shadow);
    WYRD_FIELD(_alpha_outline);
    double _shadow_x = 0.5, _shadow_y = 0.5;
    WYRD_FIELD(_shadow_x);
    WYRD_FIELD(_shadow_y);
    double _effect = TEXT_EFFECT_NONE;
    WYRD_FIELD(_effect);
    bool _gui = false;
    WYRD_FIELD(_gui);

    void on_create() override;
    void on_cleanup() override;
    void on_end_step() override;
    void on_user(int event) override;
    void on_draw() override;
    void on_draw_gui() override;

    // The commands, by name, with their checks; false when a check fails (typer_commands.cpp).
    bool run_command();
    static std::vector<std::string_view> command_names();
    // Splices text into `text` right behind the command being run, to be typed next.
    bool insert_text(const std::string& utf8);
    bool talking() const;

private:
    friend struct TyperCommands;
    void end_of_frame_step();
    void typing_step();
    bool free_to_type() const;
    bool consume_unprinted();  // commands, line breaks and laid-out spaces; false once destroyed
    void type_character();
    size_t cursor() const;
    void set_cursor(size_t cursor);
    bool past_end() const;
    void sync_text();     // reads `text` again when someone changed it
    void publish_text();  // writes what inserts spliced in back to `text`
    void warm_glyphs() const;
    void place_character();
    void dress_glyph(text_single& glyph, const TyperFontVariant& variant) const;
    void play_blip();
    void line_break();
    void clear_glyphs();
    void follow();
    void choice_input();
    void draw_choice_cursor() const;
    void share_talking(bool talking_now);
    void apply_overrides();

    TyperText script_;           // `text` by code point
    std::string script_source_;  // the `text` script_ was read from
    bool text_dirty_ = false;    // script_ holds inserts that `text` does not show yet
    // Where the glyphs were last moved to: a typer moved at any time, even between frames, takes
    // them along.
    double followed_x_ = 0, followed_y_ = 0;
};
