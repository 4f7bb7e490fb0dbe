#pragma once
// Pixel art written as text. Comments are whole lines beginning with "# ", since
// '#' is a pixel. A file holds palettes, pictures and glyph sheets:
//
//   palette # ffffff          a character and its colour (rrggbb, rrggbbaa or none)
//   picture heart             rows of palette characters follow, one frame
//   frame                     a new frame: its own full set of rows
//   frame copy                a new frame that starts as a copy of the first
//   patch 4 6                 rows painted over the current frame from (4, 6); '_' keeps a pixel
//   glyphs small              a glyph sheet: blocks of a 'chars' line and rows
//   chars A B C space quote   the glyphs of the rows below, left to right, one space apart
//
// Every frame of a picture has the size of its first frame.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"

namespace assetgen {

bool parse_colour(std::string_view text, Rgba& out);

struct Picture {
    std::vector<Image> frames;
};

struct GlyphSheet {
    int height = 0;
    std::map<char32_t, Image> glyphs;
};

struct ArtFile {
    std::map<std::string, Picture> pictures;
    std::map<std::string, GlyphSheet> glyph_sheets;
};

ArtFile read_art_file(const std::string& path);

// The art folder, read a file at a time as sprites ask for "file#picture".
class ArtLibrary {
public:
    explicit ArtLibrary(std::string dir) : dir_(std::move(dir)) {}
    const Picture& picture(const std::string& reference);
    const GlyphSheet& glyph_sheet(const std::string& reference);
    const std::string& dir() const { return dir_; }

private:
    const ArtFile& file(const std::string& stem);
    std::string dir_;
    std::map<std::string, ArtFile> files_;
};

// "file#name" into its two halves; throws when the '#' is missing.
std::pair<std::string, std::string> split_reference(const std::string& reference);

}  // namespace assetgen
