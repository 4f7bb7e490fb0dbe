/*
 * Parses the manifest into entries, one per source line, and checks what can be judged without
 * opening the sources. Each line is split into words and becomes an Entry, whose numbers and names
 * are then claimed so that a clash is reported with both lines. Options stay as text until a
 * builder asks for them with a type. Each lookup is remembered, which lets check_all_used find
 * misspelt options once the builder has read all it knows.
 */
#include "manifest.h"

#include <cctype>

#include "art.h"
#include "source_error.h"
#include "text.h"

namespace assetgen {

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::Sprite: return "sprite";
        case Kind::Sound: return "sound";
        case Kind::Music: return "music";
        case Kind::Font: return "font";
        case Kind::SpriteFont: return "spritefont";
        case Kind::Shader: return "shader";
    }
    return "?";
}

// The typed getters all look up through here, so asking for an option is what marks it used, even
// if its value then proves malformed. An absent key is not recorded.
const std::string* Options::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    used_.insert(key);
    return &it->second;
}

std::string Options::text(const std::string& key, const std::string& fallback) const {
    const std::string* v = find(key);
    return v ? *v : fallback;
}

std::string Options::required(const std::string& key) const {
    const std::string* v = find(key);
    if (!v) throw SourceError("needs the option " + key + "=");
    return *v;
}

int Options::integer(const std::string& key, int fallback) const {
    const std::string* v = find(key);
    int out = fallback;
    // The fallback applies only when the option is absent; a value that is present but malformed
    // throws instead of quietly becoming the fallback.
    if (v && !parse_int(*v, out)) throw SourceError(key + "=" + *v + " is not a whole number");
    return out;
}

double Options::real(const std::string& key, double fallback) const {
    const std::string* v = find(key);
    double out = fallback;
    if (v && !parse_double(*v, out)) throw SourceError(key + "=" + *v + " is not a number");
    return out;
}

Rgba Options::colour(const std::string& key, Rgba fallback) const {
    const std::string* v = find(key);
    Rgba out = fallback;
    if (v && !parse_colour(*v, out))
        throw SourceError(key + "=" + *v + " is not a colour (rrggbb or rrggbbaa)");
    return out;
}

// Splits at the first x, so 32x16 sets w to 32 and h to 16. The option is mandatory, and both
// sides must be above 0. On a throw, w and h may already have been changed.
void Options::size(const std::string& key, int& w, int& h) const {
    std::string v = required(key);
    auto x = v.find('x');
    if (x == std::string::npos || !parse_int(v.substr(0, x), w) || !parse_int(v.substr(x + 1), h) ||
        w <= 0 || h <= 0)
        throw SourceError(key + "=" + v + " should be WIDTHxHEIGHT");
}

void Options::check_all_used() const {
    for (const auto& [key, value] : values_)
        if (!used_.count(key)) throw SourceError("unknown option " + key + "=");
}

Options read_options(const std::vector<std::string>& words, size_t first) {
    Options o;
    for (size_t i = first; i < words.size(); ++i) {
        // Splits at the first equals sign, so a value may contain more of them: a=b=c is key a
        // with value b=c. An empty value is accepted, an empty key is not.
        auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0)
            throw SourceError("'" + words[i] + "' should be option=value");
        std::string key = words[i].substr(0, eq);
        if (o.has(key)) throw SourceError("option " + key + " is given twice");
        o.add(key, words[i].substr(eq + 1));
    }
    return o;
}

