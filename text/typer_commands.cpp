// The typer's commands by name, each with its checks: a command whose
// arguments have the wrong kind or lie out of range does nothing, and typing
// goes on. The layers above add their own (text/typer_command.h).
#include <cmath>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/console.h"
#include "core/helpers.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/face.h"
#include "text/text_numbers.h"
#include "text/text_typer.h"
#include "text/typer_command.h"
#include "text/typer_metrics.h"

using engine::Value;
using Args = std::span<const Value>;

namespace {

// At scale 1 a typer at x 100 moves to 158 and its face is created at 158 - 35 = 123, so the text
// makes room for the face on its left.
constexpr double kFaceIndent = 58;
constexpr double kFaceLeft = 35;
constexpr double kFaceDown = 25;
constexpr size_t kMaxChoiceOption = 1023;
constexpr int kWhite = 0xFFFFFF;

// Colour presets: text on the top and bottom corners, shadow on all four or top and bottom.
struct ColorPreset {
    int word;  // what GetColorFromString gives for the preset's word
    double text_top, text_bottom, shadow_top, shadow_bottom;
};
// Red lies in the low byte: 0x0000FF is red. A word not listed here changes no colours.
constexpr ColorPreset kPresets[] = {
    {kWhite, kWhite, kWhite, 0x4F3131, 0x730F0F},
    {0x00FFFF, 0xC3FFFF, 0x3CFFFF, 0x004C4C, 0x004C4C},  // yellow
    {0x0000FF, 0x0000C8, 0x0000C8, 0x00004C, 0x00004C},  // red
};

bool number_at(Args a, size_t i) {
    return i < a.size() && a[i].is_number();
}
bool text_at(Args a, size_t i) {
    return i < a.size() && a[i].is_text();
}
bool truth(const Value& v) {
    return v.number() > 0.5;
}

double color_of(const Value& v) {
    return v.is_text() ? GetColorFromString(v.text()) : v.number();
}

bool set_corners(CornerColors& corners, Args a) {
    // One colour fills the four corners and four are taken in corner order; two or three fail
    // before a corner has been written.
    if (a.size() != 1 && a.size() != 4) return false;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = color_of(a[a.size() == 1 ? 0 : i]);
    return true;
}

int sound_of(const Value& v) {
    int n = v.is_text() ? engine::sound_number(v.text()) : Text_Int(v.number());
    return engine::audio::sound_exists(n) ? n : -1;
}

const engine::Sprite* sprite_of(const Value& v) {
    auto& assets = engine::Assets::get();
    return v.is_text() ? assets.sprite(v.text()) : assets.sprite(Text_Int(v.number()));
}

void play_once(int sound) {
    if (sound >= 0) engine::audio::play_sound(sound, 1, false);
}

}  // namespace

// The handlers get the arguments after the name; a false return is a failed check.
struct TyperCommands {
    using Handler = TyperCommand;

    // ---- typing control ----
    static bool speed(text_typer& t, Args a) {
        if (!number_at(a, 0) || a[0].number() < 0) return false;
        // Counts from the next character, as type_character copies _speed into the wait.
        t._speed = a[0].number();
        return true;
    }
    static bool sleep(text_typer& t, Args a) {
        // Skipping and instant text would type on through a sleep and leave _sleep standing, so
        // the command is refused there.
        if (!number_at(a, 0) || a[0].number() < 0 || t._skipping || t._instant) return false;
        t._sleep = a[0].number();
        return true;
    }
    static bool pause(text_typer& t, Args) {
        t._paused = true;
        // Ends skipping, so the text behind the pause is typed at its normal pace. The cleared
        // waits let typing resume in the very step that confirms.
        t._skipping = false;
        t._sleep = 0;
        t._char_frame_remain = 0;
        return true;
    }
    // Makes one handler per bool field at compile time, so a table entry stays a plain function
    // pointer.
    template <bool text_typer::*Field>
    static bool switch_on(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        t.*Field = truth(a[0]);
        return true;
    }
    static bool clear(text_typer& t, Args) {
        engine::rt().user_event(t, TYPER_EVENT_CLEAR);
        return true;
    }
    static bool end(text_typer& t, Args) {
        engine::rt().destroy(&t);
        return true;
    }

