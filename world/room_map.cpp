#include "world/room_map.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "assets/asset_ids.h"
#include "battle/block.h"
#include "engine/runtime/instance.h"
#include "world/pillar.h"

namespace {

constexpr double kBackgroundDepth = 1000000;  // under every character and marker
constexpr char kPillar = 'I';

// The room's floor and walls as drawn by the generator, at the room's origin.
class room_background : public engine::Instance {
    WYRD_OBJECT(room_background, engine::Instance)
public:
    void on_create() override {
        depth = kBackgroundDepth;
        image_speed = 0;
    }
};
WYRD_REGISTER_OBJECT(room_background, 1349);

std::string solid_chars(const std::string& words) {
    std::istringstream in(words);
    std::string out;
    for (std::string w; in >> w;) out += w == "space" ? ' ' : w[0];
    return out;
}

}  // namespace

RoomMap::RoomMap(std::string_view text) {
    std::istringstream in{std::string(text)};
    bool in_grid = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(")map\"")) break;
        if (in_grid) {
            rows_.push_back(line);
            columns_ = std::max(columns_, static_cast<double>(line.size()));
        } else if (line.starts_with("cell ")) {
            cell_ = std::stoi(line.substr(5));
        } else if (line.starts_with("solid ")) {
            solid_ = solid_chars(line.substr(6));
        } else if (line.starts_with("surround ")) {
            std::istringstream words(line.substr(9));
            std::string tile;
            words >> tile >> surround_columns_ >> surround_rows_;
        } else if (line == "grid") {
            in_grid = true;
        }
    }
}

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

void RoomMap_CoverZone(engine::Instance& zone, const engine::Box& area) {
    zone.sprite_index = spr_pixel;
    zone.x = area.left;
    zone.y = area.top;
    zone.image_xscale = area.right - area.left;
    zone.image_yscale = area.bottom - area.top;
    zone.visible = false;
}

void RoomMap::furnish(engine::RoomDef& r, int background_sprite) const {
    r.width = width();
    r.height = height();
    const engine::Box picture = drawn();
    r.place<room_background>(picture.left, picture.top, [background_sprite](room_background& bg) {
        bg.sprite_index = background_sprite;
    });
    for (const engine::Box& wall : walls())
        r.place<block>(wall.left, wall.top, [wall](block& b) { RoomMap_CoverZone(b, wall); });
    for (const engine::Box& foot : cells(kPillar))
        r.place<pillar>((foot.left + foot.right) / 2, foot.bottom);
}