namespace {

bool kind_from_name(const std::string& s, Kind& out) {
    // A new Kind must be added to this list as well as to kind_name, or its word in the manifest
    // stays unknown.
    for (Kind k :
         {Kind::Sprite, Kind::Sound, Kind::Music, Kind::Font, Kind::SpriteFont, Kind::Shader})
        if (s == kind_name(k)) return out = k, true;
    return false;
}

// Names end up as C++ constants in the generated header, so only letters, digits and underscores
// pass, with no digit in front. The casts are needed because the ctype functions are undefined for
// negative char values.
bool is_identifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Sounds and music are played through one table, as are file and sprite fonts.
int number_space(Kind kind) {
    // Kinds with the same result may not share a number: sound 5 and music 5 clash, while sprite 5
    // and sound 5 can stand together.
    switch (kind) {
        case Kind::Sprite: return 0;
        case Kind::Sound:
        case Kind::Music: return 1;
        case Kind::Font:
        case Kind::SpriteFont: return 2;
        case Kind::Shader: return 3;
    }
    return 0;
}

const char* number_space_name(int space) {
    // Indexed by the result of number_space, so the order here must match the numbers returned
    // there.
    static const char* names[] = {"sprite", "sound", "font", "shader"};
    return names[space];
}

Entry parse_entry(const std::vector<std::string>& words, const std::string& path, int line) {
    Entry e;
    e.line = line;
    if (words.size() < 4)
        fail_at(path, line, "expected: kind number name source [option=value ...]");
    if (!kind_from_name(words[0], e.kind)) fail_at(path, line, "unknown kind " + words[0]);
    if (!parse_int(words[1], e.number) || e.number < 0)
        fail_at(path, line, "the number must be a whole number of 0 or more");
    e.name = words[2];
    if (!is_identifier(e.name)) fail_at(path, line, "the name " + e.name + " is no identifier");
    // Only the first colon splits, so the source part may hold more. In art:souls#heart the kind
    // is art and the source is souls#heart; neither side may be empty.
    auto colon = words[3].find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == words[3].size())
        fail_at(path, line, "the source should be how:what, e.g. art:souls#heart");
    e.source_kind = words[3].substr(0, colon);
    e.source = words[3].substr(colon + 1);
    // read_options knows neither path nor line, so its error is caught here and reported with
    // both.
    try {
        e.options = read_options(words, 4);
    } catch (const SourceError& error) {
        fail_at(path, line, error.what());
    }
    return e;
}

// A sprite font also makes its glyph sprite, which takes a sprite number and a name.
void claim(std::map<std::pair<int, int>, int>& numbers, std::map<std::string, int>& names,
           int space, int number, const std::string& name, const std::string& path, int line) {
    // emplace leaves an existing entry in place, so n->second is the line that took the number
    // first, which the message names.
    auto [n, fresh_number] = numbers.emplace(std::make_pair(space, number), line);
    if (!fresh_number)
        fail_at(path, line,
                std::string(number_space_name(space)) + " number " + std::to_string(number) +
                    " is already taken on line " + std::to_string(n->second));
    // Names share one map across all kinds, unlike numbers, because they all become constants in
    // the same header.
    auto [m, fresh_name] = names.emplace(name, line);
    if (!fresh_name)
        fail_at(path, line,
                "the name " + name + " is already taken on line " + std::to_string(m->second));
}

}  // namespace

Manifest read_manifest(const std::string& path) {
    Manifest m;
    m.path = path;
    std::map<std::pair<int, int>, int> numbers;
    std::map<std::string, int> names;
    for (const SourceLine& line : read_source_lines(path)) {
        Entry e = parse_entry(split_words(line.text), path, line.number);
        claim(numbers, names, number_space(e.kind), e.number, e.name, path, line.number);
        if (e.kind == Kind::SpriteFont) {
            int sprite = 0;
            // Checked while reading, since the glyph sprite's number must be claimed along with
            // those of ordinary sprites, whichever comes first in the manifest.
            if (!parse_int(e.options.text("sprite", ""), sprite) || sprite < 0)
                fail_at(path, line.number,
                        "a sprite font needs sprite=NUMBER for its glyph sprite");
            // A font called small also claims the name spr_small, so a sprite entry of that name
            // is refused.
            claim(numbers, names, number_space(Kind::Sprite), sprite,
                  sprite_font_sprite_name(e.name), path, line.number);
        }
        m.entries.push_back(std::move(e));
    }
    return m;
}

// Both the claim above and build_sprite_font take the name from here, so the name checked for
// clashes is the one written to the header.
std::string sprite_font_sprite_name(const std::string& font_name) {
    return "spr_" + font_name;
}

}  // namespace assetgen