    // ---- look ----
    template <double text_typer::*Field>
    static bool number(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        t.*Field = a[0].number();
        return true;
    }
    template <double text_typer::*First, double text_typer::*Second>
    static bool number_pair(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        t.*First = t.*Second = a[0].number();
        return true;
    }
    static bool font(text_typer& t, Args a) {
        if (!number_at(a, 0) || !Typer_FontGroup(a[0].number())) return false;
        t._font = a[0].number();
        // The text still to come was warmed in the old font, so it is warmed again in the new one.
        t.warm_glyphs();
        return true;
    }
    static bool color(text_typer& t, Args a) {
        if (!text_at(a, 0)) return false;
        double word = GetColorFromString(a[0].text());
        for (const ColorPreset& p : kPresets) {
            // Yellow gives 0xC3FFFF to corners 0 and 1 and 0x3CFFFF to 2 and 3. A word without a
            // preset leaves the colours alone, and the command still counts as done.
            if (word != p.word) continue;
            t._color_text = {p.text_top, p.text_top, p.text_bottom, p.text_bottom};
            t._color_shadow = {p.shadow_top, p.shadow_top, p.shadow_bottom, p.shadow_bottom};
        }
        return true;
    }
    template <CornerColors text_typer::*Field>
    static bool corners(text_typer& t, Args a) {
        return set_corners(t.*Field, a);
    }
    static bool effect(text_typer& t, Args a) {
        if (!number_at(a, 0) || a[0].number() < -1) return false;
        t._effect = a[0].number();
        return true;
    }
    static bool depth(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        // Glyphs placed before keep their depth; the own face takes the new one in share_talking.
        t.depth = a[0].number();
        return true;
    }

    // ---- voice ----
    static bool voice(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        double n = a[0].number();
        // -1 is let through as silence: play_blip stops at a voice below 0.
        if (n != -1 && (n < 0 || n >= TYPER_VOICE_GROUP_COUNT)) return false;
        t._voice = n;
        return true;
    }
    static bool voice_single(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        double i = a[0].number();
        // The index is checked against the voice group in use now, so voice belongs before
        // voice_single. -1 goes back to a random member.
        if (i != -1 && (i < 0 || i >= static_cast<double>(Typer_VoiceGroup(t._voice).size())))
            return false;
        t._voice_single = i;
        return true;
    }

    // ---- macros and inserted text ----
    static bool define(text_typer& t, Args a) { return Typer_Define(a, t._map_macro); }
    static bool undefine(text_typer& t, Args a) { return Typer_Undefine(a, t._map_macro); }
    static bool insert(text_typer& t, Args a) {
        // An empty optional is a failed check. Otherwise the text goes in at the cursor, which
        // already stands behind this command, so commands inside it are run as well.
        std::optional<std::string> inserted = Typer_InsertText(a);
        return inserted && t.insert_text(*inserted);
    }
    static bool if_(text_typer& t, Args a) {
        std::optional<std::string> inserted = Typer_IfText(a);
        return inserted && t.insert_text(*inserted);
    }

    // ---- choices ----
    static bool choice(text_typer& t, Args a) {
        // Two forms share the name: a number records an option at the pen, while a text or nothing
        // starts the choice on option 0. Starting does not hold typing back; a pause command
        // behind it does that.
        if (a.empty() || a[0].is_text()) {
            t._choice_macro = a.empty() ? Value() : a[0];
            t._choice = 0;
            return true;
        }
        if (a[0].number() < 0 || a[0].number() > static_cast<double>(kMaxChoiceOption))
            return false;
        // The range check keeps this cast and the resize below within 1024 entries; 2.9 becomes
        // option 2, and skipped numbers get position 0.
        auto n = static_cast<size_t>(a[0].number());
        if (t._choice_x.size() <= n) t._choice_x.resize(n + 1, 0);
        if (t._choice_y.size() <= n) t._choice_y.resize(n + 1, 0);
        const TyperFontVariant& latin = Typer_FontGroupInUse(t._font).variant[0];
        // The cursor sprite goes one blank left of the pen and half a blank down: pen x 100, blank
        // width 8 and scale 1 * 2 give 100 - 16 = 84.
        t._choice_x[n] = t._char_x - Typer_BlankWidth(latin.font) * latin.scale_x * t._scale_x;
        t._choice_y[n] = t._char_y + Typer_BlankHeight(latin.font) / 2 * latin.scale_y * t._scale_y;
        // The option recorded last becomes the highest one the cursor reaches, so options are
        // given in rising order.
        t._choice_mindex = static_cast<double>(n);
        return true;
    }

