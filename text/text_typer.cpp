/*
 * Types a string out as glyph objects, with the end step as its clock. A step takes in a changed
 * text, moves placed glyphs with the typer and reads the keys, then counts a wait down or types.
 * Typing reads items from script_ at the cursor: commands, line breaks and laid-out spaces are
 * worked off without using up a step, then one character is placed at the pen (_char_x, _char_y).
 * A command may destroy the typer, so alive() is tested after it. Last, faces learn whether the
 * text talks, overrides go onto the glyphs, and inserts return to text.
 */
#include "text/text_typer.h"

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/flag.h"
#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/data/utf8.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/face.h"
#include "text/text_numbers.h"
#include "text/typer_command.h"
#include "text/typer_metrics.h"

WYRD_REGISTER_OBJECT(text_typer, 1100);

namespace {

constexpr char32_t kIdeographicSpace = 0x3000;

char32_t first_code(std::string_view utf8) {
    std::u32string codes = engine::decode_utf8(utf8);
    return codes.empty() ? 0 : codes[0];
}

void play_menu_sound(const char* name) {
    engine::audio::play_sound(engine::sound_number(name), 1, false);
}

// The glyph list holds ids; a glyph someone else destroyed is simply passed over.
template <class F>
void for_each_glyph(const std::vector<double>& ids, F&& fn) {
    for (double id : ids)
        if (auto* glyph = dynamic_cast<text_single*>(Text_Find(id))) fn(*glyph);
}

}  // namespace

// ---------------------------------------------------------------- events

void text_typer::on_create() {
    followed_x_ = x;
    followed_y_ = y;
    engine::rt().user_event(*this, TYPER_EVENT_SETUP);
}

void text_typer::on_cleanup() {
    // Must come first: linked faces and characters are not destroyed here and would be left
    // talking, and share_talking still needs the links and _face.
    share_talking(false);
    text.clear();
    script_.assign("");
    script_source_.clear();
    clear_glyphs();
    if (engine::Instance* own = Text_Find(_face)) engine::rt().destroy(own);
    _face = engine::kNoInstance;
    _list_cmd.clear();
    _map_macro.clear();
}

void text_typer::on_end_step() {
    end_of_frame_step();
}

void text_typer::on_user(int event) {
    switch (event) {
        case TYPER_EVENT_CHAR: place_character(); break;
        case TYPER_EVENT_NEWLINE: line_break(); break;
        case TYPER_EVENT_COMMAND: run_command(); break;
        case TYPER_EVENT_CLEAR: clear_glyphs(); break;
        case TYPER_EVENT_FOLLOW: follow(); break;
        case TYPER_EVENT_SETUP: _map_macro = Typer_PredefinedMacros(); break;
        case TYPER_EVENT_STEP_NOW: end_of_frame_step(); break;
        default: break;
    }
}

void text_typer::on_draw() {
    if (!_gui) draw_choice_cursor();
}

void text_typer::on_draw_gui() {
    if (_gui) draw_choice_cursor();
}

// ---------------------------------------------------------------- the end-of-frame step

void text_typer::end_of_frame_step() {
    sync_text();
    script_.begin_step();
    _voice_played = false;
    // Before typing, because place_character already uses the new x: a typer moved from 100 to 110
    // shifts its old glyphs by 10, while a glyph placed later in this step starts from 110 and
    // must not be shifted too.
    follow();
    if (_paused && Input_IsPressed(INPUT_CONFIRM)) _paused = false;
    if (_skippable && !_paused && Input_IsPressed(INPUT_CANCEL)) {
        // Both waits are cleared so that skipping starts in this step instead of after the
        // countdown below. The pause command ends it.
        _skipping = true;
        _sleep = 0;
        _char_frame_remain = 0;
    }
    // Before typing, so one confirm press can end a pause and answer a choice, and commands read
    // later in this step already find the answer in the macro.
    if (_choice >= 0) choice_input();
    if (!past_end() && !_paused) {
        if (_sleep > 0) {
            _sleep -= 1;
        } else if (_char_frame_remain > 0) {
            // A character sets this to _speed, and a step that finds 0 types the next. With _speed
            // 2, two steps count 2 down to 0 and the third types, so characters come three steps
            // apart.
            _char_frame_remain -= 1;
        } else {
            typing_step();
            if (!alive()) return;
        }
    }
    share_talking(talking());
    apply_overrides();
    publish_text();
}

