/*
 * Reads languages from text files under LANG_FOLDER and answers lookups by key. Lang_LoadList has
 * to run first, because the other loads accept only a language that g_list holds. Each of them
 * reads an index file in the language folder, then the files it names, into the table for strings,
 * sprites or fonts. Sprites must be loaded before the fonts drawn from them, since such a font
 * finds its sprite by key in g_sprites. A broken file costs only its own entry, and the rest still
 * load.
 */
#include "core/lang.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/console.h"
#include "engine/assets/assets.h"
#include "engine/data/files.h"
#include "engine/runtime/scripts.h"

namespace {

// A table that remembers the order its keys were first loaded in.
template <class V>
struct OrderedTable {
    std::vector<std::pair<std::string, V>> entries;
    // The pointer leads into the vector, so it must not be kept past a put() of a new key, which
    // may move the entries.
    V* find(const std::string& key) {
        for (auto& [k, v] : entries)
            if (k == key) return &v;
        return nullptr;
    }
    // A known key keeps its place in the order. The old value is simply overwritten, so a caller
    // whose value is an asset number has to delete that asset first.
    void put(const std::string& key, V value) {
        if (V* old = find(key))
            *old = std::move(value);
        else
            entries.emplace_back(key, std::move(value));
    }
};

// The position of a name in this list is the language's number, as Lang_GetID answers it and
// Lang_GetName takes it.
std::vector<std::string> g_list;
std::unordered_map<std::string, std::string> g_strings;
// Sprites and fonts are held as asset numbers that this code created and must delete itself, when
// a key is loaded again or the table is cleared.
OrderedTable<int> g_sprites;
OrderedTable<int> g_fonts;

void report_missing(const std::string& path) {
    Console_OutputLine("Locale file \"" + path +
                       "\" is missing; what it holds falls back to the defaults.");
}

void report_skipped(const std::string& path, const std::string& why) {
    Console_OutputLine("Locale file \"" + path + "\" " + why + "; it is skipped.");
}

void report_bad_number(const std::string& path, const char* key) {
    report_skipped(path, std::string("has a ") + key + " out of range");
}

// Character codes, glyph gaps and point sizes a font can really have (a glyph of the largest
// size still fits a page of the glyph atlas); anything else is a broken file.
constexpr int kLastCharacter = 0x10FFFF;
// Bounds both ways: a font's separation may run from -1024 to 1024, so glyphs may also overlap.
constexpr int kWidestSeparation = 1024;
constexpr double kLargestFontSize = 256;

// A NUL byte marks a binary file: no text of the game holds one.
bool is_binary(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// A locale file as it stands; nothing, with one console line, when it is missing or no text.
std::optional<std::string> read_locale_file(const std::string& path) {
    auto text = engine::read_text_file(path);
    if (!text) {
        report_missing(path);
        return std::nullopt;
    }
    if (is_binary(*text)) {
        report_skipped(path, "is binary (it holds a NUL byte), not text");
        return std::nullopt;
    }
    return text;
}

// Lines whose first two characters are "//" go, line break and all.
std::string without_comments(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The stop lies one past the line break, so a kept line keeps its break and a dropped one
        // leaves no empty line. From "//a\nb" the first pass skips four characters and the second
        // appends "b". A line with a space before the slashes is kept.
        size_t stop = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(start, 2, "//") != 0) out.append(text, start, stop - start);
        start = stop;
    }
    return out;
}

std::optional<engine::IniData> read_locale_ini(const std::string& path) {
    auto text = read_locale_file(path);
    if (!text) return std::nullopt;
    // Stays 0 when the parser has nothing to report. A bad line costs only a console message, and
    // the data is returned either way.
    int bad_line = 0;
    engine::IniData ini = engine::parse_ini(*text, &bad_line);
    if (bad_line)
        Console_OutputLine("Locale file \"" + path + "\" has a line " + std::to_string(bad_line) +
                           " that is no INI line; the rest is read.");
    return ini;
}

