/*
 * Runs the title, naming, confirmation and starting pages from one instance. `go_to` stores the
 * page and fires user event 0, in which each build function destroys its own texts and makes them
 * anew only if its page is the current one. Every step reads the keys of the current page, moves
 * that page's cursor and repaints it through the matching highlight function. A typed name is
 * judged before the confirmation page is built, because that page shows the verdict. Yes starts a
 * long fade, and the alarm at its end resets the flags, stores the name and leaves the room.
 */
#include "world/menu.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "assets/asset_ids.h"
#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/data/files.h"
#include "engine/data/utf8.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/escape.h"
#include "text/text_numbers.h"
#include "text/text_single.h"
#include "text/text_typer.h"
#include "world/room_map.h"
#include "world/ui_screen.h"

WYRD_REGISTER_OBJECT(menu, 1343);

namespace {

namespace gfx = engine::gfx;

// Red sits in the lowest byte: 65535 is 0x00FFFF, full green and full red, hence yellow.
constexpr int kYellow = 65535, kGreyDark = 4210752, kGrey = 8421504;
constexpr size_t kNameLimit = 6;
constexpr int kLetters = 52;
// Serves as both the length of the fade and the alarm that leaves the room, so the room changes
// just as the fade ends.
constexpr int kStartFrames = 300;
constexpr int kZoomFrames = 270;
constexpr const char* kInstructions =
    "{color_text `gray_light`} --- Instruction ---{space_y -1}&&{space_y 2}[Z or ENTER] - Confirm&[X or SHIFT] - "
    "Cancel&[C or CTRL] - Menu (In-game)&[F4] - Fullscreen&[Hold ESC] - Quit&When HP is 0, you lose.";
// The order of these glyphs defines the letter numbers used below: A to Z are 0 to 25, a to z are
// 26 to 51. The breaks after every seventh letter must agree with the cursor rules in `kUp` and
// `kDown`.
constexpr const char* kLetterGrid =
    "{font 0}{effect 0}{space_x 24}{space_y -2}ABCDEFG&HIJKLMN&OPQRSTU&VWXYZ{space_y -7}&&{space_y -2}abcdefg&hijklmn&"
    "opqrstu&vwxyz";
constexpr double kCreditsBandTop = 438;
constexpr const char* kCredits =
    "A game of bones, a king and a small brave heart.\nArt, sound and engine made for wyrdfold.";

// The hall behind the title when a save exists, drawn from its tiles at twice their size.
const RoomMap& title_area_map() {
    // The included file supplies the constructor's arguments. Being a static local, the map is
    // built once, on the first draw that needs it.
    static const RoomMap map(
#include "world/maps/title_area.map"
    );
    return map;
}
constexpr double kTitleAreaX = 0, kTitleAreaY = -120;

// One reserved name with its answer. `name` must be in lower case, as the typed name is lowered
// before the comparison, and `locale_key` must be an empty string rather than null, because its
// first character is read to choose between the two kinds of title. With `valid` false the player
// can't go on with that name.
struct SpecialName {
    const char* name;
    const char* locale_key;  // empty: the title is inline
    const char* title;
    bool valid;
};
// Names match as a whole, so "nemra" is allowed while "nemrai" is refused. Spellings that should
// get the same answer each need a row of their own, as "vxt", "vixto" and "vixt" have.
const SpecialName kSpecialNames[] = {
    {"aaaaaa", "menu.confirm.title.aaaaaa", "", true},
    {"nemrai", "menu.confirm.title.nemrai", "", false},
    {"nemra", "menu.confirm.title.nemra", "", true},
    {"borvak", "menu.confirm.title.borvak", "", false},
    {"maelis", "menu.confirm.title.maelis", "", false},
    {"corvin", "menu.confirm.title.corvin", "", false},
    {"pindle", "menu.confirm.title.pindle", "", false},
    {"rell", "menu.confirm.title.rell", "", false},
    {"quenly", "menu.confirm.title.quenly", "", true},
    {"kessra", "menu.confirm.title.kessra", "", false},
    {"vxt", "menu.confirm.title.vxt", "", true},
    {"vixto", "menu.confirm.title.vxt", "", true},
    {"vixt", "menu.confirm.title.vxt", "", true},
    {"idrel", "menu.confirm.title.idrel", "", true},
    {"core", "", "Hey you are fighting me right?", true},
    {"wdr", "", "OK...?", true},
    {"ashlo", "", "Thanks for the tiles.", true},
    {"brenna", "", "The bones say hello.", true},
    {"caddo", "", "You found the secret corner.", true},
    {"dorrit", "", "Still testing, huh?", true},
    {"elsk", "", "Cold name for a warm heart.", true},
    {"finch", "", "Tweet.", true},
    {"gwyl", "", "The music is yours too.", true},
    {"harrow", "", "No. Not that one.", false},
    {"ives", "", "A name of few letters.", true},
    {"jessop", "", "The king remembers you.", true},
};

// The naming grid moves its cursor by these rules; the rows are seven letters
// wide, the upper and the lower case rows four each, the last one five long.
struct GridStep {
    int first, last;  // letters this rule applies to
    int target;  // >= 0: a letter (moved by offset), or a command: -1 Quit, -2 Backspace, -3 Done
    int offset;
};
// Exceptions to the plain step of seven letters up. From the top row the cursor goes to the
// command below that column. From a to e it goes back 5, to V to Z; f and g have no letter above
// them in that short row, so they go back 12: f is 31, and 31 - 12 = 19 is T.
const GridStep kUp[] = {
    {0, 1, -1, 0}, {2, 4, -2, 0}, {5, 6, -3, 0}, {26, 30, 0, -5}, {31, 32, 0, -12}};
// The mirror image for moving down: T and U skip the short row with 12, V to Z go on 5, and the
// letters with none below them lead to a command. The letters t and u, 45 and 46, go to Done from
// the row above the last, since the last row ends at column five.
const GridStep kDown[] = {
    {19, 20, 0, 12}, {21, 25, 0, 5}, {45, 46, -3, 0}, {47, 48, -1, 0}, {49, 51, -2, 0}};

engine::Instance* typer_of(double id) {
    return Text_Find(id);
}

std::string lower(std::string s) {
    // Taking each byte as unsigned matters: std::tolower is undefined for negative values other
    // than EOF, which the bytes of non-ASCII text would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The hour is fixed in the text when it is built, in `menu::on_create`, and doesn't advance while
// the menu stays open.
std::string title_hour_text() {
    return "{font 0}* Hades,Minos,Karma.{sleep 60}&  You hear " +
           std::to_string(engine::current_hour()) + " times of &  deathstroke.";
}

// Does nothing if the id belongs to no typer. The same colour goes into all four entries.
void set_override_colour(double id, int colour) {
    if (auto* t = dynamic_cast<text_typer*>(typer_of(id)))
        t->override_color_text = {double(colour), double(colour), double(colour), double(colour)};
}

}  // namespace

std::vector<std::string> Menu_SpecialNames() {
    std::vector<std::string> names;
    for (const SpecialName& s : kSpecialNames) names.emplace_back(s.name);
    return names;
}

// Goes through the table in order and takes the first match, ignoring case. A name that isn't
// listed gets the general title and is allowed.
MenuNameVerdict Menu_JudgeName(const std::string& name) {
    std::string key = lower(name);
    for (const SpecialName& s : kSpecialNames)
        if (key == s.name)
            return {*s.locale_key ? Lang_GetString(s.locale_key) : std::string(s.title), s.valid};
    return {Lang_GetString("menu.confirm.title"), true};
}

void menu::on_create() {
    global().kr = 0;
    global().noob = 0;
    Player_SetHpMax(92);
    Player_SetHp(92);
    Player_SetLv(19);
    go_to(MENU_PAGE_TITLE);
    // Only English replaces these two encounters; in any other language the entries stay as they
    // were.
    if (global().language == LANGUAGE_ENGLISH) {
        double none = -1;
        // An enemy type that isn't registered gives -1, the same value as `none`, rather than an
        // error.
        auto enemy = [](const char* name) {
            const engine::ObjectType* t = engine::ObjectRegistry::get().find(name);
            return t ? static_cast<double>(t->number) : -1.0;
        };
        Encounter_Set(ENCOUNTER_KING_AND_SKELETON, none, enemy("enemy_Borvak"), enemy("enemy_Rell"),
                      title_hour_text());
        Encounter_Set(ENCOUNTER_CREATOR, none, enemy("enemy_wendrake"), none,
                      "{font 0}* You encountered the creator!&{sleep 30}...maybe?");
    }
}

// Lists the texts of all pages, whichever is open. A text added to a build function has to be
// added here too.
void menu::on_cleanup() {
    destroy_texts({&_inst_instruction, &_inst_begin, &_inst_settings, &_inst_name, &_inst_lv,
                   &_inst_time, &_inst_room, &_inst_continue, &_inst_reset, &_inst_naming_title,
                   &_inst_naming_letters, &_inst_naming_quit, &_inst_naming_backspace,
                   &_inst_naming_done, &_inst_confirm_title, &_inst_confirm_yes,
                   &_inst_confirm_no});
}

void menu::destroy_texts(std::initializer_list<double*> texts) {
    for (double* t : texts) UI_DestroyText(*t);
}

// The page must be stored before the event is fired, because the build functions test `_menu` to
// decide whether to make their texts.
void menu::go_to(int page) {
    _menu = page;
    engine::rt().user_event(*this, 0);
}

// ---- pages (user event 0 and the highlights)

void menu::on_user(int event) {
    switch (event) {
        case 0:
            // All three run on every page change: those whose page was left only clear up. The
            // starting page thus has no texts, just the name drawn by `on_draw_gui`.
            build_title();
            build_naming();
            build_confirm();
            if (_menu == MENU_PAGE_STARTING) start_new_game();
            break;
        case 1:
            if (auto* t = dynamic_cast<text_typer*>(typer_of(_change_inst)))
                for (size_t i = 0; i < t->_list_inst.size(); ++i) {
                    // An id of -1 stands for every glyph; otherwise it is an index into the
                    // typer's list, which for the letter grid is the letter number. Only glyphs
                    // that exist at this moment are painted.
                    if (_change_id != -1 && static_cast<double>(i) != _change_id) continue;
                    if (auto* glyph = dynamic_cast<text_single*>(typer_of(t->_list_inst[i])))
                        glyph->color_text.fill(_change_color);
                }
            break;
        case 2: highlight_title(); break;
        case 3: highlight_naming(); break;
        case 4: look_up_special_name(); break;
        case 5: highlight_confirm(); break;
        default: break;
    }
}

// User events take no arguments, so the text, colour and glyph are handed over in the `_change_`
// fields. They hold one request at a time, and the next call overwrites them.
void menu::recolour(double inst, int color, double glyph) {
    _change_inst = inst;
    _change_color = color;
    _change_id = glyph;
    engine::rt().user_event(*this, 1);
}

void menu::build_title() {
    destroy_texts({&_inst_instruction, &_inst_begin, &_inst_settings, &_inst_name, &_inst_lv,
                   &_inst_time, &_inst_room, &_inst_continue, &_inst_reset});
    // `_choice` isn't reset here, so coming back from another page finds the cursor on the entry
    // that led away.
    if (_menu != MENU_PAGE_TITLE) return;
    // Looked up again at each build. `_mode` decides the entries, their layout, the keys and where
    // No leads: 0 without a save summary, 1 with one.
    _mode = engine::file_exists(Flag_GetSavePath(FLAG_TYPE_INFO)) ? 1 : 0;
    if (_mode == 0) {
        _inst_instruction = UI_Text(170, 40, _prefix + kInstructions);
        _inst_begin = UI_Text(170, 344, _prefix + "Begin Game");
        _inst_settings = UI_Text(170, 384, _prefix + "Settings");
    } else {
        // The summary has to be loaded before the texts below read their values from it.
        Flag_Load(FLAG_TYPE_INFO);
        _inst_name = UI_Text(
            140, 124, _prefix + UI_NameText(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_NAME, Value())));
        _inst_lv = UI_Text(308, 124,
                           _prefix + "LV " + Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_LV, 0).to_text());
        _inst_time =
            UI_Text(452, 124,
                    _prefix + UI_FormatTime(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_TIME, 0).number()));
        _inst_room = UI_Text(
            140, 160,
            _prefix + Player_GetRoomName(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_ROOM, -1).number()));
        _inst_continue = UI_Text(170, 210, _prefix + Lang_GetString("menu.continue"));
        _inst_reset = UI_Text(390, 210, _prefix + Lang_GetString("menu.reset"));
        _inst_settings = UI_Text(264, 250, _prefix + Lang_GetString("menu.settings"));
        // These three are coloured through `override_color_text`, unlike the entries without a
        // save, whose glyphs are painted one by one.
        for (double id : {_inst_continue, _inst_reset, _inst_settings})
            if (auto* t = dynamic_cast<text_typer*>(typer_of(id)))
                t->override_color_text_enabled = true;
    }
    highlight_title();
}

