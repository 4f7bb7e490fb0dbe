#pragma once
// A room written as a tile map (world/maps/*.map): one character a 16 px cell,
// the same text the asset generator takes the room's tiles from. The game reads
// which characters are walls and where the marker characters stand, so a room's
// walls, triggers and characters are placed from the map, not from coordinates
// scattered through the code, and draws the room from the tiles cell by cell, so
// the texture page holds each tile once instead of a picture of the whole room.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/room.h"
#include "engine/runtime/shape.h"

class RoomMap {
public:
    // Reads the map's "cell", "tile", "under", "solid", "surround" and "grid" lines; the other
    // lines are the generator's.
    explicit RoomMap(std::string_view text);

    double width() const { return columns_ * cell_; }
    double height() const { return static_cast<double>(rows_.size()) * cell_; }
    int cell() const { return cell_; }
    bool solid(char c) const { return solid_.find(c) != std::string::npos; }
    // The room-pixel box around every cell showing c; throws std::out_of_range when none does.
    engine::Box area(char c) const;
    // Each cell showing c on its own, row by row.
    std::vector<engine::Box> cells(char c) const;
    // Every cell a character can stand in: inside the grid and not a wall.
    std::vector<engine::Box> open_cells() const;
    // What the room's tiles cover: the grid and the surround around it.
    engine::Box drawn() const;
    // The middle of that box.
    double centre_x(char c) const;
    double centre_y(char c) const;
    // The wall cells joined into horizontal runs, one box a run.
    std::vector<engine::Box> walls() const;

    // Draws what drawn() covers, with its top-left corner at x, y: each cell the frame of
    // `tiles` (the generator's sprite of this map, a frame per tile line) that its character
    // shows, a cell as wide as a frame. Only the cells the view can see are drawn.
    void draw(int tiles, double x, double y) const;

    // Sizes the room to the map, lays its tiles under everything, its walls (`block`s) where
    // the map is solid and a pillar on the floor at every 'I'.
    void furnish(engine::RoomDef& r, int tiles) const;

private:
    engine::Box cell_box(size_t x, size_t y) const;
    // The frame each character shows, by its byte; -1 for none.
    using FrameOfChar = std::array<int, 256>;
    // The frame each cell of drawn() shows, row by row; -1 where nothing is drawn.
    std::vector<int> frames_of_drawn_cells(const FrameOfChar& frame_of) const;

    int cell_ = 16;
    double columns_ = 0;
    double surround_columns_ = 0, surround_rows_ = 0;
    char surround_ = 0;  // 0: nothing drawn around the grid
    std::string solid_;
    std::vector<std::string> rows_;
    int drawn_columns_ = 0, drawn_rows_ = 0;
    std::vector<int> drawn_frames_;
};

// Places an invisible object covering the cells of marker c, as trigger zones stand.
template <class T>
void RoomMap_PlaceZone(engine::RoomDef& r, const RoomMap& map, char c,
                       std::function<void(T&)> code = {});
void RoomMap_CoverZone(engine::Instance& zone, const engine::Box& area);

template <class T>
void RoomMap_PlaceZone(engine::RoomDef& r, const RoomMap& map, char c,
                       std::function<void(T&)> code) {
    engine::Box a = map.area(c);
    r.place<T>(a.left, a.top, [a, code](T& zone) {
        RoomMap_CoverZone(zone, a);
        if (code) code(zone);
    });
}