// The wait between characters does not count as silence, so a slow text keeps its face talking; a
// sleep, a pause or the end stops it.
bool text_typer::talking() const {
    return _sleep <= 0 && !_paused && !past_end();
}

bool text_typer::free_to_type() const {
    return (_sleep <= 0 || _skipping || _instant) && !_paused && !past_end();
}

void text_typer::typing_step() {
    do {
        if (!consume_unprinted()) return;
        // Asked again because the commands just run may have begun a sleep or a pause, or reached
        // the end.
        if (free_to_type()) type_character();
    } while ((_skipping || _instant) && free_to_type());
}

bool text_typer::consume_unprinted() {
    while (free_to_type()) {
        TyperItem item = script_.read(cursor(), _skip_space > 0.5);
        switch (item.kind) {
            case TyperItemKind::Command:
                // The cursor goes past the command before it runs, because insert_text splices at
                // the cursor: inserted text then lies right behind the command and is read next.
                set_cursor(item.next);
                _list_cmd = Typer_ConvertTokens(item.tokens, _map_macro);
                engine::rt().user_event(*this, TYPER_EVENT_COMMAND);
                if (!alive()) return false;
                break;
            case TyperItemKind::BrokenCommand:
                Console_OutputLine("WARNING! Text typer command is not valid in \"" +
                                   script_.utf8() + "\"!");
                // Without this step forward the loop would read the same broken command for ever.
                set_cursor(item.next);
                break;
            case TyperItemKind::LineBreak:
                set_cursor(item.next);
                engine::rt().user_event(*this, TYPER_EVENT_NEWLINE);
                break;
            case TyperItemKind::Space:
                _char = " ";
                engine::rt().user_event(*this, TYPER_EVENT_CHAR);
                set_cursor(item.next);
                break;
            default: return true;
        }
    }
    return true;
}

void text_typer::type_character() {
    TyperItem item = script_.read(cursor(), _skip_space > 0.5);
    if (item.kind == TyperItemKind::Character) {
        _char = engine::encode_utf8(std::u32string_view(&item.code, 1));
        engine::rt().user_event(*this, TYPER_EVENT_CHAR);
        _char_frame_remain = _speed;
    }
    set_cursor(item.next);
}

// ---------------------------------------------------------------- the text and its cursor

size_t text_typer::cursor() const {
    // Past the end of any text there is, for a cursor set by name to something wild.
    if (!(_char_proc >= 1)) return 0;
    // _char_proc counts from 1: in a text of 3 code points, 1 gives index 0, 3 gives 2, and 4
    // gives 3, the end. A huge value is compared before the cast and gives the end too; NaN fails
    // the test above and gives 0.
    return _char_proc <= static_cast<double>(script_.size()) ? static_cast<size_t>(_char_proc) - 1
                                                             : script_.size();
}

void text_typer::set_cursor(size_t c) {
    _char_proc = static_cast<double>(c) + 1;
}

bool text_typer::past_end() const {
    return cursor() >= script_.size();
}

// A caller (or a script run from the text) may set `text` at any time; the typer reads it afresh.
void text_typer::sync_text() {
    if (text == script_source_) return;
    // The cursor stays put: after ten typed code points a new text is read from its eleventh,
    // unless _char_proc is set back to 1.
    script_.assign(text);
    script_source_ = text;
    warm_glyphs();
}

void text_typer::publish_text() {
    if (!text_dirty_) return;
    text = script_.utf8();
    // Recorded as the source too, or the next sync_text would take the typer's own write for a
    // caller's change.
    script_source_ = text;
    text_dirty_ = false;
}

bool text_typer::insert_text(const std::string& utf8) {
    if (!script_.insert(cursor(), utf8)) {
        Console_OutputLine("WARNING! Text typer refused to insert more text into \"" +
                           script_.utf8() + "\"!");
        return false;
    }
    text_dirty_ = true;
    warm_glyphs();
    return true;
}

