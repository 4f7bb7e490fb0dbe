#include "sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/data/utf8.h"
#include "source_error.h"
#include "text.h"
#include "text_face.h"
#include "tilemap.h"

namespace assetgen {
namespace {

using Frames = std::vector<Image>;
using Maker = std::function<Frames(const Options&, ArtLibrary&)>;

Image render_text(const TextFace& face, const std::string& utf8) {
    std::u32string text;
    if (!engine::decode_utf8_strict(utf8, text)) throw SourceError("'" + utf8 + "' is not UTF-8");
    return face.render(text);
}

Frames make_blank(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    return Frames(static_cast<size_t>(std::max(1, o.integer("frames", 1))), Image(w, h));
}

Frames make_fill(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    return {Image(w, h, o.colour("colour", kWhite))};
}

// Text baked into frames: text= for one frame, or frames="a b c" for one frame per word,
// every frame as large as the largest and each word centred in it.
Frames make_text(const Options& o, ArtLibrary& art) {
    bool outline = o.has("outline");
    // An outline closes a one-pixel gap, so outlined letters stand further apart.
    auto face = open_text_face(o.required("font"), art, o.integer("spacing", outline ? 3 : 1));
    std::vector<std::string> words =
        o.has("frames") ? split_words(o.text("frames", "")) : std::vector{o.required("text")};
    Rgba colour = o.colour("colour", kWhite);
    Rgba outline_colour = o.colour("outline", kBlack);
    Frames rendered;
    int w = 0, h = 0;
    for (const std::string& word : words) {
        Image img = tinted(render_text(*face, word), colour);
        if (outline) img = outlined(img, outline_colour);
        w = std::max(w, img.width()), h = std::max(h, img.height());
        rendered.push_back(std::move(img));
    }
    Frames frames;
    for (const Image& img : rendered) {
        Image frame(w, h);
        frame.draw(img, (w - img.width()) / 2, (h - img.height()) / 2);
        frames.push_back(std::move(frame));
    }
    return frames;
}

// A command button: a frame in its colour, an icon at the left where the soul
// sits when the button is chosen, and the label. Frame 0 idle, frame 1 lit; the lit
// frame leaves the icon out, since the heart stands in its place.
Frames make_button(const Options& o, ArtLibrary& art) {
    int w = 110, h = 42;
    if (o.has("size")) o.size("size", w, h);
    auto face = open_text_face(o.required("font"), art);
    Image label = render_text(*face, o.required("label"));
    const Image& icon = art.picture(o.required("icon")).frames.at(0);
    Frames frames;
    const Rgba idle = o.colour("colour", {255, 128, 40, 255}),
               lit = o.colour("lit", {255, 255, 0, 255});
    for (bool is_lit : {false, true}) {
        Rgba colour = is_lit ? lit : idle;
        Image b(w, h);
        b.fill_rect(0, 0, w, h, colour);
        b.fill_rect(2, 2, w - 4, h - 4, kBlack);
        // The soul's centre lands at (16, 22) on a chosen button: the idle icon sits there.
        if (!is_lit) b.draw(tinted(icon, colour), 16 - icon.width() / 2, 22 - icon.height() / 2);
        int text_left = 30, text_width = w - text_left - 4;
        b.draw(tinted(label, colour), text_left + (text_width - label.width()) / 2,
               (h - label.height()) / 2 + 1);
        frames.push_back(std::move(b));
    }
    return frames;
}

// The FIGHT target: a dark lens with stripes that brighten towards the centre,
// where a hit counts double.
Frames make_aim_board(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    const Rgba dark{16, 48, 28, 255}, mid{40, 120, 60, 255}, bright{120, 220, 110, 255};
    Image b(w, h);
    double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double nx = (x - cx) / (w / 2.0), ny = (y - cy) / (h / 2.0);
            double r = nx * nx + ny * ny * std::min(1.0, 0.25 + nx * nx);
            if (r > 1) continue;
            double edge = 1 - r;
            int dx = std::abs(x - static_cast<int>(std::round(cx)));
            bool stripe = (dx / 4) % 2 == 0;
            Rgba c = edge < 0.04 ? kWhite : dx <= 12 ? bright : stripe ? mid : dark;
            if (dx <= 1) c = kWhite;
            b.set(x, y, c);
        }
    return {b};
}

// The sweeping cursor: a bar that blinks between white and black once it hits.
Frames make_aim_cursor(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    Frames frames;
    for (auto [edge, core] : {std::pair{kBlack, kWhite}, std::pair{kWhite, kBlack}}) {
        Image c(w, h, edge);
        c.fill_rect(3, 3, w - 6, h - 6, core);
        frames.push_back(std::move(c));
    }
    return frames;
}

// The knife's slash: a red cut drawn corner to corner that lengthens, then thins away.
Frames make_slash(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    int count = std::max(2, o.integer("frames", 12));
    int grow = count / 2;
    const Rgba red{255, 40, 40, 255};
    Frames frames;
    for (int f = 0; f < count; ++f) {
        Image s(w, h);
        double reach = f < grow ? (f + 1.0) / grow : 1.0;
        int thickness = f < grow ? 3 : std::max(0, 3 - (f - grow) * 3 / (count - grow));
        int x1 = w - 1 - static_cast<int>((w - 1) * reach), y1 = static_cast<int>((h - 1) * reach);
        for (int t = -thickness; t <= thickness; ++t) s.draw_line(w - 1 + t, 0, x1 + t, y1, red);
        if (thickness > 0) s.draw_line(w - 1, 0, x1, y1, kWhite);
        frames.push_back(std::move(s));
    }
    return frames;
}

// The decorative frame around the game image: night-blue to black, a double line inside the edge.
Frames make_border(const Options& o, ArtLibrary&) {
    int w = 0, h = 0;
    o.size("size", w, h);
    Image b(w, h);
    for (int y = 0; y < h; ++y) {
        int shade = 40 - 40 * y / h;
        b.fill_rect(0, y, w, 1,
                    {static_cast<std::uint8_t>(shade / 3), static_cast<std::uint8_t>(shade / 2),
                     static_cast<std::uint8_t>(shade), 255});
    }
    for (int inset : {6, 9}) {
        Rgba line = inset == 6 ? Rgba{200, 200, 220, 255} : Rgba{90, 90, 120, 255};
        b.fill_rect(inset, inset, w - 2 * inset, 1, line);
        b.fill_rect(inset, h - 1 - inset, w - 2 * inset, 1, line);
        b.fill_rect(inset, inset, 1, h - 2 * inset, line);
        b.fill_rect(w - 1 - inset, inset, 1, h - 2 * inset, line);
    }
    for (int i = 0; i < w * h / 900; ++i) {
        unsigned hash = static_cast<unsigned>(i) * 2654435761u;
        int x = 12 + static_cast<int>(hash % static_cast<unsigned>(w - 24));
        int y = 12 + static_cast<int>((hash >> 12) % static_cast<unsigned>(h - 24));
        b.set(x, y, {110, 110, 150, 255});
    }
    return {b};
}

const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> table = {
        {"blank", make_blank},   {"fill", make_fill},           {"text", make_text},
        {"button", make_button}, {"aim_board", make_aim_board}, {"aim_cursor", make_aim_cursor},
        {"slash", make_slash},   {"border", make_border},       {"tilemap", make_tilemap},
    };
    return table;
}