// A language is one folder right inside the locale folder: a name that climbs out of it or
// reaches into another folder is refused.
bool plain_folder_name(const std::string& name) {
    // An empty name would pass, but names_in has already dropped empty lines before this is asked.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::optional<size_t> listed_index(double index) {
    // With an empty list the upper bound is -1, below the lower bound 0, so no index can fit.
    auto i = engine::whole_int(index, 0, static_cast<int>(g_list.size()) - 1);
    return i ? std::optional<size_t>(static_cast<size_t>(*i)) : std::nullopt;
}

// A language given as a list index or as a listed name, as its folder; "" when not listed.
std::string folder_of(const engine::Value& language) {
    // Only a real number is taken as an index; the text "0" is looked up as a name. A listed "en"
    // becomes "./locale/en/", with the closing slash the callers rely on when they append a file
    // name.
    if (language.is_number()) {
        auto i = listed_index(language.number());
        return i ? std::string(LANG_FOLDER) + g_list[*i] + "/" : "";
    }
    if (std::find(g_list.begin(), g_list.end(), language.text()) == g_list.end()) return "";
    return std::string(LANG_FOLDER) + language.text() + "/";
}

// The names of a list or index file, one a line, comments gone; a line ends in LF or CR LF,
// and an empty line names nothing.
std::vector<std::string> names_in(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : engine::split_lines(without_comments(text)))
        if (!line.empty()) out.push_back(line);
    return out;
}

// The files an index file names, relative to the language folder; nothing when it is missing.
std::optional<std::vector<std::string>> indexed_files(const std::string& folder,
                                                      const char* index) {
    // An empty folder means the language is not listed. Without this stop the index name alone
    // would be read from the working directory.
    if (folder.empty()) return std::nullopt;
    auto text = read_locale_file(folder + index);
    if (!text) return std::nullopt;
    std::vector<std::string> files;
    for (const std::string& name : names_in(*text)) files.push_back(folder + name);
    return files;
}

// Quoted strings in pairs, key then text; see the locale folder's own notes for the grammar.
void parse_strings(const std::string& text) {
    // The text is read character by character with two switches: whether a quote is open, and
    // whether a key is waiting for its text. What stands between quotes is ignored, so pairs may
    // be separated by anything but a quote. A key left without its text at the end of the file is
    // dropped, and does not carry over into the next file.
    std::string current, key;
    bool in_quotes = false, have_key = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!in_quotes) {
            if (c == '"') in_quotes = true, current.clear();
            continue;
        }
        if (c == '"') {
            in_quotes = false;
            if (!have_key) {
                key = current;
                have_key = true;
            } else {
                // A later pair with the same key replaces the earlier one, within a file as well
                // as across files.
                g_strings[key] = current;
                have_key = false;
            }
            continue;
        }
        // A backslash takes the next character with it: "n" becomes a line break, and anything
        // else stands for itself, so an escaped quote does not close the string. A backslash that
        // is the very last character has nothing to take and is kept as it is.
        if (c == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            current += next == 'n' ? '\n' : next;
            continue;
        }
        // Unescaped tabs and line breaks inside quotes are left out, so a long text may be spread
        // over several lines of the file. Spaces are kept, including those used to indent such a
        // line.
        if (c == '\t' || c == '\r' || c == '\n') continue;
        current += c;
    }
}