// New glyphs are rendered when the text arrives, so the frame that first draws them pays nothing.
void text_typer::warm_glyphs() const {
    std::u32string_view rest = script_.codes().substr(std::min(cursor(), script_.size()));
    std::u32string latin, other;
    for (char32_t c : rest) (c < 128 ? latin : other) += c;
    const TyperFontGroup& g = Typer_FontGroupInUse(_font);
    if (!latin.empty()) engine::gfx::font_warm(g.variant[0].font, engine::encode_utf8(latin));
    if (!other.empty()) engine::gfx::font_warm(g.variant[1].font, engine::encode_utf8(other));
}

// ---------------------------------------------------------------- layout

void text_typer::place_character() {
    const TyperFontGroup& g = Typer_FontGroupInUse(_font);
    char32_t code = first_code(_char);
    const TyperFontVariant& v = g.variant[code < 128 ? 0 : 1];
    const engine::Sprite* sprite = engine::Assets::get().sprite(Text_Int(_char_sprite));
    if (code != U' ' && code != kIdeographicSpace) {
        int latin = g.variant[0].font;
        // Centres the other font on the Latin line: blank heights 16 and 12 at _scale_y 2 give (16
        // - 12) / 2 * 2 = 4 pixels down.
        double offset = v.font == latin
                            ? 0
                            : (Typer_BlankHeight(latin) - Typer_BlankHeight(v.font)) / 2 * _scale_y;
        auto* glyph =
            engine::rt().create_at_depth<text_single>(x + _char_x, y + _char_y + offset, depth);
        dress_glyph(*glyph, v);
        if (sprite) {
            glyph->sprite = sprite->number;
            glyph->sprite_image = _char_sprite_image;
            glyph->x += sprite->origin_x * _scale_x;
            glyph->y += sprite->origin_y * _scale_y;
        }
        _list_inst.push_back(static_cast<double>(glyph->id()));
        play_blip();
    }
    double w = sprite ? sprite->width : Typer_CharWidth(v.font, _char);
    // Spaces and sprites advance the pen by the same rule: w 8, letter spacing 1 and no _space_x,
    // at variant scale 1 and _scale_x 2, move it by 18.
    _char_x += (w + v.letter_spacing + _space_x) * v.scale_x * _scale_x;
    width = std::max(width, _char_x);
}

// All look fields are written because a fresh glyph has defaults of its own: one left out, such as
// effect, would make the text shake.
void text_typer::dress_glyph(text_single& glyph, const TyperFontVariant& v) const {
    glyph.text = _char;
    glyph.font = v.font;
    glyph.scale_x = _scale_x * v.scale_x;
    glyph.scale_y = _scale_y * v.scale_y;
    glyph.angle = _angle;
    glyph.shadow = _shadow;
    glyph.outline = _outline;
    glyph.color_text = _color_text;
    glyph.color_shadow = _color_shadow;
    glyph.color_outline = _color_outline;
    glyph.shadow_x = _shadow_x;
    glyph.shadow_y = _shadow_y;
    glyph.alpha = _alpha;
    glyph.alpha_text = _alpha_text;
    glyph.alpha_shadow = _alpha_shadow;
    glyph.alpha_outline = _alpha_outline;
    glyph.effect = _effect;
    glyph.gui = _gui;
}

void text_typer::play_blip() {
    if (_voice_played || _skipping || _instant || _voice < 0) return;
    std::span<const int> group = Typer_VoiceGroup(_voice);
    if (group.empty()) return;
    // Checked here again because a later voice command may choose a smaller group: index 3 in a
    // group of 2 falls back to a random pick.
    bool fixed = _voice_single >= 0 && _voice_single < static_cast<double>(group.size());
    size_t member = 0;
    if (fixed)
        member = static_cast<size_t>(_voice_single);
    else if (group.size() > 1)
        member = static_cast<size_t>(engine::rng().irandom(static_cast<double>(group.size() - 1)));
    int sound = group[member];
    if (!engine::audio::sound_exists(sound)) return;
    engine::audio::stop_sound(sound);
    engine::audio::play_sound(sound, 1, false);
    _voice_played = true;
}