void menu::build_naming() {
    destroy_texts({&_inst_naming_title, &_inst_naming_letters, &_inst_naming_quit,
                   &_inst_naming_backspace, &_inst_naming_done});
    if (_menu != MENU_PAGE_NAMING) return;
    _inst_naming_title = UI_Text(180, 60, _prefix + "Name the fallen human.");
    _inst_naming_letters = UI_Text(120, 152, _prefix + kLetterGrid);
    _inst_naming_quit = UI_Text(120, 400, _prefix + "Quit");
    _inst_naming_backspace = UI_Text(240, 400, _prefix + "Backspace");
    _inst_naming_done = UI_Text(440, 400, _prefix + "Done");
    highlight_naming();
}

void menu::build_confirm() {
    destroy_texts({&_inst_confirm_title, &_inst_confirm_yes, &_inst_confirm_no});
    if (_menu != MENU_PAGE_CONFIRM) return;
    _inst_confirm_title = UI_Text(180, 60, _prefix + _confirm_title);
    _inst_confirm_no = UI_Text(146, 400, _prefix + "No");
    _inst_confirm_yes = UI_Text(460, 400, _prefix + "Yes");
    // Position and scale start at the values with which `on_draw_gui` draws the name on the naming
    // page, so the name grows out of its old place without a jump.
    _confirm_name_x = 280;
    _confirm_name_y = 110;
    _confirm_name_scale = 2;
    double self = static_cast<double>(id());
    for (auto [field, from, to] : {std::tuple{"_confirm_name_x", 280.0, 200.0},
                                   {"_confirm_name_y", 110.0, 230.0},
                                   {"_confirm_name_scale", 2.0, 7.0}}) {
        // Leaving this page and returning within 270 frames could find the former zoom still
        // running, so it is removed before a new one starts. The fields are found by their names
        // as strings, so renaming a member means changing the string as well.
        Anim_Destroy(self, field);
        // Takes a start and a change, not an end: x goes from 280 by -80 to 200, y from 110 by 120
        // to 230, and the scale from 2 by 5 to 7.
        Anim_Create(self, field, ANIM_TWEEN_LINEAR, ANIM_EASE_IN, from, to - from, kZoomFrames);
    }
    // The cursor starts on No at each visit, so it can't stand on Yes when the name is refused.
    _choice_confirm = 0;
    highlight_confirm();
}