// The slash stays on, so a file name can be appended directly; a path without a slash gives the
// empty string.
std::string folder_of_file(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

void load_sprite_ini(const std::string& path) {
    auto ini = read_locale_ini(path);
    if (!ini) return;
    std::string key = engine::ini_get(*ini, "sprite", "key", "");
    std::string image = folder_of_file(path) + engine::ini_get(*ini, "sprite", "source", "");
    // An entry without a key could never be looked up, so it is passed over without a message.
    if (key.empty()) return;
    if (!engine::file_exists(image)) return report_missing(image);
    auto number = [&](const char* k, double d) {
        return engine::ini_get_number(*ini, "sprite", k, d);
    };
    // A missing image_number counts as one frame; zero, a negative number or a fraction is
    // refused.
    auto frames = engine::whole_int(number("image_number", 1), 1);
    if (!frames) return report_bad_number(path, "image_number");
    std::string why;
    int sprite = engine::Assets::get().add_sprite_from_file(
        image, *frames, number("remove_background", 0) > 0.5, number("is_smooth", 0) > 0.5,
        number("origin_x", 0), number("origin_y", 0), &why);
    if (sprite < 0) return report_skipped(image, why);
    // The old sprite of this key goes only once the new one exists, so each failure above leaves
    // the earlier sprite in use.
    if (int* old = g_sprites.find(key)) engine::Assets::get().delete_sprite(*old);
    g_sprites.put(key, sprite);
}

void load_font_ini(const std::string& path) {
    auto ini = read_locale_ini(path);
    if (!ini) return;
    auto text = [&](const char* k, const char* d) { return engine::ini_get(*ini, "font", k, d); };
    auto number = [&](const char* k, double d) {
        return engine::ini_get_number(*ini, "font", k, d);
    };
    std::string key = text("key", "");
    if (key.empty()) return;
    engine::FontAsset font;
    // Needed by both kinds of font, so it is read before they part; the last character is read for
    // file fonts only.
    auto first = engine::whole_int(number("first", 32), 0, kLastCharacter);
    if (!first) return report_bad_number(path, "first");
    font.first = *first;
    // Switches in the INI file are numbers, and above 0.5 means on: 1 is on, 0 or a missing entry
    // is off.
    if (number("is_sprite", 0) > 0.5) {
        // The source of a sprite font is the key of a loaded sprite, not a file name.
        int* sprite = g_sprites.find(text("source", ""));
        if (!sprite)
            return report_skipped(
                path, "names the sprite \"" + text("source", "") + "\", which is not loaded");
        auto separation =
            engine::whole_int(number("separation", 0), -kWidestSeparation, kWidestSeparation);
        if (!separation) return report_bad_number(path, "separation");
        font.sprite = *sprite;
        font.string_map = text("string_map", "");
        font.proportional = number("is_proportional", 0) > 0.5;
        font.separation = *separation;
    } else {
        // For "./locale/en/font/a.ini" with source "b.ttf", the name becomes the working directory
        // followed by "/locale/en/font/b.ttf", the "./" having been normalised away.
        std::string source = text("source", "");
        // A system font may be named by its absolute path; anything else sits beside the INI file.
        // The font loader reads relative names under the asset folder, so the name it gets is
        // whole.
        font.file = !source.empty() && source[0] == '/'
                        ? source
                        : std::filesystem::absolute(folder_of_file(path) + source)
                              .lexically_normal()
                              .string();
        if (!engine::file_exists(font.file)) return report_missing(font.file);
        auto last = engine::whole_int(number("last", 128), 0, kLastCharacter);
        if (!last) return report_bad_number(path, "last");
        font.size = number("size", 12);
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(font.size > 0 && font.size <= kLargestFontSize))
            return report_bad_number(path, "size");
        font.bold = number("bold", 0) > 0.5;
        font.italic = number("italic", 0) > 0.5;
        font.last = *last;
    }
    int made = engine::Assets::get().add_font(font);
    // As with sprites, the replacement is made before the old font is deleted, and every refusal
    // above leaves the old one standing.
    if (int* old = g_fonts.find(key)) engine::Assets::get().delete_font(*old);
    g_fonts.put(key, made);
}

template <class V, class Delete>
void clear_table(OrderedTable<V>& table, Delete del) {
    // Assets go in the reverse of the order their keys were first loaded. The entries are cleared
    // afterwards, so no number of a deleted asset stays behind.
    for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) del(it->second);
    table.entries.clear();
}

}  // namespace

