/*
 * Reads the tab-separated asset table into maps from number to asset, each with a second map from
 * name to number, and keeps the texture pages in a list that sprite frames point into by index.
 * Loading reads all rows before it works out masks and glyph ink, since both need page pixels.
 * Run-time sprites and fonts join the same maps later, with numbers from 10000 on. Page revisions
 * and generation_ tell holders of older pixels or lookups to refresh. Measuring has to happen
 * before release_page_pixels drops a page's pixels.
 */
#include "engine/assets/assets.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/page_file.h"
#include "engine/data/image.h"

namespace engine {
namespace {

// An empty line gives no fields, and a trailing separator adds no empty field at the end, while
// empty ones in the middle are kept: split at commas, "a,,b," gives "a", "" and "b".
std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(line);
    while (std::getline(in, cur, sep)) out.push_back(cur);
    return out;
}

// The whole string has to be a number: "12" passes, "12px" stops after 2 of 4 characters and
// fails, and empty or out-of-range text throws inside stoi and comes back as false. out may have
// been written even when the result is false.
bool to_int(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool to_double(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// ok tells an unknown name apart from a real "rect", since both return Rectangle.
MaskKind mask_from_name(const std::string& s, bool& ok) {
    ok = true;
    if (s == "rect") return MaskKind::Rectangle;
    if (s == "ellipse") return MaskKind::Ellipse;
    if (s == "precise") return MaskKind::Precise;
    ok = false;
    return MaskKind::Rectangle;
}

// The counter belongs to the process rather than to Assets, so clear() cannot reset it and a page
// index that is filled again gets a new number. The first page gets 1, which leaves 0 for a page
// that was never added.
unsigned next_page_revision() {
    static std::atomic<unsigned> last = 0;
    return ++last;
}

// Grows a box over the frame's pixels with alpha above 0, stopping at the page's right and bottom
// edges. The inverted start values let the first inked pixel set all four sides; ink at (2, 5) and
// (4, 3) gives left 2, top 3, right 4, bottom 5.
InkBox ink_of(const SpriteFrame& f, int width, int height, const TexturePage& p) {
    InkBox box{INT_MAX, INT_MAX, -1, -1};
    for (int y = 0; y < height && f.y + y < p.height; ++y)
        for (int x = 0; x < width && f.x + x < p.width; ++x) {
            if (p.rgba[(static_cast<size_t>(f.y + y) * p.width + f.x + x) * 4 + 3] == 0) continue;
            box.left = std::min(box.left, x), box.top = std::min(box.top, y);
            box.right = std::max(box.right, x), box.bottom = std::max(box.bottom, y);
        }
    return box.empty() ? InkBox{} : box;
}

// The pointer leads into the map itself: adding other entries leaves it valid, erasing this one or
// reloading the tables does not.
template <class T>
const T* lookup(const std::unordered_map<int, T>& table, int number) {
    auto it = table.find(number);
    return it == table.end() ? nullptr : &it->second;
}

// Goes from name to number to asset, so a name whose number is not in the table also yields null.
template <class T>
const T* lookup(const std::unordered_map<int, T>& table,
                const std::unordered_map<std::string, int>& names, std::string_view name) {
    auto it = names.find(std::string(name));
    return it == names.end() ? nullptr : lookup(table, it->second);
}

// The pixels of one frame row that have any alpha: their first and last column (-1 for none),
// marked in bits when it is given.
std::pair<int, int> inked_span(const std::uint8_t* rgba, int width, std::uint8_t* bits) {
    if (bits) {
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (rgba[x * 4 + 3]) {
                bits[x] = 1;
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // Without bits only the ends count, so the row is walked in from both sides.
    int first = 0;
    while (first < width && !rgba[first * 4 + 3]) ++first;
    // Past this check an inked pixel exists, so the backward walk needs no lower bound. Alphas 0,
    // 9, 0, 7, 0 give {1, 3}.
    if (first == width) return {-1, -1};
    int last = width - 1;
    while (!rgba[last * 4 + 3]) --last;
    return {first, last};
}

}  // namespace

bool Sprite::solid_at(int frame, int px, int py) const {
    // The bounds apply to all three mask kinds. Passing them also means right is not below left,
    // so the ellipse's radii are at least 0.5 and the divisions by them cannot meet zero.
    if (px < bbox_left || px > bbox_right || py < bbox_top || py > bbox_bottom) return false;
    switch (mask) {
        case MaskKind::Rectangle: return true;
        case MaskKind::Ellipse: {
            // Pixels are tested at their centres. With bounds 0 to 3 both ways, centre and radius
            // are 2: pixel (0, 0) gives 0.5625 + 0.5625 = 1.125 and is outside, pixel (1, 0) gives
            // 0.0625 + 0.5625 = 0.625 and is inside.
            double cx = (bbox_left + bbox_right + 1) / 2.0, cy = (bbox_top + bbox_bottom + 1) / 2.0;
            double rx = (bbox_right - bbox_left + 1) / 2.0, ry = (bbox_bottom - bbox_top + 1) / 2.0;
            double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
        case MaskKind::Precise: {
            // Without bits the bounds alone decide. Frame numbers past the end wrap round, so
            // frame 5 of 3 uses the bits of frame 2.
            if (precise.empty()) return true;
            const auto& bits = precise[static_cast<size_t>(frame) % precise.size()];
            return bits[static_cast<size_t>(py) * width + px] != 0;
        }
    }
    return false;
}

// The bounds are the union of the ink in all frames, whatever the mask kind; the bits are built
// for precise masks alone. A frame on no page, or on a page without pixels, adds nothing to the
// bounds.
void compute_sprite_mask(Sprite& s, const std::vector<TexturePage>& pages) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    const bool precise = s.mask == MaskKind::Precise;
    s.precise.clear();
    for (const SpriteFrame& f : s.frames) {
        std::vector<std::uint8_t> bits(precise ? static_cast<size_t>(s.width) * s.height : 0, 0);
        if (f.page >= 0 && f.page < static_cast<int>(pages.size())) {
            const TexturePage& p = pages[f.page];
            // Only the part of the frame that lies on its page has pixels; the rest is clear.
            const int x0 = std::max(0, -f.x), x1 = std::min(s.width, p.width - f.x);
            // A frame at y = -2 starts at its own row 2, the first that lies on the page; one that
            // runs past the page's bottom stops there.
            int y0 = std::max(0, -f.y), y1 = std::min(s.height, p.height - f.y);
            if (p.rgba.size() < static_cast<size_t>(p.width) * p.height * 4)
                y1 = y0;  // a page without its pixels
            for (int y = y0; y < y1 && x0 < x1; ++y) {
                const std::uint8_t* row =
                    &p.rgba[(static_cast<size_t>(f.y + y) * p.width + f.x + x0) * 4];
                std::uint8_t* row_bits =
                    precise ? &bits[static_cast<size_t>(y) * s.width + x0] : nullptr;
                auto [first, last] = inked_span(row, x1 - x0, row_bits);
                if (first < 0) continue;
                left = std::min(left, x0 + first), right = std::max(right, x0 + last);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        // Blank frames are pushed too, so an index into precise stays equal to the frame number.
        if (precise) s.precise.push_back(std::move(bits));
    }
    if (right < 0)
        left = top = 0, right = s.width - 1, bottom = s.height - 1;  // empty art: the whole frame
    s.bbox_left = left, s.bbox_top = top, s.bbox_right = right, s.bbox_bottom = bottom;
}

// Boxes are gathered aside and moved in at the end, so giving up halfway never leaves a list
// shorter than the frames.
void measure_sprite_ink(Sprite& s, const std::vector<TexturePage>& pages) {
    std::vector<InkBox> ink;
    for (const SpriteFrame& f : s.frames) {
        if (f.page < 0 || f.page >= static_cast<int>(pages.size())) {
            ink.push_back({0, 0, s.width - 1, s.height - 1});  // on no page: the whole frame
            continue;
        }
        const TexturePage& p = pages[f.page];
        if (p.rgba.size() < static_cast<size_t>(p.width) * p.height * 4) return;
        ink.push_back(ink_of(f, s.width, s.height, p));
    }
    s.frame_ink = std::move(ink);
}

Assets& Assets::get() {
    static Assets assets;
    return assets;
}

// Assigning a fresh Assets puts generation_ back to 1, so the next value is carried across by
// hand; otherwise a cached lookup could meet its old count again and take itself for current.
void Assets::clear() {
    unsigned next = generation_ + 1;
    *this = Assets();
    generation_ = next;
}

int Assets::add_page(TexturePage page) {
    page.revision = next_page_revision();
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

// A deleted run-time sprite's page is taken again first, so loading the same sprites over
// and over (a restart reloads the locale's) does not grow the page list.
int Assets::add_runtime_page(TexturePage page) {
    if (free_pages_.empty()) return add_page(std::move(page));
    int index = free_pages_.back();
    free_pages_.pop_back();
    page.revision = next_page_revision();  // the GPU's copy of the old pixels is stale
    pages_[index] = std::move(page);
    return index;
}

// Loading replaces whatever was loaded before, so a second platform in one process starts clean.
bool Assets::load(const std::string& dir, std::string& error) {
    clear();
    dir_ = dir;
    std::ifstream in(dir + "/assets.tsv");
    if (!in) {
        error = "no asset table at " + dir + "/assets.tsv";
        return false;
    }
    // Masks wait until every row is read, so a sprite row may come before the page rows it draws
    // from. Bounds given in the table are stored at once; automatic marks the sprites whose bounds
    // are still to be measured.
    struct PendingMask {
        int sprite;
        bool automatic;
    };
    std::vector<PendingMask> masks;
    std::string line;
    int line_no = 0;
    // Returns false itself, so a bad row is reported and left in one statement. Rows read before
    // it stay in the tables.
    auto fail = [&](const std::string& why) {
        error = dir + "/assets.tsv:" + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++line_no;
        if (line.empty() || line[0] == '#') continue;
        auto f = split(line, '\t');
        const std::string& kind = f[0];
        int number = 0;
        if (f.size() < 3 || !to_int(f[1], number)) return fail("bad row");
        if (kind == "page") {
            TexturePage page;
            std::string why;
            if (!load_page_file(dir + "/" + f[2], page.width, page.height, page.rgba, why))
                return fail("cannot read " + f[2] + ": it " + why);
            // Frames refer to pages by index, so a page's number must equal its place in the list:
            // the third page row has to say 2.
            if (number != static_cast<int>(pages_.size())) return fail("pages out of order");
            add_page(std::move(page));
        } else if (kind == "sprite") {
            if (f.size() < 10) return fail("short sprite row");
            Sprite s;
            s.number = number;
            s.name = f[2];
            bool ok = to_int(f[3], s.width) && to_int(f[4], s.height) &&
                      to_double(f[5], s.origin_x) && to_double(f[6], s.origin_y);
            bool mask_ok = false;
            s.mask = mask_from_name(f[7], mask_ok);
            if (!ok || !mask_ok) return fail("bad sprite " + s.name);
            for (const std::string& fr : split(f[9], ' ')) {
                auto p = split(fr, ':');
                SpriteFrame frame;
                if (p.size() != 3 || !to_int(p[0], frame.page) || !to_int(p[1], frame.x) ||
                    !to_int(p[2], frame.y))
                    return fail("bad frame in " + s.name);
                s.frames.push_back(frame);
            }
            bool automatic = f[8] == "auto";
            if (!automatic) {
                auto b = split(f[8], ',');
                if (b.size() != 4 || !to_int(b[0], s.bbox_left) || !to_int(b[1], s.bbox_top) ||
                    !to_int(b[2], s.bbox_right) || !to_int(b[3], s.bbox_bottom))
                    return fail("bad bbox in " + s.name);
            }
            masks.push_back({number, automatic});
            sprite_names_[s.name] = number;
            sprites_[number] = std::move(s);
        } else if (kind == "sound" || kind == "music") {
            if (f.size() < 4) return fail("short sound row");
            sounds_[number] = {number, f[2], f[3], kind == "music"};
            sound_names_[f[2]] = number;
        } else if (kind == "font") {
            FontAsset font;
            font.number = number;
            font.name = f[2];
            int bold = 0, italic = 0;
            if (f.size() < 9 || !to_double(f[4], font.size) || !to_int(f[5], font.first) ||
                !to_int(f[6], font.last) || !to_int(f[7], bold) || !to_int(f[8], italic))
                return fail("bad font row");
            font.file = f[3];
            font.bold = bold, font.italic = italic;
            fonts_[number] = font;
            font_names_[font.name] = number;
        } else if (kind == "spritefont") {
            // Glyphs drawn from a sprite's frames, in the order of the string map.
            FontAsset font;
            font.number = number;
            font.name = f[2];
            int proportional = 0;
            if (f.size() < 7 || !to_int(f[3], font.sprite) || !to_int(f[4], proportional) ||
                !to_int(f[5], font.separation))
                return fail("bad sprite font row");
            font.proportional = proportional != 0;
            font.string_map = f[6];
            if (f.size() > 7 && !to_int(f[7], font.fallback)) return fail("bad sprite font row");
            fonts_[number] = font;
            font_names_[font.name] = number;
        } else if (kind == "shader") {
            if (f.size() < 5) return fail("short shader row");
            shaders_[number] = {number, f[2], f[3], f[4]};
            shader_names_[f[2]] = number;
        } else {
            return fail("unknown kind " + kind);
        }
    }
    // Only pages from the folder are in the list at this point; run-time pages are appended after
    // them.
    file_pages_ = pages_.size();
    for (const PendingMask& m : masks) {
        Sprite& s = sprites_[m.sprite];
        if (m.automatic || s.mask == MaskKind::Precise) {
            // Measuring works on a copy, because it overwrites the bounds. A precise sprite with
            // bounds 2,2,5,5 from the table keeps them and takes only the bits, while an automatic
            // one takes the measured bounds too.
            Sprite bounds = s;
            compute_sprite_mask(bounds, pages_);
            if (m.automatic) {
                s.bbox_left = bounds.bbox_left, s.bbox_top = bounds.bbox_top;
                s.bbox_right = bounds.bbox_right, s.bbox_bottom = bounds.bbox_bottom;
            }
            s.precise = std::move(bounds.precise);
        }
    }
    // Sprite fonts find their glyphs' ink now, while the pages still hold their pixels.
    for (const auto& [number, font] : fonts_) measure_font_sprite(font);
    return true;
}

const Sprite* Assets::sprite(int n) const {
    return lookup(sprites_, n);
}
const Sprite* Assets::sprite(std::string_view name) const {
    return lookup(sprites_, sprite_names_, name);
}
const SoundAsset* Assets::sound(int n) const {
    return lookup(sounds_, n);
}
const SoundAsset* Assets::sound(std::string_view name) const {
    return lookup(sounds_, sound_names_, name);
}
const FontAsset* Assets::font(int n) const {
    return lookup(fonts_, n);
}
const FontAsset* Assets::font(std::string_view name) const {
    return lookup(fonts_, font_names_, name);
}
const ShaderAsset* Assets::shader(int n) const {
    return lookup(shaders_, n);
}
const ShaderAsset* Assets::shader(std::string_view name) const {
    return lookup(shaders_, shader_names_, name);
}
const TexturePage* Assets::page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? &pages_[index] : nullptr;
}

// Swapping with an empty vector gives the memory back, which clear() need not do. Width and height
// stay, so the measuring functions notice the missing pixels by comparing sizes.
void Assets::release_page_pixels(int index) {
    if (index >= 0 && index < static_cast<int>(pages_.size()))
        std::vector<std::uint8_t>().swap(pages_[index].rgba);
}

// Hash maps have no fixed order, so the numbers are sorted to give a repeatable list.
std::vector<int> Assets::shader_numbers() const {
    std::vector<int> out;
    for (const auto& [number, shader] : shaders_) out.push_back(number);
    std::sort(out.begin(), out.end());
    return out;
}

// A number is free only when neither a sprite nor a font has it: with sprite 10000 and font 10001
// the answer is 10002. Numbers of deleted entries are handed out again.
int Assets::next_runtime_number(int from) const {
    int n = from;
    while (sprites_.count(n) || fonts_.count(n)) ++n;
    return n;
}

int Assets::add_sprite(std::string name, int width, int height, int frames,
                       std::vector<std::uint8_t> rgba, MaskKind mask, double origin_x,
                       double origin_y) {
    // The pixels must fill the strip exactly: 2 frames of 16 × 8 need 16 * 2 * 8 * 4 = 1024 bytes.
    // Nothing has been changed when this returns -1.
    if (width <= 0 || height <= 0 || frames <= 0 ||
        rgba.size() != static_cast<size_t>(width) * frames * height * 4)
        return -1;
    TexturePage page{width * frames, height, std::move(rgba)};
    int page_index = add_runtime_page(std::move(page));
    Sprite s;
    s.number = next_runtime_number(10000);
    s.name = std::move(name);
    s.width = width, s.height = height;
    s.origin_x = origin_x, s.origin_y = origin_y;
    s.mask = mask;
    for (int i = 0; i < frames; ++i) s.frames.push_back({page_index, i * width, 0});
    // Both measurements read the page through pages_, so they come after the page is stored and
    // before its pixels can be released.
    compute_sprite_mask(s, pages_);
    measure_sprite_ink(s, pages_);
    int number = s.number;
    // A name already in use moves to the new sprite; the older one stays reachable by number.
    if (!s.name.empty()) sprite_names_[s.name] = number;
    sprites_[number] = std::move(s);
    ++generation_;
    return number;
}

int Assets::add_sprite_from_file(const std::string& path, int frames, bool remove_background,
                                 bool smooth, double origin_x, double origin_y,
                                 std::string* error) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (frames <= 0 || !load_png(path, w, h, rgba, error)) return -1;
    if (w % frames != 0) {
        if (error)
            *error = "is " + std::to_string(w) + " pixels wide, which does not split into " +
                     std::to_string(frames) + " frames";
        return -1;
    }
    // This must precede add_sprite, which measures bounds and ink from alpha. Each pixel of
    // exactly that colour turns clear, inside the figure as well as around it; its colour bytes
    // stay.
    if (remove_background) {
        // The bottom-left pixel names the background colour.
        const std::uint8_t* key = &rgba[(static_cast<size_t>(h) - 1) * w * 4];
        std::uint8_t kr = key[0], kg = key[1], kb = key[2];
        for (size_t i = 0; i < rgba.size(); i += 4)
            if (rgba[i] == kr && rgba[i + 1] == kg && rgba[i + 2] == kb) rgba[i + 3] = 0;
    }
    // The page holds the frames side by side, as the file does.
    int n = add_sprite("", w / frames, h, frames, std::move(rgba), MaskKind::Rectangle, origin_x,
                       origin_y);
    if (n >= 0) pages_[sprites_[n].frames[0].page].smooth = smooth;
    return n;
}

bool Assets::delete_sprite(int number) {
    auto it = sprites_.find(number);
    if (it == sprites_.end()) return false;
    // Several names could lead to this number, so the whole table is searched; erase returns the
    // next entry, which keeps the loop's iterator valid.
    for (auto n = sprite_names_.begin(); n != sprite_names_.end();)
        n = n->second == number ? sprite_names_.erase(n) : std::next(n);
    // Run-time sprites own their page; its pixels are freed, and its index waits for the next
    // run-time sprite, so the pages of others keep theirs.
    if (number >= 10000 && !it->second.frames.empty()) {
        // add_sprite puts all frames of a sprite on one page, so the first frame is enough to find
        // it.
        int index = it->second.frames[0].page;
        TexturePage& p = pages_[index];
        std::vector<std::uint8_t>().swap(p.rgba);
        p.width = p.height = 0;
        p.revision = next_page_revision();
        free_pages_.push_back(index);
    }
    sprites_.erase(it);
    ++generation_;
    return true;
}

// Ink is measured once: a font with no sprite, or one whose sprite already has its boxes, changes
// nothing.
void Assets::measure_font_sprite(const FontAsset& font) {
    auto s = sprites_.find(font.sprite);
    if (s != sprites_.end() && s->second.frame_ink.empty()) measure_sprite_ink(s->second, pages_);
}

// The caller's number is replaced by the first free one from 10000 on. It is returned from a copy
// because font is moved into the table.
int Assets::add_font(FontAsset font) {
    measure_font_sprite(font);
    font.number = next_runtime_number(10000);
    if (!font.name.empty()) font_names_[font.name] = font.number;
    int n = font.number;
    fonts_[n] = std::move(font);
    return n;
}

// The font's names go with it, while a sprite it drew from stays loaded.
bool Assets::delete_font(int number) {
    if (!fonts_.erase(number)) return false;
    for (auto n = font_names_.begin(); n != font_names_.end();)
        n = n->second == number ? font_names_.erase(n) : std::next(n);
    return true;
}

int sprite_number(std::string_view name) {
    const Sprite* s = Assets::get().sprite(name);
    return s ? s->number : -1;
}
int sound_number(std::string_view name) {
    const SoundAsset* s = Assets::get().sound(name);
    return s ? s->number : -1;
}
int font_number(std::string_view name) {
    const FontAsset* f = Assets::get().font(name);
    return f ? f->number : -1;
}
int shader_number(std::string_view name) {
    const ShaderAsset* s = Assets::get().shader(name);
    return s ? s->number : -1;
}

std::string executable_dir() {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the returned length. When
    // the link cannot be read, the current directory is used; otherwise the file name is cut off,
    // and /opt/game/run gives /opt/game.
    ssize_t len = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (len <= 0) return ".";
    std::string path(buf, static_cast<size_t>(len));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace engine