// The zoom of the name isn't stopped here and goes on during the fade if it has frames left.
void menu::start_new_game() {
    engine::audio::play_sound(snd_bigwarp, 0, false);
    if (fader* f = the_fader()) f->color = 0xFFFFFF;
    Fader_Fade(FADER_ALPHA_CURRENT, 1, kStartFrames);
    alarm[0] = kStartFrames;
}

// The number isn't checked, so a second alarm on this object would start the game too.
void menu::on_alarm(int) {
    Flag_Clear(FLAG_TYPE_STATIC);
    Flag_Custom();
    // Dynamic flags are loaded rather than cleared, so what they hold, such as the king's meeting
    // stage, carries over into a new game.
    Flag_Load(FLAG_TYPE_DYNAMIC);
    // Comes after the flags are cleared and loaded, so that neither step can overwrite the new
    // name.
    Player_SetName(_naming_name);
    if (fader* f = the_fader()) f->color = 0;
    Fader_Fade(FADER_ALPHA_CURRENT, 0, 20);
    engine::rt().goto_next_room();
}

void menu::highlight_title() {
    if (_mode == 0) {
        recolour(_inst_begin, _choice == 0 ? kYellow : gfx::kWhite);
        recolour(_inst_settings, _choice == 1 ? kYellow : gfx::kWhite);
        return;
    }
    // The order gives `_choice` its meaning with a save: 0 Continue, 1 Reset, 2 Settings.
    // `title_keys` relies on the same numbers.
    const double entries[3] = {_inst_continue, _inst_reset, _inst_settings};
    for (int i = 0; i < 3; ++i)
        set_override_colour(entries[i], _choice == i ? kYellow : gfx::kWhite);
}