Frames frames_of(const Entry& e, ArtLibrary& art) {
    if (e.source_kind == "art") return art.picture(e.source).frames;
    if (e.source_kind == "gen") {
        auto it = makers().find(e.source);
        if (it == makers().end()) throw SourceError("no shape maker called " + e.source);
        return it->second(e.options, art);
    }
    throw SourceError("a sprite comes from art:file#picture or gen:maker, not " + e.source_kind +
                      ":");
}

// `ring`: pixels the frames grew by on each side since the picture was drawn; a numbered origin
// names a pixel of the picture, so it moves with them.
void place_origin(SpriteDef& s, const std::string& value, int ring) {
    double w = s.width, h = s.height;
    static const std::map<std::string, std::pair<double, double>> named = {
        {"top_left", {0, 0}},      {"centre", {0.5, 0.5}},     {"bottom_centre", {0.5, 1}},
        {"left_middle", {0, 0.5}}, {"right_middle", {1, 0.5}}, {"top_centre", {0.5, 0}},
    };
    if (auto it = named.find(value); it != named.end()) {
        s.origin_x = w * it->second.first, s.origin_y = h * it->second.second;
        return;
    }
    auto comma = value.find(',');
    if (comma == std::string::npos || !parse_double(value.substr(0, comma), s.origin_x) ||
        !parse_double(value.substr(comma + 1), s.origin_y))
        throw SourceError("origin=" + value +
                          " should be x,y or one of top_left, centre, bottom_centre, ...");
    s.origin_x += ring, s.origin_y += ring;
}

