#pragma once
// The manifest: one line per asset, "kind number name source option=value ...".
// Reading it checks what can be checked without the sources: the kinds, the
// numbers (one space per kind, sounds and music sharing one, fonts and sprite
// fonts another), names unique across all kinds, and the option syntax.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "image.h"

namespace assetgen {

enum class Kind { Sprite, Sound, Music, Font, SpriteFont, Shader };

// Options of one manifest line. Each maker reads the ones it knows; any left
// unread afterwards is a typo and fails the build.
class Options {
public:
    void add(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback) const;
    std::string required(const std::string& key) const;
    int integer(const std::string& key, int fallback) const;
    double real(const std::string& key, double fallback) const;
    Rgba colour(const std::string& key, Rgba fallback) const;
    // "WxH" sizes.
    void size(const std::string& key, int& w, int& h) const;
    void check_all_used() const;

private:
    const std::string* find(const std::string& key) const;
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> used_;
};

// "key=value" words from index first on; throws on a word without '=' or a key given twice.
Options read_options(const std::vector<std::string>& words, size_t first);

struct Entry {
    Kind kind = Kind::Sprite;
    int number = 0;
    std::string name;
    std::string
        source_kind;     // before the ':' of the source: art, gen, sfx, tune, file, glyphs, glsl
    std::string source;  // after it
    Options options;
    int line = 0;
};

struct Manifest {
    std::string path;
    std::vector<Entry> entries;
};

Manifest read_manifest(const std::string& path);

// A sprite font's glyphs live in a sprite of their own, named after the font.
std::string sprite_font_sprite_name(const std::string& font_name);

const char* kind_name(Kind kind);

}  // namespace assetgen