void menu::highlight_naming() {
    // Painting everything white first leaves exactly one item lit without having to remember which
    // was lit before.
    recolour(_inst_naming_letters, gfx::kWhite);
    const double commands[3] = {_inst_naming_quit, _inst_naming_backspace, _inst_naming_done};
    for (double c : commands) recolour(c, gfx::kWhite);
    if (_choice_naming == 0)
        recolour(_inst_naming_letters, kYellow, _choice_naming_letter);
    else
        recolour(commands[static_cast<int>(_choice_naming_command)], kYellow);
}

void menu::highlight_confirm() {
    recolour(_inst_confirm_no, _choice_confirm == 0 ? kYellow : gfx::kWhite);
    // A refused name greys Yes out whatever the cursor says; `confirm_keys` keeps the cursor from
    // reaching it.
    recolour(_inst_confirm_yes, _confirm_valid == 0    ? kGreyDark
                                : _choice_confirm == 1 ? kYellow
                                                       : gfx::kWhite);
}

void menu::look_up_special_name() {
    MenuNameVerdict verdict = Menu_JudgeName(_naming_name);
    _confirm_title = verdict.title;
    _confirm_valid = verdict.valid ? 1 : 0;
}

// ---- keys

void menu::on_step() {
    // The page is chosen once per step, so the press that opens a page isn't also read by that
    // page's keys in the same step.
    switch (static_cast<int>(_menu)) {
        case MENU_PAGE_TITLE: title_keys(); break;
        case MENU_PAGE_NAMING: naming_keys(); break;
        case MENU_PAGE_CONFIRM: confirm_keys(); break;
        default: break;
    }
    if (_menu == MENU_PAGE_CONFIRM || _menu == MENU_PAGE_STARTING) {
        // `_confirm_name_update` flips at each step, so the name gets a new shake of up to 1 in
        // position and angle on every second step.
        if (_confirm_name_update == 1) {
            _confirm_name_offset_x = engine::rng().random_range(-1, 1);
            _confirm_name_offset_y = engine::rng().random_range(-1, 1);
            _confirm_name_angle = engine::rng().random_range(-1, 1);
        }
        _confirm_name_update = _confirm_name_update == 1 ? 0 : 1;
    }
}