// Sprite and font numbers are only forgotten here, not deleted. If any are loaded, Lang_Uninit has
// to run first, as it releases the assets through the clear functions.
bool Lang_Init() {
    g_list.clear();
    g_strings.clear();
    g_sprites.entries.clear();
    g_fonts.entries.clear();
    return true;
}

bool Lang_Custom() {
    return true;
}

bool Lang_Uninit() {
    Lang_ClearList();
    Lang_ClearString();
    Lang_ClearSprite();
    Lang_ClearFont();
    return true;
}

std::string Lang_LoadFileToString(const std::string& path) {
    // Unlike the locale loads, a missing file gives no console line here; the caller gets the same
    // empty string as for an empty file.
    auto text = engine::read_text_file(path);
    return text ? without_comments(*text) : "";
}

// A game started from another folder finds no locale: one line says why its texts, buttons
// and fonts are gone.
bool Lang_LoadList() {
    // Emptied first, so every failure below leaves no language listed. Texts, sprites and fonts
    // already loaded are not touched.
    g_list.clear();
    std::string list = std::string(LANG_FOLDER) + "list.txt";
    if (!engine::directory_exists(LANG_FOLDER)) {
        Console_OutputLine(
            "Locale folder \"" + std::string(LANG_FOLDER) +
            "\" is missing; the game runs without its interface texts, buttons and fonts.");
        return false;
    }
    auto text = read_locale_file(list);
    if (!text) return false;
    std::vector<std::string> names = names_in(*text);
    if (names.empty()) Console_OutputLine("Locale list \"" + list + "\" names no language.");
    for (const std::string& name : names) {
        if (!plain_folder_name(name)) {
            Console_OutputLine("Locale list \"" + list + "\" names \"" + name +
                               "\", which is no plain folder name; it is skipped.");
            continue;
        }
        // A repeated name keeps its first place. Skipped names take no number: of "a", "b", "c"
        // with no folder for "b", "c" becomes language 1.
        if (std::find(g_list.begin(), g_list.end(), name) != g_list.end()) continue;
        if (engine::directory_exists(std::string(LANG_FOLDER) + name))
            g_list.push_back(name);
        else
            Console_OutputLine("Locale folder \"" + std::string(LANG_FOLDER) + name +
                               "\" is missing.");
    }
    return !g_list.empty();
}

bool Lang_LoadString(const engine::Value& language) {
    auto files = indexed_files(folder_of(language), "string.txt");
    // Success means that the index file was read; a missing or binary file named in it is reported
    // but does not change the answer.
    if (!files) return false;
    // Comments go before quotes are looked at, so a line starting with "//" is lost even in the
    // middle of a quoted text. New strings are laid over those already loaded, and
    // Lang_ClearString has to be called where none of the old ones should show through.
    for (const std::string& file : *files)
        if (auto text = read_locale_file(file)) parse_strings(without_comments(*text));
    return true;
}

bool Lang_LoadSprite(const engine::Value& language) {
    auto files = indexed_files(folder_of(language), "sprite.txt");
    if (!files) return false;
    for (const std::string& file : *files) load_sprite_ini(file);
    return true;
}

bool Lang_LoadFont(const engine::Value& language) {
    auto files = indexed_files(folder_of(language), "font.txt");
    if (!files) return false;
    for (const std::string& file : *files) load_font_ini(file);
    return true;
}

std::string Lang_GetString(const std::string& key, const std::string& fallback) {
    auto it = g_strings.find(key);
    return it == g_strings.end() ? fallback : it->second;
}

double Lang_GetSprite(const std::string& key, double fallback) {
    // A key counts only while its sprite still exists. The fallback is put to the same test, so
    // the answer is an existing sprite or -1.
    if (int* s = g_sprites.find(key); s && engine::Assets::get().sprite(*s)) return *s;
    auto other = engine::whole_int(fallback);
    return other && engine::Assets::get().sprite(*other) ? fallback : -1;
}

