/*
 * Walks the manifest, builds each entry, and writes the asset folder and the header once the whole
 * run has succeeded. One builder per kind puts its results into a shared Build: sprites, files,
 * table rows and name-number pairs. Sprites wait there until the last entry is done, because the
 * atlas is packed from the whole set, and the table can give frame positions only after that. A
 * SourceError raised by a builder is passed on with the manifest line and the entry's name.
 */
#include "asset_build.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

#include "art.h"
#include "atlas.h"
#include "audio_files.h"
#include "manifest.h"
#include "output_files.h"
#include "sound_effects.h"
#include "source_error.h"
#include "sprites.h"
#include "text.h"
#include "tune.h"

namespace assetgen {
namespace {

// Uses to_chars because it ignores the locale and gives the shortest text that reads back as the
// same double: 16.0 becomes "16" and 0.5 becomes "0.5". That form fits well within the 32
// characters.
std::string number_text(double v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Joins the fields with tabs and ends the line. The separator depends on out being non-empty, so
// the first field must not be empty or its column would vanish; callers pass the row's kind word
// there.
std::string row(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : "\t") + f;
    return out + "\n";
}

// Everything one run gathers before it writes.
struct Build {
    explicit Build(const BuildPaths& p)
        : paths(p), art(p.sources + "/art"), sounds(p.sources + "/sounds"), files(p.output) {}

    // Held by reference, so the BuildPaths given to the constructor must outlive the Build.
    const BuildPaths& paths;
    ArtLibrary art;
    SoundLibrary sounds;
    OutputFiles files;
    std::vector<SpriteDef> sprites;
    // The map's ordering fixes the order of rows in the table, whatever order the manifest has.
    // Sound 3 and music 3 would be separate keys here; read_manifest is what rejects such a pair.
    std::map<std::pair<int, int>, std::string> rows;  // (kind order, number) → table row
    // Holds the glyph sprites of sprite fonts as well as the entries themselves, since both need a
    // constant in the header.
    std::vector<std::pair<int, std::string>> ids;     // number, name in manifest order