void menu::title_keys() {
    auto go_to_settings = [] {
        if (const engine::RoomDef* room = engine::RoomRegistry::get().find("room_settings"))
            engine::rt().goto_room(room->number);
    };
    if (_mode == 0) {
        if (Input_IsPressed(INPUT_DOWN) && _choice == 0)
            _choice = 1, highlight_title();
        else if (Input_IsPressed(INPUT_UP) && _choice == 1)
            _choice = 0, highlight_title();
        else if (Input_IsPressed(INPUT_CONFIRM)) {
            if (_choice == 0)
                go_to(MENU_PAGE_NAMING);
            else
                go_to_settings();
        }
        return;
    }
    // Continue and Reset share a row with Settings below them. Down leads to Settings from either,
    // but Up from there always returns to Continue.
    const bool back_to_first = (Input_IsPressed(INPUT_LEFT) && _choice == 1) ||
                               (Input_IsPressed(INPUT_UP) && _choice == 2);
    if (back_to_first)
        _choice = 0, highlight_title();
    else if (Input_IsPressed(INPUT_RIGHT) && _choice == 0)
        _choice = 1, highlight_title();
    else if (Input_IsPressed(INPUT_DOWN) && _choice < 2)
        _choice = 2, highlight_title();
    else if (Input_IsPressed(INPUT_CONFIRM)) {
        if (_choice == 0) {
            // Loads the saved flags first, since the room to continue in is read from them. If
            // that room is absent or unknown, a message is shown and the menu stays open.
            Player_Load(0);
            auto room = Flag_GetWhole(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM);
            if (room && engine::rt().room_exists(*room))
                engine::rt().goto_room(*room);
            else
                engine::window::show_message(
                    "ERROR:\nAttempt to goto an unexisting room " +
                    engine::format_number(
                        Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, -1).number()));
        } else if (_choice == 1) {
            // A summary without a name would start a game named with the empty-name placeholder:
            // such a game starts from the naming page instead.
            Value saved = Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_NAME, Value());
            if (!saved.is_text() || saved.text().empty()) {
                go_to(MENU_PAGE_NAMING);
                return;
            }
            _naming_name = Player_ShortenName(saved.text());
            _confirm_title = Lang_GetString("menu.confirm.title.reset");
            // This way in skips `look_up_special_name`, so a saved name can be kept even if
            // `Menu_JudgeName` would refuse it when typed.
            _confirm_valid = 1;
            go_to(MENU_PAGE_CONFIRM);
        } else {
            go_to_settings();
        }
    }
}

