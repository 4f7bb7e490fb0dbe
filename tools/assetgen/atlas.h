#pragma once
// Packs every sprite frame onto texture pages, largest first in shelves, in an
// order fixed by size and sprite number so the same sprites give the same pages.
// Frames with the same pixels share one place, and the pages are as wide as packs
// the frames into the fewest pixels: the driver holds every page whole.

#include <vector>

#include "image.h"
#include "sprites.h"

namespace assetgen {

struct FramePlace {
    int page = 0, x = 0, y = 0;
};

struct Atlas {
    std::vector<Image> pages;
    std::vector<std::vector<FramePlace>> places;  // per sprite, per frame
};

inline constexpr int kPageSize = 2048;

Atlas pack_atlas(const std::vector<SpriteDef>& sprites);

}  // namespace assetgen
