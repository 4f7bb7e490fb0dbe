/*
 * Turns a map file into the tile pictures a sprite needs and checks that the grid can be drawn
 * with them. read_map feeds the lines to read_line, which fills a TileMap; "tiles" and "cell" must
 * stand before the first "tile", because read_tile loads and measures the picture at once. After
 * "grid" the lines are rows. make_tilemap then looks up each cell through tile_of and returns the
 * frames, not the rows.
 */
#include "tilemap.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "source_error.h"

namespace assetgen {
namespace {

struct TileMap {
    std::string tiles;
    int cell = 0;
    std::map<char, Image> pictures;
    std::vector<Image> frames;  // one per tile line, in the file's order
    std::map<char, char> under;
    std::vector<std::string> rows;
    char surround = 0;  // 0: nothing drawn around the grid
};

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

char single_char(const std::string& word, const std::string& what) {
    if (word.size() != 1) throw SourceError(what + " '" + word + "' should be one character");
    return word[0];
}

// "tile C PICTURE [option=value ...]": the character is the one right after "tile ", so
// a space can be a tile too (the dark beyond the walls).
void read_tile(const std::string& line, TileMap& map, ArtLibrary& art) {
    // In "tile . floor" the character is line[5] and the words are split from index 6 on, so a
    // space as tile character is not lost; words[0] is the picture.
    std::vector<std::string> words = words_of(line.substr(std::min<size_t>(6, line.size())));
    if (line.size() < 7 || words.empty())
        throw SourceError("a tile line is 'tile CHAR PICTURE [option=value ...]'");
    if (map.tiles.empty() || map.cell <= 0)
        throw SourceError("'tiles' and 'cell' come before the tiles");
    Options options = read_options(words, 1);
    const Picture& picture = art.picture(map.tiles + "#" + words[0]);
    // A negative frame becomes a huge size_t and fails the range check below.
    size_t frame = static_cast<size_t>(options.integer("frame", 0));
    if (frame >= picture.frames.size())
        throw SourceError(words[0] + " has no frame " + std::to_string(frame));
    Image tile =
        oriented(picture.frames[frame], options.text("flip", ""), options.integer("rotate", 0));
    options.check_all_used();
    if (tile.width() != map.cell || tile.height() != map.cell)
        throw SourceError(words[0] + " is not a " + std::to_string(map.cell) + " px square tile");
    // A character given twice looks up its later tile, but both lines keep their frame, so frame
    // numbers still follow the tile lines.
    map.pictures[line[5]] = tile;
    map.frames.push_back(tile);
}

void read_line(const std::string& line, TileMap& map, bool& in_grid, ArtLibrary& art) {
    // Once in the grid a line is taken as it is, blanks and empty rows included, and keywords no
    // longer count.
    if (in_grid) {
        map.rows.push_back(line);
        return;
    }
    std::vector<std::string> words = words_of(line);
    if (words.empty()) return;
    const std::string& key = words[0];
    if (key == "tiles" && words.size() == 2)
        map.tiles = words[1];
    else if (key == "cell" && words.size() == 2)
        map.cell = std::stoi(words[1]);
    else if (key == "tile")
        read_tile(line, map, art);
    else if (key == "under" && words.size() == 3)
        map.under[single_char(words[1], "a marker")] = single_char(words[2], "a tile character");
    else if (key == "surround" && words.size() == 4) {
        map.surround = single_char(words[1], "a tile character");
        // The two counts are only checked here; the lookup later needs just the character.
        if (std::stoi(words[2]) < 0 || std::stoi(words[3]) < 0)
            throw SourceError("a surround is 'surround CHAR COLUMNS ROWS', none of them negative");
    } else if (key == "solid")
        return;
    else if (key == "grid")
        in_grid = true;
    else
        throw SourceError("a map line is tiles, cell, tile, under, solid, surround or grid, not '" +
                          line + "'");
}

TileMap read_map(const std::string& path, ArtLibrary& art) {
    std::ifstream in(path);
    if (!in) throw SourceError("cannot read the map " + path);
    TileMap map;
    bool in_grid = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip, so that errors name the file's own line.
        ++number;
        // The raw-string lines that let the game include the file, and comments, are no map.
        if (line.starts_with("R\"map(") || line.starts_with(")map\"") || line.starts_with("# "))
            continue;
        try {
            read_line(line, map, in_grid, art);
        } catch (const SourceError& e) {
            // read_line knows neither path nor line number, so they are added here.
            fail_at(path, number, e.what());
        }
    }
    if (map.rows.empty()) throw SourceError(path + " has no grid");
    return map;
}

const Image& tile_of(const TileMap& map, char c, const std::string& path, size_t row) {
    // One step only: the replacement must have a picture itself and is not looked up in under
    // again.
    if (auto u = map.under.find(c); u != map.under.end()) c = u->second;
    auto tile = map.pictures.find(c);
    if (tile == map.pictures.end())
        throw SourceError(path + ": no tile for '" + std::string(1, c) + "' in row " +
                          std::to_string(row + 1));
    return tile->second;
}

}  // namespace

std::vector<Image> make_tilemap(const Options& options, ArtLibrary& art) {
    // The path assumes that art.dir() lies two levels below the root that map= counts from.
    std::string path = art.dir() + "/../../" + options.required("map");
    TileMap map = read_map(path, art);
    // The game draws the grid from the tiles; every cell it will draw must have one.
    if (map.surround) tile_of(map, map.surround, path, 0);
    for (size_t y = 0; y < map.rows.size(); ++y)
        for (char c : map.rows[y]) tile_of(map, c, path, y);
    return map.frames;
}

}  // namespace assetgen