// Works on whole characters rather than bytes: "né" is three bytes but two characters, and erasing
// leaves "n". The test for an empty name matters because pop_back on an empty string is undefined.
void menu::erase_letter() {
    if (_naming_name.empty()) return;
    std::u32string chars = engine::decode_utf8(_naming_name);
    chars.pop_back();
    _naming_name = engine::encode_utf8(chars);
}

void menu::naming_keys() {
    if (_choice_naming == 0)
        letter_keys();
    else
        command_keys();
}

void menu::letter_keys() {
    int letter = static_cast<int>(_choice_naming_letter);
    // Applies the first rule whose range holds the letter, or else moves by `fallback` within the
    // same column. A negative target becomes a command index through -target - 1, so -3 gives 2,
    // Done. The rules cover each letter for which a plain step of seven would leave the grid or
    // cross between the cases.
    auto step = [&](const GridStep* rules, size_t n, int fallback) {
        for (size_t i = 0; i < n; ++i) {
            const GridStep& r = rules[i];
            if (letter < r.first || letter > r.last) continue;
            if (r.target >= 0)
                _choice_naming_letter = letter + r.offset;
            else
                _choice_naming = 1, _choice_naming_command = -r.target - 1;
            return;
        }
        _choice_naming_letter = letter + fallback;
    };
    if (Input_IsPressed(INPUT_RIGHT)) {
        // Left and right follow the alphabet across row ends, so G leads to H, and stop at the
        // first and last letter.
        if (letter < kLetters - 1) _choice_naming_letter = letter + 1, highlight_naming();
    } else if (Input_IsPressed(INPUT_LEFT)) {
        if (letter > 0) _choice_naming_letter = letter - 1, highlight_naming();
    } else if (Input_IsPressed(INPUT_UP)) {
        step(kUp, std::size(kUp), -7);
        highlight_naming();
    } else if (Input_IsPressed(INPUT_DOWN)) {
        step(kDown, std::size(kDown), 7);
        highlight_naming();
    } else if (Input_IsPressed(INPUT_CONFIRM)) {
        // The limit counts characters, not bytes. The letter itself is read from the glyph under
        // the cursor, so the typed text always matches what the grid shows.
        size_t length = engine::decode_utf8(_naming_name).size();
        auto* grid = dynamic_cast<text_typer*>(typer_of(_inst_naming_letters));
        if (length < kNameLimit && grid && static_cast<size_t>(letter) < grid->_list_inst.size())
            if (auto* glyph = dynamic_cast<text_single*>(
                    typer_of(grid->_list_inst[static_cast<size_t>(letter)])))
                _naming_name += glyph->text;
    } else if (Input_IsPressed(INPUT_CANCEL)) {
        erase_letter();
    }
}