    void add_row(Kind kind, int number, const std::string& text) {
        rows[{static_cast<int>(kind), number}] = text;
    }
};

// A sprite (or a sprite font's glyphs) marked export=PATH is also written, frames side by
// side, to that path of the asset folder: the locale folders load their button pictures and
// their menu font from such strips, committed as a test finds them equal to these.
void export_strip(const std::string& exported, const SpriteDef& s, Build& b) {
    if (exported.empty()) return;
    // The strip starts out clear and draw skips clear pixels, so gaps in a frame stay clear. Three
    // frames of 16x20 give a 48x20 strip, with frame 2 starting at x = 32.
    Image strip(s.width * static_cast<int>(s.frames.size()), s.height);
    for (size_t i = 0; i < s.frames.size(); ++i)
        strip.draw(s.frames[i], static_cast<int>(i) * s.width, 0);
    b.files.add(exported, encode_png(strip));
}

void build_sprite(const Entry& e, Build& b) {
    // Looking up export here marks it as used before make_sprite is handed the entry's options.
    std::string exported = e.options.text("export", "");
    b.sprites.push_back(make_sprite(e, b.art));
    export_strip(exported, b.sprites.back(), b);
}

void expect_source(const Entry& e, const char* kind) {
    if (e.source_kind != kind)
        throw SourceError(std::string("a ") + kind_name(e.kind) + " comes from " + kind + ":...");
}

void build_sound(const Entry& e, Build& b) {
    expect_source(e, "sfx");
    // Must follow the last option lookup of a builder: an option not yet looked up would be
    // reported as unknown. A sound takes no options, so any option at all is refused here.
    e.options.check_all_used();
    std::string file = "sounds/" + e.name + ".wav";
    b.files.add(file, encode_wav(b.sounds.render(e.source)));
    b.add_row(e.kind, e.number, row({"sound", std::to_string(e.number), e.name, file}));
}

void build_music(const Entry& e, Build& b) {
    expect_source(e, "tune");
    e.options.check_all_used();
    // The same relative path goes to the output files and into the table row, so the two have to
    // change together.
    std::string file = "music/" + e.name + ".ogg";
    b.files.add(file, encode_ogg(render_tune(b.paths.sources + "/music/" + e.source + ".txt")));
    b.add_row(e.kind, e.number, row({"music", std::to_string(e.number), e.name, file}));
}

void build_font(const Entry& e, Build& b) {
    expect_source(e, "file");
    if (!std::filesystem::exists(e.source))
        throw SourceError(e.source + " is missing: install the Debian font package that ships it");
    // Without range= this gives first = 32 and last = 127, split at the first dash. Equal ends
    // pass and make a range of one character, while 127-32 is refused.
    std::string range = e.options.text("range", "32-127");
    int first = 0, last = 0;
    auto dash = range.find('-');
    if (dash == std::string::npos || !parse_int(range.substr(0, dash), first) ||
        !parse_int(range.substr(dash + 1), last) || first > last)
        throw SourceError("range=" + range + " should be FIRST-LAST character codes");
    int bold = e.options.integer("bold", 0), italic = e.options.integer("italic", 0);
    double size = e.options.real("size", 16);
    e.options.check_all_used();
    // The font file is not copied to the output: the row carries its source path as written in the
    // manifest. Bold and italic are reduced to 0 or 1, so bold=5 is stored as 1.
    b.add_row(e.kind, e.number,
              row({"font", std::to_string(e.number), e.name, e.source, number_text(size),
                   std::to_string(first), std::to_string(last), std::to_string(bold != 0),
                   std::to_string(italic != 0)}));
}

void build_sprite_font(const Entry& e, Build& b) {
    expect_source(e, "glyphs");
    // The fallback of -1 does not get this far from a manifest, as read_manifest demands a sprite
    // number of 0 or more for each sprite font.
    int sprite = e.options.integer("sprite", -1);
    int scale = e.options.integer("scale", 1);
    int separation = e.options.integer("separation", 1);
    int proportional = e.options.integer("proportional", 0);
    int fallback = e.options.integer("fallback", -1);
    std::string exported = e.options.text("export", "");
    if (scale < 1) throw SourceError("scale must be 1 or more");
    e.options.check_all_used();
    std::string map;
    std::string sprite_name = sprite_font_sprite_name(e.name);
    // make_glyph_sprite receives map by reference and the table row below carries it, so this call
    // has to come before add_row.
    b.sprites.push_back(
        make_glyph_sprite(sprite, sprite_name, b.art.glyph_sheet(e.source), scale, map));
    export_strip(exported, b.sprites.back(), b);
    b.ids.emplace_back(sprite, sprite_name);
    // The gap between letters is multiplied by scale to keep step with the enlarged glyphs:
    // separation=2 with scale=3 is stored as 6.
    b.add_row(e.kind, e.number,
              row({"spritefont", std::to_string(e.number), e.name, std::to_string(sprite),
                   std::to_string(proportional != 0), std::to_string(separation * scale), map,
                   std::to_string(fallback)}));
}

void build_shader(const Entry& e, Build& b) {
    expect_source(e, "glsl");
    std::string vertex = e.options.text("vertex", "default");
    e.options.check_all_used();
    // A source of glsl:blur without vertex= gives shaders/default.vert and shaders/blur.frag.
    // These relative paths serve three times: below the sources folder, below the output folder
    // and in the row.
    std::string vert = "shaders/" + vertex + ".vert", frag = "shaders/" + e.source + ".frag";
    b.files.add(vert, read_file(b.paths.sources + "/" + vert));
    b.files.add(frag, read_file(b.paths.sources + "/" + frag));
    b.add_row(e.kind, e.number, row({"shader", std::to_string(e.number), e.name, vert, frag}));
}

void build_entry(const Entry& e, Build& b) {
    // A new Kind needs a builder here. Without one, at() throws std::out_of_range, which is no
    // SourceError and so leaves build_assets without the manifest line.
    static const std::map<Kind, std::function<void(const Entry&, Build&)>> builders = {
        {Kind::Sprite, build_sprite},
        {Kind::Sound, build_sound},
        {Kind::Music, build_music},
        {Kind::Font, build_font},
        {Kind::SpriteFont, build_sprite_font},
        {Kind::Shader, build_shader},
    };
    builders.at(e.kind)(e, b);
    // Added after the builder returns, so a sprite font's glyph sprite comes before the font
    // itself in the header.
    b.ids.emplace_back(e.number, e.name);
}

std::string page_file_name(size_t index) {
    return "page_" + std::to_string(index) + ".page";
}

// Writes page:x:y for each frame, parted by spaces and in frame order. Frames at (0, 0) and (17,
// 0) of page 0 give "0:0:0 0:17:0".
std::string frames_text(const std::vector<FramePlace>& places) {
    std::string out;
    for (const FramePlace& p : places)
        out += (out.empty() ? "" : " ") + std::to_string(p.page) + ":" + std::to_string(p.x) + ":" +
               std::to_string(p.y);
    return out;
}

std::string table_text(const Build& b, const Atlas& atlas) {
    std::string out = "# Written by assetgen from assets/manifest.txt; rebuilt with the game.\n";
    for (size_t i = 0; i < atlas.pages.size(); ++i)
        out += row({"page", std::to_string(i), page_file_name(i)});
    // Sorts indices rather than the sprites, because atlas.places is matched to b.sprites by
    // position. Reordering the sprites alone would give them each other's frames.
    std::vector<size_t> order(b.sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t x, size_t y) { return b.sprites[x].number < b.sprites[y].number; });
    for (size_t i : order) {
        const SpriteDef& s = b.sprites[i];
        out += row({"sprite", std::to_string(s.number), s.name, std::to_string(s.width),
                    std::to_string(s.height), number_text(s.origin_x), number_text(s.origin_y),
                    s.mask, s.bbox, frames_text(atlas.places[i])});
    }
    for (const auto& [key, text] : b.rows) out += text;
    return out;
}

std::string header_text(const Build& b) {
    std::string out =
        "#pragma once\n// Asset numbers, written by assetgen from assets/manifest.txt.\n\n";
    for (const auto& [number, name] : b.ids)
        out += "inline constexpr int " + name + " = " + std::to_string(number) + ";\n";
    return out;
}

}  // namespace

void build_assets(const BuildPaths& paths) {
    Manifest manifest = read_manifest(paths.sources + "/manifest.txt");
    Build b(paths);
    // Entries are built in manifest order and the first SourceError ends the run, before
    // write_changed is reached.
    for (const Entry& e : manifest.entries) {
        try {
            build_entry(e, b);
        } catch (const SourceError& error) {
            fail_at(manifest.path, e.line, e.name + ": " + error.what());
        }
    }
    Atlas atlas = pack_atlas(b.sprites);
    for (size_t i = 0; i < atlas.pages.size(); ++i)
        b.files.add(page_file_name(i), encode_page(atlas.pages[i]));
    // The table needs the finished atlas for its page rows and frame places, and it has to be
    // added before write_changed is called.
    b.files.add("assets.tsv", bytes_of(table_text(b, atlas)));
    b.files.write_changed();
    // The header has a path of its own outside the Build's files, so it is written separately,
    // after the asset folder.
    OutputFiles::write_if_changed(paths.header, bytes_of(header_text(b)));
}

}  // namespace assetgen