double Lang_GetFont(const std::string& key, double fallback) {
    // The font must still exist, for the key and the fallback alike, or the answer is -1.
    if (int* f = g_fonts.find(key); f && engine::Assets::get().font(*f)) return *f;
    auto other = engine::whole_int(fallback);
    return other && engine::Assets::get().font(*other) ? fallback : -1;
}

bool Lang_IsStringExists(const std::string& key) {
    return g_strings.count(key) > 0;
}
bool Lang_IsSpriteExists(const std::string& key) {
    int* s = g_sprites.find(key);
    // The same test as Lang_GetSprite makes for a key, so true means that the key's own sprite
    // would be answered, not the fallback.
    return s && engine::Assets::get().sprite(*s);
}
bool Lang_IsFontExists(const std::string& key) {
    int* f = g_fonts.find(key);
    return f && engine::Assets::get().font(*f);
}

bool Lang_IsExists(const engine::Value& language) {
    // Asks only whether the language is listed; the disk is not looked at again.
    return !folder_of(language).empty();
}

std::string Lang_GetName(double index, const std::string& fallback) {
    auto i = listed_index(index);
    return i ? g_list[*i] : fallback;
}

double Lang_GetID(const std::string& name) {
    auto it = std::find(g_list.begin(), g_list.end(), name);
    return it == g_list.end() ? -1 : static_cast<double>(it - g_list.begin());
}

double Lang_GetNumber() {
    return static_cast<double>(g_list.size());
}

std::string Lang_GetInfo(const engine::Value& language, const std::string& key,
                         const std::string& fallback) {
    std::string folder = folder_of(language);
    // Read directly rather than through read_locale_ini, so a language without info.ini yields the
    // fallback without a console line.
    auto ini = folder.empty() ? std::nullopt : engine::read_ini(folder + "info.ini");
    return ini ? engine::ini_get(*ini, "info", key, fallback) : fallback;
}

bool Lang_ClearList() {
    g_list.clear();
    return true;
}

bool Lang_ClearString() {
    g_strings.clear();
    return true;
}

bool Lang_ClearSprite() {
    // The assets themselves are deleted, so sprite numbers handed out by Lang_GetSprite before
    // this must not be used afterwards.
    clear_table(g_sprites, [](int s) { engine::Assets::get().delete_sprite(s); });
    return true;
}

bool Lang_ClearFont() {
    // Font numbers handed out earlier end here in the same way.
    clear_table(g_fonts, [](int f) { engine::Assets::get().delete_font(f); });
    return true;
}

// ---- by name ----
WYRD_EXPORT(Lang_Init);
WYRD_EXPORT(Lang_Custom);
WYRD_EXPORT(Lang_Uninit);
WYRD_EXPORT(Lang_LoadFileToString);
WYRD_EXPORT(Lang_LoadList);
WYRD_EXPORT(Lang_LoadString);
WYRD_EXPORT(Lang_LoadSprite);
WYRD_EXPORT(Lang_LoadFont);
WYRD_EXPORT(Lang_GetString);
WYRD_EXPORT(Lang_GetSprite, "", -1);
WYRD_EXPORT(Lang_GetFont, "", -1);
WYRD_EXPORT(Lang_IsStringExists);
WYRD_EXPORT(Lang_IsSpriteExists);
WYRD_EXPORT(Lang_IsFontExists);
WYRD_EXPORT(Lang_IsExists);
WYRD_EXPORT(Lang_GetName, -1);
WYRD_EXPORT(Lang_GetID);
WYRD_EXPORT(Lang_GetNumber);
WYRD_EXPORT(Lang_GetInfo);
WYRD_EXPORT(Lang_ClearList);
WYRD_EXPORT(Lang_ClearString);
WYRD_EXPORT(Lang_ClearSprite);
WYRD_EXPORT(Lang_ClearFont);
