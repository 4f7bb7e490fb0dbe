/*
 * Drives the game from a script of text commands, one a line. run() reads a line, split_words()
 * cuts it into words and Session::execute() hands them to the handler of the first word, which
 * returns an empty string or the reason it failed; the first failure ends the run. Answers go to
 * the output stream, errors to the error stream. Input commands only queue their changes, and game
 * time moves only through run_frames(). The stop signal is shared state, looked at between lines
 * and between frames.
 */
#include "probe/probe.h"

#include <signal.h>

#include <cctype>
#include <csignal>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace probe {
namespace {

using engine::Value;

// SIGTERM or SIGINT ends the script between two frames, so a scenario that hangs can be
// stopped by a timeout and still ends its game cleanly.
volatile std::sig_atomic_t g_stop_signal = 0;

// Only stores the number, since little else is allowed inside a signal handler; the loops in
// run(), run_frames(), repeat() and until() look at it and stop.
extern "C" void on_stop_signal(int signal) {
    g_stop_signal = signal;
}

// Without SA_RESTART, a script read waiting on standard input gives up at the signal too.
void catch_stop_signals() {
    // The braces zero the struct, which is what leaves sa_flags without SA_RESTART.
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// ---------------------------------------------------------------- printing

std::string show(const Value& v) {
    // The round-trip form keeps digits the game's own text would drop: 0.1234 prints as 0.1234
    // here, but as 0.12 through format_number().
    if (v.is_number()) return engine::format_round_trip(v.number());
    std::string out = "\"";
    // Escapes what split_words() undoes, so a printed text stays on one line and can be pasted
    // back into a script as a quoted word.
    for (char c : v.text()) {
        if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

// The numbers 1 and 2.5 give [1 2.5]; an empty array gives [].
std::string show_array(const std::vector<Value>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? " " : "") + show(values[i]);
    return out + "]";
}

// ---------------------------------------------------------------- reading a line

// Words separated by blanks; a word in double quotes keeps its blanks and escapes.
struct Word {
    std::string text;
    // Lets argument() tell the text "12" from the number 12, and a quoted object name from the
    // object's number.
    bool quoted = false;
};

// Fails only on an unclosed quote. A closing quote ends its word at once, so "a"b makes two words,
// while a quote inside a bare word is an ordinary character: ab"c is one word.
bool split_words(const std::string& line, std::vector<Word>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        // The cast is needed because isspace() is undefined for negative values, which a plain
        // char can hold for bytes past 127.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash as the last character of the line has nothing to escape, so it is
                // kept as it is and the quote is then reported as unclosed.
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    w.text += e == 'n' ? '\n' : e;
                } else {
                    w.text += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                w.text += line[i++];
        }
        out.push_back(std::move(w));
    }
    return true;
}

// The whole word has to read as a number: "12px" gives nothing, and argument() then tries it as an
// asset name.
std::optional<double> as_number(const std::string& s) {
    double n = 0;
    if (engine::parse_number(s, n)) return n;
    return std::nullopt;
}

// A name of an object, room, sprite, sound or font stands for its number.
std::optional<double> asset_number(const std::string& name) {
    // The order decides when kinds share a name: an object wins over a room, then come sprites,
    // sounds and fonts.
    if (auto* t = engine::ObjectRegistry::get().find(name)) return t->number;
    if (auto* r = engine::RoomRegistry::get().find(name)) return r->number;
    const auto& assets = engine::Assets::get();
    if (auto* s = assets.sprite(name)) return s->number;
    if (auto* s = assets.sound(name)) return s->number;
    if (auto* f = assets.font(name)) return f->number;
    return std::nullopt;
}

// A bare word that is neither a number nor a known name gives nothing instead of turning into a
// text, so a misspelt name is reported by the caller. Texts have to be quoted.
std::optional<Value> argument(const Word& w) {
    if (w.quoted) return Value(w.text);
    if (auto n = as_number(w.text)) return Value(*n);
    if (auto n = asset_number(w.text)) return Value(*n);
    return std::nullopt;
}

// Names are matched with their case, so "enter" is unknown, but single letters are not: z and Z
// both give 90. A digit gives its character code, "1" being 49.
std::optional<int> key_code(std::string name) {
    static const std::map<std::string, int> named = {
        {"Enter", 13}, {"Shift", 16},  {"Ctrl", 17},       {"Alt", 18},
        {"Space", 32}, {"Escape", 27}, {"Backquote", 192}, {"Left", 37},
        {"Up", 38},    {"Right", 39},  {"Down", 40}};
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) return name[0];
    // The length test leaves a lone F to the letter branch above. F1 gives 112 and F12 gives 123;
    // F0, F13 and F1.5 give nothing.
    if (name.size() >= 2 && name[0] == 'F') {
        auto n = as_number(name.substr(1));
        if (n && *n >= 1 && *n <= 12 && *n == static_cast<int>(*n))
            return 111 + static_cast<int>(*n);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- the session

class Session {
public:
    // The platform is made and the hour fixed before the runtime exists, so both are in place by
    // the time it is constructed. A video name other than "offscreen" means none, and an audio
    // name other than "loopback" means null.
    Session(const Options& options, std::ostream& out) : options_(options), out_(out) {
        engine::PlatformOptions po;
        po.video =
            options.video == "offscreen" ? engine::VideoMode::Offscreen : engine::VideoMode::None;
        po.audio =
            options.audio == "loopback" ? engine::AudioMode::Loopback : engine::AudioMode::Null;
        platform_ = std::make_unique<engine::Platform>(po);
        engine::set_fixed_hour(options.hour);
        engine::Runtime::Options ro;
        ro.seed = options.seed;
        runtime_ = std::make_unique<engine::Runtime>(ro);
    }

    // Empty when the line ran; otherwise why it could not.
    std::string execute(const std::vector<Word>& w) {
        // Handlers get the whole line, so w[0] is the command itself and arguments start at w[1].
        // repeat() comes back in here with the shortened line.
        if (w.empty()) return "";
        const std::string& cmd = w[0].text;
        if (cmd == "frames") return frames(w);
        if (cmd == "key") return key(w);
        if (cmd == "tap") return tap(w);
        if (cmd == "mouse") return mouse(w);
        if (cmd == "button") return button(w);
        if (cmd == "print") return print(w);
        if (cmd == "set") return set(w);
        if (cmd == "create") return create(w);
        if (cmd == "destroy") return destroy(w);
        if (cmd == "call") return call(w);
        if (cmd == "screenshot") return screenshot(w);
        if (cmd == "goto") return go_to(w);
        if (cmd == "event") return event(w);
        if (cmd == "repeat") return repeat(w);
        if (cmd == "until") return until(w);
        return "unknown command " + cmd;
    }

private:
    // Handlers that need rooms or instances return this text when it is not empty. Input commands,
    // screenshots and globals do not ask, so a script can set a global or queue a key before the
    // first frame.
    std::string need_started() const { return started_ ? "" : "the game has not run a frame yet"; }

    // The one place that steps the runtime. It may run fewer than n frames without an error: once
    // the game has ended or a signal has come, the loop stops, and later calls step nothing.
    void run_frames(int n) {
        for (int i = 0; i < n && !runtime_->ended() && !g_stop_signal; ++i) runtime_->step();
        started_ = true;
    }

    std::string frames(const std::vector<Word>& w) {
        // The size is tested before w[1] is touched, and a missing or extra word ends in the same
        // answer as a negative count.
        auto n = w.size() == 2 ? as_number(w[1].text) : std::nullopt;
        if (!n || *n < 0) return "frames takes a count";
        run_frames(static_cast<int>(*n));
        return "";
    }

    std::string key(const std::vector<Word>& w) {
        if (w.size() != 3 || (w[1].text != "down" && w[1].text != "up")) return "key down|up NAME";
        auto code = key_code(w[2].text);
        if (!code) return "unknown key " + w[2].text;
        // Runs no frame, unlike tap(). A key put down stays so for the script until a line that
        // queues its release.
        engine::input::queue_key(*code, w[1].text == "down");
        return "";
    }

    std::string tap(const std::vector<Word>& w) {
        if (w.size() != 2) return "tap NAME";
        auto code = key_code(w[1].text);
        if (!code) return "unknown key " + w[1].text;
        // The press is queued before the frame and the release after it, so the release waits for
        // the next line that runs a frame.
        engine::input::queue_key(*code, true);
        run_frames(1);
        engine::input::queue_key(*code, false);
        return "";
    }

    std::string mouse(const std::vector<Word>& w) {
        // Both coordinates stay empty unless there are exactly three words, which keeps w[1] and
        // w[2] in bounds.
        auto x = w.size() == 3 ? as_number(w[1].text) : std::nullopt;
        auto y = w.size() == 3 ? as_number(w[2].text) : std::nullopt;
        if (!x || !y) return "mouse X Y";
        engine::input::queue_mouse_move(*x, *y);
        return "";
    }

    std::string button(const std::vector<Word>& w) {
        if (w.size() != 3 || (w[1].text != "down" && w[1].text != "up") ||
            (w[2].text != "left" && w[2].text != "right"))
            return "button down|up left|right";
        engine::input::queue_mouse_button(
            w[2].text == "left" ? engine::input::kMouseLeft : engine::input::kMouseRight,
            w[1].text == "down");
        return "";
    }

    // An object name (descendants included) or an instance id.
    std::optional<double> target(const Word& w) const {
        // The result is an object number or an instance id in one double; users tell them apart by
        // comparing with kFirstInstanceId, as Runtime::for_each does. Smaller numbers are refused,
        // so an object has to be given by its name.
        if (auto* t = engine::ObjectRegistry::get().find(w.text)) return t->number;
        if (auto n = as_number(w.text); n && *n >= engine::kFirstInstanceId) return *n;
        return std::nullopt;
    }

    // A number without a registered type is shown as the number itself, so the output line keeps
    // its number of words.
    std::string object_name(int object) const {
        auto* t = engine::ObjectRegistry::get().find(object);
        return t ? t->name : std::to_string(object);
    }

    std::optional<Value> flag(double type, double slot) const {
        // Passed as the third argument of Flag_Get: when this same text comes back, the flag
        // counts as unset. That way a flag that holds 0 still prints 0.
        static const Value kMissing("\x01unset");
        Value args[] = {type, slot, kMissing};
        auto v = engine::ScriptRegistry::get().call("Flag_Get", args);
        if (!v || *v == kMissing) return std::nullopt;
        return v;
    }

    // The word count is part of each match, so "print room x" falls through to "unknown print
    // room". Globals come before the started test because they can be read without a frame.
    std::string print(const std::vector<Word>& w) {
        const std::string what = w.size() > 1 ? w[1].text : "";
        if (what == "global" && w.size() == 3) {
            Value v;
            bool known = engine::GlobalTable::get().get(w[2].text, v);
            out_ << "global " << w[2].text << " " << (known ? show(v) : "unset") << "\n";
            return "";
        }
        if (auto e = need_started(); !e.empty()) return e;
        if (what == "room" && w.size() == 2) {
            const auto* def = runtime_->room_def();
            out_ << "room " << (def ? def->name : "none") << " " << runtime_->room() << "\n";
            return "";
        }
        if (what == "flag" && w.size() == 4) {
            auto t = as_number(w[2].text), s = as_number(w[3].text);
            if (!t || !s) return "print flag T S";
            // Asked first because flag() returns nothing both for a missing script and for an
            // unset flag, and only the second should print as unset.
            if (!engine::ScriptRegistry::get().exists("Flag_Get"))
                return "the game has no flag store";
            auto v = flag(*t, *s);
            out_ << "flag " << w[2].text << " " << w[3].text << " " << (v ? show(*v) : "unset")
                 << "\n";
            return "";
        }
        if (what == "count" && w.size() == 3) {
            auto obj = target(w[2]);
            if (!obj) return "unknown object " + w[2].text;
            out_ << "count " << w[2].text << " " << runtime_->count(static_cast<int>(*obj)) << "\n";
            return "";
        }
        if (what == "field" && w.size() == 4) return print_field(w[2], w[3].text);
        if (what == "instances" && (w.size() == 2 || w.size() == 3)) {
            // With no object named, the walk covers every live instance. The optional lets one
            // test catch an unknown name in the other case.
            std::optional<double> obj = engine::kAll;
            if (w.size() == 3) obj = target(w[2]);
            if (!obj) return "unknown object " + w[2].text;
            runtime_->for_each(*obj, [&](engine::Instance& i) {
                out_ << "instance " << i.id() << " " << object_name(i.object_index()) << " "
                     << show(i.x) << " " << show(i.y) << " " << show(i.depth) << "\n";
            });
            return "";
        }
        if (what == "window" && w.size() == 2) {
            out_ << "window " << engine::window::width() << " " << engine::window::height() << " "
                 << show(Value(engine::window::caption())) << "\n";
            return "";
        }
        if (what == "sounds" && w.size() == 2) {
            for (int s : engine::audio::playing_sounds()) {
                const auto* a = engine::Assets::get().sound(s);
                out_ << "sound " << (a ? a->name : std::to_string(s)) << "\n";
            }
            return "";
        }
        return "unknown print " + what;
    }

    // Puts the values of the visited instances on one line in creation order. With two instances,
    // the first holding 3 and the second lacking the field, hp prints as "field NAME hp 3 unset".
    std::string print_field(const Word& obj_word, const std::string& field) {
        auto obj = target(obj_word);
        if (!obj) return "unknown object " + obj_word.text;
        std::string line = "field " + obj_word.text + " " + field;
        bool known = false;
        runtime_->for_each(*obj, [&](engine::Instance& i) {
            const engine::FieldAccessor* f = i.fields().find(field);
            Value v;
            if (f && f->is_array()) {
                line += " " + show_array(f->get_array(i));
                known = true;
            } else if (i.get_field(field, v)) {
                line += " " + show(v);
                known = true;
            } else {
                line += " unset";
            }
        });
        // Separates a misspelt field from one that has nothing to show. For an object name, the
        // field must be found on an instance or among the type's class fields; a declared field
        // with no live instance prints the line without values. For an instance id, type stays
        // null and the name is not questioned.
        const engine::ObjectType* type = nullptr;
        if (*obj < engine::kFirstInstanceId)
            type = engine::ObjectRegistry::get().find(static_cast<int>(*obj));
        bool declared = !type || type->class_fields().find(field);
        if (!known && !declared) return "unknown field " + field;
        out_ << line << "\n";
        return "";
    }

    std::string set(const std::vector<Word>& w) {
        const std::string what = w.size() > 1 ? w[1].text : "";
        if (what == "global" && w.size() == 4) {
            auto v = argument(w[3]);
            if (!v) return "bad value " + w[3].text;
            // The table can refuse a value; the script then fails at this line instead of going on
            // with the old one.
            if (!engine::GlobalTable::get().set(w[2].text, *v))
                return "global " + w[2].text + " refuses that value";
            return "";
        }
        if (auto e = need_started(); !e.empty()) return e;
        if (what == "field" && w.size() == 5) {
            auto obj = target(w[2]);
            if (!obj) return "unknown object " + w[2].text;
            auto v = argument(w[4]);
            if (!v) return "bad value " + w[4].text;
            std::string refused;
            // Carries on after a refusal: instances that accept the value keep it even though the
            // line fails. With no live instance nothing is set and the line succeeds.
            runtime_->for_each(*obj, [&](engine::Instance& i) {
                if (!i.set_field(w[3].text, *v))
                    refused = "field " + w[3].text + " refuses that value";
            });
            return refused;
        }
        if (what == "flag" && w.size() == 5) {
            auto t = as_number(w[2].text), s = as_number(w[3].text);
            auto v = argument(w[4]);
            if (!t || !s || !v) return "set flag T S VALUE";
            Value args[] = {*t, *s, *v};
            // Only a missing script is a failure here; what Flag_Set itself returns is dropped.
            if (!engine::ScriptRegistry::get().call("Flag_Set", args))
                return "the game has no flag store";
            return "";
        }
        return "unknown set " + what;
    }

    std::string create(const std::vector<Word>& w) {
        if (auto e = need_started(); !e.empty()) return e;
        if (w.size() != 4) return "create OBJECT X Y";
        auto* type = engine::ObjectRegistry::get().find(w[1].text);
        auto x = as_number(w[2].text), y = as_number(w[3].text);
        if (!type) return "unknown object " + w[1].text;
        if (!x || !y) return "create OBJECT X Y";
        engine::Instance* inst = runtime_->create(type->number, *x, *y);
        // When the runtime makes no instance the answer is -1, and the script goes on.
        out_ << "created " << (inst ? inst->id() : -1) << "\n";
        return "";
    }

    std::string destroy(const std::vector<Word>& w) {
        if (auto e = need_started(); !e.empty()) return e;
        if (w.size() != 2) return "destroy OBJECT";
        auto obj = target(w[1]);
        if (!obj) return "unknown object " + w[1].text;
        // list() gathers the pointers first, so the loop does not walk the runtime's own lists
        // while destroy events run. The pointers stay valid throughout, because memory is
        // reclaimed only at the end of a frame and no frame runs here.
        for (engine::Instance* i : runtime_->list(*obj)) runtime_->destroy(i);
        return "";
    }

    std::string call(const std::vector<Word>& w) {
        if (auto e = need_started(); !e.empty()) return e;
        if (w.size() < 2) return "call SCRIPT [ARG ...]";
        std::vector<Value> args;
        // Arguments are resolved before the call, so a bad one means the script does not run at
        // all.
        for (size_t i = 2; i < w.size(); ++i) {
            auto v = argument(w[i]);
            if (!v) return "bad argument " + w[i].text;
            args.push_back(*v);
        }
        auto result = engine::ScriptRegistry::get().call(w[1].text, args);
        // Nothing comes back for an unknown name and for more than 15 arguments alike, so this
        // message covers both.
        if (!result) return "unknown script " + w[1].text;
        out_ << "call " << w[1].text << " " << show(*result) << "\n";
        return "";
    }

    // Like the game's own room change, it takes effect at the end of the next frame.
    std::string go_to(const std::vector<Word>& w) {
        if (auto e = need_started(); !e.empty()) return e;
        if (w.size() != 2) return "goto ROOM";
        const engine::RoomDef* room = engine::RoomRegistry::get().find(w[1].text);
        if (!room) return "unknown room " + w[1].text;
        // A "print room" right after this still shows the old room; after "frames 1" it shows the
        // new one.
        runtime_->goto_room(room->number);
        return "";
    }

    // "repeat N COMMAND ...": the command N times, as N lines of it would run; the first
    // failure stops it.
    std::string repeat(const std::vector<Word>& w) {
        auto n = w.size() > 2 ? as_number(w[1].text) : std::nullopt;
        // Too few words leave n empty, so w[2] is read only when it exists. Refusing a nested
        // repeat keeps the recursion through execute() one level deep.
        if (!n || *n < 1 || *n != static_cast<int>(*n) || w[2].text == "repeat")
            return "repeat N COMMAND ...";
        // Drops "repeat" and the count: "repeat 3 tap Z" runs the words tap and Z three times.
        const std::vector<Word> command(w.begin() + 2, w.end());
        for (int i = 0; i < static_cast<int>(*n) && !runtime_->ended() && !g_stop_signal; ++i)
            if (std::string why = execute(command); !why.empty()) return why;
        return "";
    }

    // Frames, one at a time, until the first instance of the object has the field at the value
    // (none of it counts as not yet), or until the room is the one named, at most `most` of them;
    // a key given is tapped every other frame meanwhile, as a player reads bubbles away. Silent
    // when the wait ends in time.
    std::string until(const std::vector<Word>& w) {
        static const std::string usage =
            "until OBJECT FIELD VALUE MOST | until room ROOM MOST, then [tapping KEY]";
        if (auto e = need_started(); !e.empty()) return e;
        const bool room = w.size() > 1 && w[1].text == "room";
        // The words up to and including MOST: 4 for "until room ROOM MOST", 5 for "until OBJECT
        // FIELD VALUE MOST". So w[words - 1] is MOST in both forms, and "tapping KEY" makes 6 or 7
        // words.
        const size_t words = room ? 4 : 5;
        const bool tapping = w.size() == words + 2 && w[words].text == "tapping";
        if (w.size() != words && !tapping) return usage;
        std::function<bool()> reached;
        if (room) {
            const engine::RoomDef* def = engine::RoomRegistry::get().find(w[2].text);
            if (!def) return "unknown room " + w[2].text;
            reached = [this, number = def->number] { return runtime_->room() == number; };
        } else {
            auto obj = target(w[1]);
            if (!obj) return "unknown object " + w[1].text;
            auto want = argument(w[3]);
            if (!want) return usage;
            // The instance is looked up afresh at each test, since one may be created or destroyed
            // between frames; a kept pointer could outlive its instance. For an object name,
            // nth(..., 0) is the oldest live one.
            reached = [this, obj = *obj, field = w[2].text, want = *want] {
                engine::Instance* i = obj >= engine::kFirstInstanceId
                                          ? runtime_->find_id(obj)
                                          : runtime_->nth(static_cast<int>(obj), 0);
                Value v;
                // Values compare like with like, so a field holding the number 1 does not match
                // the quoted text "1".
                return i && i->get_field(field, v) && v == want;
            };
        }
        auto most = as_number(w[words - 1].text);
        if (!most || *most < 0) return usage;
        std::optional<int> code;
        if (tapping && !(code = key_code(w[words + 1].text)))
            return "unknown key " + w[words + 1].text;
        // The condition is tested before each frame, so a wait that is already met runs none.
        for (int n = 0; n < *most && !reached() && !runtime_->ended() && !g_stop_signal; ++n) {
            // Even n presses and odd n releases: three frames queue down, up, down.
            if (code) engine::input::queue_key(*code, n % 2 == 0);
            run_frames(1);
        }
        // After an odd number of frames the last change queued was a press; without this release
        // the key would stay down for the lines that follow.
        if (code) engine::input::queue_key(*code, false);
        // Tested once more because the loop may have run out on the very frame that met the
        // condition.
        if (reached()) return "";
        std::string what;
        // Stops before MOST, which the message names at its end: "until room NAME: not reached in
        // 10 frames".
        for (size_t i = 1; i + 1 < words; ++i) what += " " + w[i].text;
        return "until" + what + ": not reached in " + w[words - 1].text + " frames";
    }

    std::string event(const std::vector<Word>& w) {
        if (auto e = need_started(); !e.empty()) return e;
        if (w.size() != 3) return "event OBJECT N";
        auto obj = target(w[1]);
        if (!obj) return "unknown object " + w[1].text;
        auto n = as_number(w[2].text);
        if (!n || *n < 0 || *n > 15 || *n != static_cast<int>(*n))
            return "event takes a user event number 0 to 15";
        // The events run within this line, without a frame being stepped.
        runtime_->user_event_all(*obj, static_cast<int>(*n));
        return "";
    }

    std::string screenshot(const std::vector<Word>& w) {
        // A path with blanks has to be quoted, or it splits into more words and gets the usage
        // text.
        if (w.size() != 2) return "screenshot PATH";
        if (!engine::gfx::save_screenshot(w[1].text))
            return "no picture to save (run with --video offscreen)";
        return "";
    }

    Options options_;
    // Held by reference, so the stream has to outlive the session.
    std::ostream& out_;
    // Declared before runtime_ because members are destroyed in reverse order: the runtime goes
    // first, and its destructor runs the game-end and clean-up events while the platform is still
    // there.
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool started_ = false;
};

}  // namespace

// Writes into out as it goes, so a failure leaves the options read before it in place: "--seed 7
// --hour 30" fails with the seed already 7.
bool parse_arguments(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            // Moves the loop's own index, so the value is not read again as an argument. When the
            // option is the last word there is nothing to take, and the option's own message is
            // given.
            return args[++i];
        };
        if (a == "--video") {
            auto v = value();
            if (!v || (*v != "none" && *v != "offscreen"))
                return error = "--video takes none or offscreen", false;
            out.video = *v;
        } else if (a == "--audio") {
            auto v = value();
            if (!v || (*v != "null" && *v != "loopback"))
                return error = "--audio takes null or loopback", false;
            out.audio = *v;
        } else if (a == "--seed") {
            auto v = value();
            auto n = v ? as_number(*v) : std::nullopt;
            // The upper bound is the largest 32-bit unsigned value, which keeps the cast below in
            // range.
            if (!n || *n < 0 || *n > 4294967295.0)
                return error = "--seed takes a whole number", false;
            out.seed = static_cast<unsigned>(*n);
        } else if (a == "--hour") {
            auto v = value();
            auto n = v ? as_number(*v) : std::nullopt;
            if (!n || *n < 0 || *n > 23) return error = "--hour takes 0 to 23", false;
            out.hour = static_cast<int>(*n);
        } else if (!a.empty() && a[0] == '-') {
            return error = "unknown option " + a, false;
        } else if (out.script.empty()) {
            out.script = a;
        } else {
            return error = "more than one script", false;
        }
    }
    return true;
}

