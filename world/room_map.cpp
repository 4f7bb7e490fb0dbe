/*
 * Turns a room's map text into tiles, walls and pillars. The constructor parses the text once and
 * works out a frame for each drawn cell; after that the map is only read. The cell queries answer
 * in room pixels with the grid's top-left corner at 0, 0, while the drawn picture may start
 * further up and left because of the surround. Furnishing a room places a background instance that
 * keeps a pointer to the map and calls back into its drawing, so the map must outlive that
 * instance.
 */
#include "world/room_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/asset_ids.h"
#include "battle/block.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"
#include "world/pillar.h"

namespace {

constexpr double kBackgroundDepth = 1000000;  // under every character and marker
constexpr char kPillar = 'I';

// The room's floor and walls, drawn from its map's tiles with the picture's top-left corner at
// the instance's place.
class room_background : public engine::Instance {
    WYRD_OBJECT(room_background, engine::Instance)
public:
    void on_create() override {
        depth = kBackgroundDepth;
        image_speed = 0;
    }
    void on_draw() override {
        if (map) map->draw(sprite_index, x, y);
    }

    const RoomMap* map = nullptr;  // the rooms' maps live as long as the game
};
WYRD_REGISTER_OBJECT(room_background, 1349);

// The first and one-past-last of `count` cells of `pitch` pixels from `origin` that reach into
// [low, high).
std::pair<int, int> cells_within(double origin, double pitch, int count, double low, double high) {
    // Rounding outwards keeps cells that are only partly in range: with origin 0, pitch 16 and the
    // range 20 to 100, first is 1 and last is 7, so cells 1 to 6 are kept. A range wholly outside
    // clamps both ends to the same value, which makes the loop empty.
    const int first = static_cast<int>(std::floor((low - origin) / pitch));
    const int last = static_cast<int>(std::ceil((high - origin) / pitch));
    return {std::clamp(first, 0, count), std::clamp(last, 0, count)};
}

// Words are split at blanks, so a blank cell has to be spelled "space"; of other words only the
// first character counts. "# space" gives '#' and ' '.
std::string solid_chars(const std::string& words) {
    std::istringstream in(words);
    std::string out;
    for (std::string w; in >> w;) out += w == "space" ? ' ' : w[0];
    return out;
}

}  // namespace

// The settings must come before the "grid" line, since each line after it is taken as a row, even
// an empty one. Rows may differ in length; the longest sets the width.
RoomMap::RoomMap(std::string_view text) {
    std::istringstream in{std::string(text)};
    bool in_grid = false;
    std::string tile_chars;  // the character of each tile line, in order: its frame's number
    std::map<char, char> under;
    for (std::string line; std::getline(in, line);) {
        // Tested before the grid branch, or the closing line would be stored as a last row of
        // cells.
        if (line.starts_with(")map\"")) break;
        if (in_grid) {
            rows_.push_back(line);
            columns_ = std::max(columns_, static_cast<double>(line.size()));
        } else if (line.starts_with("cell ")) {
            cell_ = std::stoi(line.substr(5));
        } else if (line.starts_with("tile ") && line.size() > 5) {
            tile_chars += line[5];  // the character right after "tile ", a space included
        } else if (line.starts_with("under ")) {
            std::istringstream words(line.substr(6));
            std::string marker, shown;
            if (words >> marker >> shown) under[marker[0]] = shown[0];
        } else if (line.starts_with("solid ")) {
            solid_ = solid_chars(line.substr(6));
        } else if (line.starts_with("surround ")) {
            std::istringstream words(line.substr(9));
            std::string tile;
            words >> tile >> surround_columns_ >> surround_rows_;
            surround_ = tile.empty() ? 0 : tile[0];
        } else if (line == "grid") {
            in_grid = true;
        }
    }
    // As the generator reads it: a marker shows the tile of its character, and a character
    // given a tile twice shows the later one.
    FrameOfChar frame_of{};
    // Characters without a tile line keep -1 and draw nothing.
    frame_of.fill(-1);
    for (size_t i = 0; i < tile_chars.size(); ++i)
        frame_of[static_cast<unsigned char>(tile_chars[i])] = static_cast<int>(i);
    // Runs after the tile frames are filled in, because it copies them; a marker's own tile, if it
    // has one, is replaced.
    for (auto [marker, shown] : under)
        frame_of[static_cast<unsigned char>(marker)] = frame_of[static_cast<unsigned char>(shown)];
    drawn_columns_ = static_cast<int>(columns_ + 2 * surround_columns_);
    drawn_rows_ = static_cast<int>(static_cast<double>(rows_.size()) + 2 * surround_rows_);
    // Comes last: it reads the rows, the surround and the drawn sizes set above.
    drawn_frames_ = frames_of_drawn_cells(frame_of);
}

std::vector<int> RoomMap::frames_of_drawn_cells(const FrameOfChar& frame_of) const {
    const int left = static_cast<int>(surround_columns_), top = static_cast<int>(surround_rows_);
    std::vector<int> frames;
    frames.reserve(static_cast<size_t>(drawn_columns_) * drawn_rows_);
    for (int y = 0; y < drawn_rows_; ++y)
        for (int x = 0; x < drawn_columns_; ++x) {
            // Shifts from the drawn picture to the grid. With 3 surround columns, x 0 becomes -3
            // and x 3 is the grid's first column.
            const int gx = x - left, gy = y - top;
            // Cells past the end of a short row count as outside the grid and show the surround
            // tile.
            const bool in_grid = gy >= 0 && gy < static_cast<int>(rows_.size()) && gx >= 0 &&
                                 gx < static_cast<int>(rows_[static_cast<size_t>(gy)].size());
            const char c =
                in_grid ? rows_[static_cast<size_t>(gy)][static_cast<size_t>(gx)] : surround_;
            frames.push_back(in_grid || surround_ ? frame_of[static_cast<unsigned char>(c)] : -1);
        }
    return frames;
}

