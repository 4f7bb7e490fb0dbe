#pragma once
// A room's tiles from its tile map: the map file names an art file whose pictures
// are the tiles and gives each grid character a tile (mirrored or turned as it
// says). The sprite holds each tile once, a frame per tile line in the file's
// order; the game draws the grid from them (world/room_map.h), so a room costs
// its few tiles on the texture page, not a picture of the whole room.
//
//   R"map(                       the file is also a C++ raw string the game includes
//   tiles world                  the art file of the tiles (assets/art/world.txt)
//   cell 16                      the tiles' size in pixels
//   tile . floor                 a grid character and its picture
//   tile < wall_side flip=x      ... mirrored (flip=x|y|xy), turned (rotate=90|180|270), frame=N
//   under S .                    a marker character (where an object stands) shows another's tile
//   solid # <                    characters the game turns into walls (read by the game only)
//   surround # 10 8              tile drawn around the grid, 10 cells left and right, 8 above
//                                and below, and in the cells short rows leave out, so the view
//                                never looks past the drawn room; the grid's corner stays (0, 0)
//   grid                         the rows follow, one character a cell
//   )map"

#include <functional>

#include "art.h"
#include "image.h"
#include "manifest.h"

namespace assetgen {

// gen:tilemap map=PATH (from the repository's root): the room's tiles, one frame per tile line;
// fails when a cell of the grid, or the surround, has no tile.
std::vector<Image> make_tilemap(const Options& options, ArtLibrary& art);

}  // namespace assetgen