// Returns 0 when the script ends, 2 at the first line that fails, and 128 plus the signal number
// when stopped: 143 for SIGTERM (15), 130 for SIGINT (2). The session is destroyed on each of
// these ways out, which ends the game.
int run(const Options& options, std::istream& script, std::ostream& out, std::ostream& err) {
    // Cleared first, or a signal left from an earlier run in the same process would end this one
    // before its first line.
    g_stop_signal = 0;
    Session session(options, out);
    catch_stop_signals();  // after the platform starts, so its own handlers do not take them
    std::string line;
    int line_no = 0;
    while (!g_stop_signal && std::getline(script, line)) {
        ++line_no;
        // getline() strips only the newline, so a script with CRLF line ends would otherwise keep
        // a stray character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // Blank and # lines were already counted, so reported numbers match the script's. A #
        // further along a line is part of an ordinary word.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<Word> words;
        std::string why;
        if (split_words(line, words, why)) why = session.execute(words);
        out.flush();  // a reader on a pipe or a file sees each answer as it comes
        // A wait the signal cut short did not miss its condition: the signal ends the run.
        if (g_stop_signal) break;
        if (!why.empty()) {
            err << "error " << line_no << ": " << why << "\n";
            return 2;
        }
    }
    // Reached from the break above and also when the signal interrupted a read; line_no is then
    // the last line that was read.
    if (g_stop_signal) {
        out.flush();
        err << "stopped by signal " << g_stop_signal << " at line " << line_no << "\n";
        return 128 + g_stop_signal;
    }
    return 0;
}

}  // namespace probe