void RoomMap::draw(int tiles, double x, double y) const {
    const engine::Sprite* sprite = engine::Assets::get().sprite(tiles);
    if (!sprite || sprite->width <= 0) return;
    // Tiles are spaced by the sprite's width, walls by cell_, so the two must be equal for the
    // picture to match the walls.
    const double pitch = sprite->width;
    // What the view sees, in room pixels; a turned view sees no further than its diagonal.
    const engine::gfx::ViewState& view = engine::rt().view();
    double half_w = view.width / 2, half_h = view.height / 2;
    // A 320 by 240 view gets 200 both ways, the hypotenuse of 160 and 120, which covers it at any
    // angle.
    if (view.angle != 0) half_w = half_h = std::hypot(half_w, half_h);
    const double mid_x = view.x + view.width / 2, mid_y = view.y + view.height / 2;
    std::pair<int, int> columns{0, drawn_columns_}, rows{0, drawn_rows_};
    if (view.enabled) {
        columns = cells_within(x, pitch, drawn_columns_, mid_x - half_w, mid_x + half_w);
        rows = cells_within(y, pitch, drawn_rows_, mid_y - half_h, mid_y + half_h);
    }
    for (int row = rows.first; row < rows.second; ++row)
        for (int column = columns.first; column < columns.second; ++column) {
            const int frame = drawn_frames_[static_cast<size_t>(row) * drawn_columns_ + column];
            if (frame >= 0)
                engine::gfx::draw_sprite(tiles, frame, x + column * pitch, y + row * pitch);
        }
}

// Scattered cells give one box that also spans whatever lies between them.
engine::Box RoomMap::area(char c) const {
    const std::vector<engine::Box> found = cells(c);
    if (found.empty()) throw std::out_of_range(std::string("no '") + c + "' on the map");
    engine::Box box = found.front();
    for (const engine::Box& b : found) {
        box.left = std::min(box.left, b.left);
        box.top = std::min(box.top, b.top);
        box.right = std::max(box.right, b.right);
        box.bottom = std::max(box.bottom, b.bottom);
    }
    return box;
}

std::vector<engine::Box> RoomMap::cells(char c) const {
    std::vector<engine::Box> found;
    for (size_t y = 0; y < rows_.size(); ++y)
        for (size_t x = 0; x < rows_[y].size(); ++x)
            if (rows_[y][x] == c) found.push_back(cell_box(x, y));
    return found;
}

std::vector<engine::Box> RoomMap::open_cells() const {
    std::vector<engine::Box> found;
    for (size_t y = 0; y < rows_.size(); ++y)
        for (size_t x = 0; x < rows_[y].size(); ++x)
            if (!solid(rows_[y][x])) found.push_back(cell_box(x, y));
    return found;
}

engine::Box RoomMap::drawn() const {
    // With 2 surround columns of 16 px, left is -32.
    return {-surround_columns_ * cell_, -surround_rows_ * cell_,
            width() + surround_columns_ * cell_, height() + surround_rows_ * cell_};
}

engine::Box RoomMap::cell_box(size_t x, size_t y) const {
    return {static_cast<double>(x) * cell_, static_cast<double>(y) * cell_,
            static_cast<double>(x + 1) * cell_, static_cast<double>(y + 1) * cell_};
}

double RoomMap::centre_x(char c) const {
    engine::Box a = area(c);
    return (a.left + a.right) / 2;
}

double RoomMap::centre_y(char c) const {
    engine::Box a = area(c);
    return (a.top + a.bottom) / 2;
}

// With '#' solid and 16 px cells, the row "##.#" gives runs from 0 to 32 and from 48 to 64. Runs
// in neighbouring rows stay separate.
std::vector<engine::Box> RoomMap::walls() const {
    std::vector<engine::Box> runs;
    for (size_t y = 0; y < rows_.size(); ++y) {
        const std::string& row = rows_[y];
        for (size_t x = 0; x < row.size();) {
            if (!solid(row[x])) {
                ++x;
                continue;
            }
            size_t end = x;
            while (end < row.size() && solid(row[end])) ++end;
            runs.push_back({static_cast<double>(x) * cell_, static_cast<double>(y) * cell_,
                            static_cast<double>(end) * cell_, static_cast<double>(y + 1) * cell_});
            x = end;
        }
    }
    return runs;
}

// The box's size goes straight into the scale, which relies on the sprite being one pixel square.
void RoomMap_CoverZone(engine::Instance& zone, const engine::Box& area) {
    zone.sprite_index = spr_pixel;
    zone.x = area.left;
    zone.y = area.top;
    zone.image_xscale = area.right - area.left;
    zone.image_yscale = area.bottom - area.top;
    zone.visible = false;
}

void RoomMap::furnish(engine::RoomDef& r, int tiles) const {
    r.width = width();
    r.height = height();
    const engine::Box picture = drawn();
    // Placed at the surround's corner, not at 0, 0, because drawing starts with the surround's
    // first cell.
    r.place<room_background>(picture.left, picture.top, [this, tiles](room_background& bg) {
        bg.sprite_index = tiles;
        bg.map = this;
    });
    for (const engine::Box& wall : walls())
        r.place<block>(wall.left, wall.top, [wall](block& b) { RoomMap_CoverZone(b, wall); });
    // The cell's bottom middle becomes the pillar's position, and its depth comes from that y. A
    // 16 px cell at column 3, row 4 puts it at 56, 80.
    for (const engine::Box& foot : cells(kPillar))
        r.place<pillar>((foot.left + foot.right) / 2, foot.bottom);
}