    // ---- calls ----
    // Only the game's own scripts answer, by name or by number; anything else does nothing.
    static bool script(text_typer& t, Args a) {
        if (a.empty()) return false;
        const engine::ScriptRegistry& scripts = engine::ScriptRegistry::get();
        std::string name =
            a[0].is_text() ? a[0].text() : scripts.name_of(a[0].number()).value_or("");
        if (!scripts.exists(name)) {
            Console_OutputLine(
                "Text typer: no script is " +
                (a[0].is_text() ? "named \"" + name + "\"." : "numbered " + a[0].to_text() + "."));
            return false;
        }
        if (a.size() - 1 > engine::kMaxScriptArgs) return false;
        // Inserts may still be in script_ alone; publishing them first lets the script read the
        // full text, and keeps sync_text from dropping them if the script adds to it.
        t.publish_text();
        engine::ScriptRegistry::get().call(name, a.subspan(1));
        // The script may have destroyed the typer. If it lives, a text the script set is taken in
        // now, so that the rest of this step types from it.
        if (t.alive()) t.sync_text();
        return true;
    }
    static bool sound(text_typer&, Args a) {
        if (a.empty() || sound_of(a[0]) < 0) return false;
        play_once(sound_of(a[0]));
        return true;
    }
    static bool sprite(text_typer& t, Args a) {
        const engine::Sprite* s = a.empty() ? nullptr : sprite_of(a[0]);
        if (!s) return false;
        t._char_sprite = s->number;
        t._char_sprite_image = number_at(a, 1) ? a[1].number() : 0;
        // A space left in _char from the last item would make place_character move the pen and
        // draw no sprite; an empty _char reads as code 0, which gets a glyph.
        t._char = "";
        engine::rt().user_event(t, TYPER_EVENT_CHAR);
        // Taken back at once, or the letters that follow would be drawn as this sprite. No wait is
        // set, so the next character can come in the same step.
        t._char_sprite = -1;
        t._char_sprite_image = 0;
        return true;
    }

    // ---- faces and characters ----
    static bool face_(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        double n = a[0].number();
        int object = Typer_FaceObject(n);
        if (n != -1 && object < 0) return false;
        engine::Instance* own = Text_Find(t._face);
        double indent = kFaceIndent * t._scale_x;
        // The text is indented once, with the first face: a change of face keeps the indent, and
        // -1 takes it back.
        if (own) {
            engine::rt().destroy(own);
            t._face = engine::kNoInstance;
            if (n == -1) shift(t, -indent);
        } else if (n != -1) {
            shift(t, indent);
        }
        if (n == -1) return true;
        // Created after the shift, because its place is reckoned from the typer's indented x.
        engine::Instance* f = engine::rt().create_at_depth(object, t.x - kFaceLeft * t._scale_x,
                                                           t.y + kFaceDown * t._scale_y, t.depth);
        // An object that is not a face gets no look here but is still owned: follow moves it and
        // on_cleanup destroys it.
        if (auto* portrait = dynamic_cast<face*>(f)) {
            portrait->gui = t._gui;
            portrait->image_xscale = t._scale_x;
            portrait->image_yscale = t._scale_y;
        }
        t._face = f ? static_cast<double>(f->id()) : engine::kNoInstance;
        return true;
    }
    static void shift(text_typer& t, double dx) {
        t.x += dx;
        // Raised now rather than left to the next step: a character typed later in this step
        // starts from the new x, and a late follow would move it a second time.
        engine::rt().user_event(t, TYPER_EVENT_FOLLOW);
    }
    static bool face_emotion(text_typer& t, Args a) {
        if (!number_at(a, 0)) return false;
        double e = a[0].number();
        if (auto* own = dynamic_cast<face*>(Text_Find(t._face))) own->emotion = e;
        if (t._face_linked != -1) {
            engine::rt().with<face>([&](face& f) {
                if (f.face_id == t._face_linked) f.emotion = e;
            });
        }
        return true;
    }
    static bool unlink_face(text_typer& t, Args) {
        t._face_linked = -1;
        return true;
    }
    static bool unlink_char(text_typer& t, Args) {
        t._char_linked = -1;
        return true;
    }
    static std::unordered_map<std::string, Handler>& table();
};