void check_mask(const SpriteDef& s) {
    if (s.mask != "rect" && s.mask != "ellipse" && s.mask != "precise")
        throw SourceError("mask=" + s.mask + " should be rect, ellipse or precise");
    if (s.bbox == "auto") return;
    int l = 0, t = 0, r = 0, b = 0;
    if (std::sscanf(s.bbox.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b) != 4 || l > r || t > b ||
        l < 0 || t < 0 || r >= s.width || b >= s.height)
        throw SourceError("bbox=" + s.bbox + " should be left,top,right,bottom inside the frame");
}

// The bounds of every opaque pixel over all frames, moved by `shift`: a mask box written out.
std::string opaque_bounds(const Frames& frames, int shift) {
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
    for (const Image& f : frames)
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.at(x, y).a != 0)
                    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    if (r < 0) return "auto";
    return std::to_string(l + shift) + "," + std::to_string(t + shift) + "," +
           std::to_string(r + shift) + "," + std::to_string(b + shift);
}

// A one-pixel ring of the colour around every frame's drawing, the frames a pixel larger on each
// side. The ring is only seen: the mask box stays that of the drawing itself.
void outline_frames(SpriteDef& s, Rgba colour) {
    if (s.mask == "precise")
        throw SourceError("outline= keeps the mask box, so it needs mask=rect or ellipse");
    if (s.bbox == "auto") s.bbox = opaque_bounds(s.frames, 1);
    for (Image& f : s.frames) f = outlined(f, colour);
}

}  // namespace

SpriteDef make_sprite(const Entry& e, ArtLibrary& art) {
    SpriteDef s;
    s.number = e.number;
    s.name = e.name;
    s.frames = frames_of(e, art);
    int scale = e.options.integer("scale", 1);
    if (scale < 1) throw SourceError("scale must be 1 or more");
    bool tint = e.options.has("tint");
    Rgba tint_colour = e.options.colour("tint", kWhite);
    std::string flip = e.options.text("flip", "");
    int rotate = e.options.integer("rotate", 0);
    for (Image& f : s.frames) {
        f = oriented(f, flip, rotate);
        if (scale > 1) f = scaled(f, scale);
        if (tint) f = tinted(f, tint_colour);
    }
    s.mask = e.options.text("mask", "rect");
    s.bbox = e.options.text("bbox", "auto");
    const bool ringed = e.options.has("outline");
    if (ringed) outline_frames(s, e.options.colour("outline", kBlack));
    s.width = s.frames.front().width();
    s.height = s.frames.front().height();
    place_origin(s, e.options.text("origin", "top_left"), ringed ? 1 : 0);
    check_mask(s);
    e.options.check_all_used();
    return s;
}

SpriteDef make_glyph_sprite(int number, const std::string& name, const GlyphSheet& sheet, int scale,
                            std::string& string_map) {
    SpriteDef s;
    s.number = number;
    s.name = name;
    string_map.clear();
    for (const auto& [code, glyph] : sheet.glyphs)
        s.width = std::max(s.width, glyph.width() * scale);
    s.height = sheet.height * scale;
    for (const auto& [code, glyph] : sheet.glyphs) {
        Image frame(s.width, s.height);
        frame.draw(scale > 1 ? scaled(glyph, scale) : glyph, 0, 0);
        s.frames.push_back(std::move(frame));
        string_map += engine::encode_utf8(code);
    }
    return s;
}

}  // namespace assetgen