void menu::command_keys() {
    // The letters entered from Quit, Backspace and Done, the leftmost that lead back to the same
    // command. Up from Done lands on 45, t, and Down from there returns to Done; Down from Done
    // lands on 5, F.
    const int to_grid_up[3] = {47, 49, 45}, to_grid_down[3] = {0, 2, 5};
    int command = static_cast<int>(_choice_naming_command);
    if (Input_IsPressed(INPUT_RIGHT)) {
        if (command < 2) _choice_naming_command = command + 1, highlight_naming();
    } else if (Input_IsPressed(INPUT_LEFT)) {
        if (command > 0) _choice_naming_command = command - 1, highlight_naming();
    } else if (Input_IsPressed(INPUT_UP) || Input_IsPressed(INPUT_DOWN)) {
        _choice_naming = 0;
        _choice_naming_letter =
            Input_IsPressed(INPUT_UP) ? to_grid_up[command] : to_grid_down[command];
        highlight_naming();
    } else if (Input_IsPressed(INPUT_CONFIRM)) {
        if (command == 0)
            go_to(MENU_PAGE_TITLE);
        else if (command == 1)
            erase_letter();
        else if (!_naming_name.empty()) {
            // Must come before the page change: `build_confirm` uses the title and the verdict
            // that this event stores. An empty name never gets here.
            engine::rt().user_event(*this, 4);
            go_to(MENU_PAGE_CONFIRM);
        }
    } else if (Input_IsPressed(INPUT_CANCEL)) {
        erase_letter();
    }
}

void menu::confirm_keys() {
    if (Input_IsPressed(INPUT_LEFT) && _choice_confirm == 1)
        _choice_confirm = 0, highlight_confirm();
    else if (Input_IsPressed(INPUT_RIGHT) && _choice_confirm == 0 && _confirm_valid == 1)
        _choice_confirm = 1, highlight_confirm();
    else if (Input_IsPressed(INPUT_CONFIRM)) {
        // Where No leads depends on `_mode` alone, so with a save it goes to the title even if the
        // name was typed on the naming page.
        if (_choice_confirm == 0)
            go_to(_mode == 0 ? MENU_PAGE_NAMING : MENU_PAGE_TITLE);
        else
            go_to(MENU_PAGE_STARTING);
    }
}

// ---- drawing

void menu::on_draw() {
    if (_menu == MENU_PAGE_TITLE && _mode == 1)
        title_area_map().draw(spr_bg_area_1, kTitleAreaX, kTitleAreaY);
}

void menu::on_draw_gui() {
    if (_menu == MENU_PAGE_TITLE) {
        // Over the hall's red carpet the grey credits need a dark band of their own.
        if (_mode == 1) {
            // The drawing colour is shared by everything that draws, so the old one is put back
            // after the band.
            const int old = gfx::get_color();
            gfx::set_color(gfx::kBlack);
            gfx::draw_rectangle(0, kCreditsBandTop, 640, 480, false);
            gfx::set_color(old);
        }
        gfx::set_font(font_crypt_of_tomorrow);
        gfx::set_halign(gfx::HAlign::Center);
        gfx::set_valign(gfx::VAlign::Bottom);
        gfx::draw_text_ext_transformed_color(320, 476, kCredits, -1, -1, 2, 2, 0, kGrey, kGrey,
                                             kGrey, kGrey, 1);
        // Alignment is shared in the same way and would otherwise carry over to later text.
        gfx::set_halign(gfx::HAlign::Left);
        gfx::set_valign(gfx::VAlign::Top);
        return;
    }
    gfx::set_font(static_cast<int>(Lang_GetFont(Lang_GetString("font.menu.0"), font_main)));
    gfx::set_halign(gfx::HAlign::Left);
    gfx::set_valign(gfx::VAlign::Top);
    const int w = gfx::kWhite;
    // The other branch serves both the confirmation and the starting page. The shake is added only
    // while drawing, so it never builds up in the position that the zoom animates.
    if (_menu == MENU_PAGE_NAMING)
        gfx::draw_text_ext_transformed_color(280, 110, _naming_name, -1, -1, 2, 2, 0, w, w, w, w,
                                             1);
    else
        gfx::draw_text_ext_transformed_color(_confirm_name_x + _confirm_name_offset_x,
                                             _confirm_name_y + _confirm_name_offset_y, _naming_name,
                                             -1, -1, _confirm_name_scale, _confirm_name_scale,
                                             _confirm_name_angle, w, w, w, w, 1);
}