std::unordered_map<std::string, TyperCommands::Handler>& TyperCommands::table() {
    using T = text_typer;
    using C = TyperCommands;
    // A local static is built on first use, so other layers can add commands at start-up whatever
    // order the files are initialised in.
    static std::unordered_map<std::string, Handler> commands = {
        {"speed", &C::speed},
        {"sleep", &C::sleep},
        {"pause", &C::pause},
        {"instant", &C::switch_on<&T::_instant>},
        {"skippable", &C::switch_on<&T::_skippable>},
        {"skip_space", &C::number<&T::_skip_space>},
        {"clear", &C::clear},
        {"end", &C::end},
        {"font", &C::font},
        {"scale", &C::number_pair<&T::_scale_x, &T::_scale_y>},
        {"scale_x", &C::number<&T::_scale_x>},
        {"scale_y", &C::number<&T::_scale_y>},
        {"space_x", &C::number<&T::_space_x>},
        {"space_y", &C::number<&T::_space_y>},
        {"color", &C::color},
        {"color_text", &C::corners<&T::_color_text>},
        {"color_shadow", &C::corners<&T::_color_shadow>},
        {"color_outline", &C::corners<&T::_color_outline>},
        {"shadow", &C::number<&T::_shadow>},
        {"outline", &C::number<&T::_outline>},
        {"shadow_pos", &C::number_pair<&T::_shadow_x, &T::_shadow_y>},
        {"shadow_x", &C::number<&T::_shadow_x>},
        {"shadow_y", &C::number<&T::_shadow_y>},
        {"alpha", &C::number<&T::_alpha>},
        {"alpha_text", &C::number<&T::_alpha_text>},
        {"alpha_shadow", &C::number<&T::_alpha_shadow>},
        {"alpha_outline", &C::number<&T::_alpha_outline>},
        {"effect", &C::effect},
        {"depth", &C::depth},
        {"gui", &C::switch_on<&T::_gui>},
        {"voice", &C::voice},
        {"voice_single", &C::voice_single},
        {"define", &C::define},
        {"undefine", &C::undefine},
        {"insert", &C::insert},
        {"if", &C::if_},
        {"choice", &C::choice},
        {"script", &C::script},
        {"sound", &C::sound},
        {"sprite", &C::sprite},
        {"face", &C::face_},
        {"face_emotion", &C::face_emotion},
        {"face_link", &C::number<&T::_face_linked>},
        {"face_unlink", &C::unlink_face},
        {"char_link", &C::number<&T::_char_linked>},
        {"char_unlink", &C::unlink_char},
    };
    return commands;
}

void Typer_AddCommand(std::string name, TyperCommand command) {
    TyperCommands::table().emplace(std::move(name), command);
}

bool Typer_IsNumberAt(TyperArgs a, size_t i) {
    return number_at(a, i);
}

bool text_typer::run_command() {
    if (_list_cmd.empty() || !_list_cmd[0].is_text()) return false;
    const auto& commands = TyperCommands::table();
    auto it = commands.find(_list_cmd[0].text());
    // An unknown name gives false and no console message; on_user drops the result, so typing goes
    // on.
    if (it == commands.end()) return false;
    // The handler may end the typer, and the arguments must outlive that.
    std::vector<Value> tokens = _list_cmd;
    return it->second(*this, std::span<const Value>(tokens).subspan(1));
}

std::vector<std::string_view> text_typer::command_names() {
    std::vector<std::string_view> names;
    // The views point at the table's own keys, which stay in place when commands are added later.
    // Their order is unspecified.
    for (const auto& [name, handler] : TyperCommands::table()) names.push_back(name);
    return names;
}