void text_typer::line_break() {
    const TyperFontGroup& g = Typer_FontGroupInUse(_font);
    const TyperFontVariant& latin = g.variant[0];
    _char_x = 0;
    // Measured in the Latin font whatever the line holds: blank height 16, line spacing 2 and no
    // _space_y, at variant scale 1 and _scale_y 2, give 36.
    _char_y +=
        (Typer_BlankHeight(latin.font) + g.line_spacing + _space_y) * latin.scale_y * _scale_y;
    height = std::max(height, _char_y);
}

// Goes by id, so destroying glyphs inside the loop does not disturb it. Width, height and the text
// cursor survive a clear.
void text_typer::clear_glyphs() {
    for_each_glyph(_list_inst, [](text_single& glyph) { engine::rt().destroy(&glyph); });
    _list_inst.clear();
    _char_x = 0;
    _char_y = 0;
}

void text_typer::follow() {
    double dx = x - followed_x_, dy = y - followed_y_;
    if (dx != 0 || dy != 0) {
        for_each_glyph(_list_inst, [&](text_single& glyph) {
            glyph.x += dx;
            glyph.y += dy;
        });
        if (engine::Instance* own = Text_Find(_face)) {
            own->x += dx;
            own->y += dy;
        }
    }
    followed_x_ = x;
    followed_y_ = y;
}

// ---------------------------------------------------------------- choices

void text_typer::choice_input() {
    bool right = Input_IsPressed(INPUT_RIGHT), left = Input_IsPressed(INPUT_LEFT);
    if (right) play_menu_sound("snd_menu_switch");
    if (left) play_menu_sound("snd_menu_switch");
    _choice += (right ? 1 : 0) - (left ? 1 : 0);
    // Wraps round: with _choice_mindex 2, left from 0 gives -1 and so 2, right from 2 gives 3 and
    // so 0. Both keys together cancel out.
    if (_choice < 0) _choice = _choice_mindex;
    if (_choice > _choice_mindex) _choice = 0;
    if (!Input_IsPressed(INPUT_CONFIRM)) return;
    if (_choice_macro.is_text()) _map_macro[_choice_macro.text()] = _choice;
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_TYPER_CHOICE, _choice);
    _choice = -1;
    play_menu_sound("snd_menu_confirm");
}

void text_typer::draw_choice_cursor() const {
    if (!(_choice >= 0 && _choice <= _choice_mindex)) return;
    auto c = static_cast<size_t>(_choice);
    double cx = c < _choice_x.size() ? _choice_x[c] : 0;
    double cy = c < _choice_y.size() ? _choice_y[c] : 0;
    engine::gfx::draw_sprite(engine::sprite_number("spr_battle_soul_red"), 0, x + cx, y + cy);
}

// ---------------------------------------------------------------- talking and overrides

void text_typer::share_talking(bool talking_now) {
    if (auto* own = dynamic_cast<face*>(Text_Find(_face))) {
        own->talking = talking_now;
        own->gui = _gui;
        own->depth = depth;
    }
    if (_face_linked != -1) {
        engine::rt().with<face>([&](face& f) {
            if (f.face_id == _face_linked) f.talking = talking_now;
        });
    }
    if (_char_linked != -1) Typer_CharTalking(_char_linked, talking_now);
}

void text_typer::apply_overrides() {
    // Switching an override off restores nothing: glyphs keep the last alpha or colours it wrote.
    if (!override_alpha_enabled && !override_color_text_enabled) return;
    CornerColors colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = override_color_text.size() >= 4 ? override_color_text[i]
                    : override_color_text.empty()   ? 0xFFFFFF
                                                    : override_color_text[0];
    for_each_glyph(_list_inst, [&](text_single& glyph) {
        if (override_alpha_enabled) glyph.alpha = override_alpha;
        if (override_color_text_enabled) glyph.color_text = colors;
    });
}
