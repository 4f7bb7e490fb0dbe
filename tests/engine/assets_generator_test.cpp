// The asset generator run on small source folders: broken manifests and
// sources stop it with a message naming the fault, and a real run repeats
// itself byte for byte.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/page_file.h"

#if !defined(WYRDFOLD_ASSETGEN) || !defined(WYRDFOLD_ASSET_SOURCES) || !defined(WYRDFOLD_ASSET_DIR)
#error "the build passes the generator's path, the asset sources and the generated asset folder"
#endif

namespace {

namespace fs = std::filesystem;

// Gives each test its own source folder with one small picture, sound and tune, and runs the real
// generator on it through the shell. A test passes the manifest to run(), checks the exit status,
// and then reads either messages_ or the files under out. SetUp has to come first, since the
// generator and write() both rely on the folders it makes.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("assetgen_test_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a run that died could still be here
        // with old output in it.
        fs::remove_all(root_);
        fs::create_directories(root_ / "src" / "art");
        fs::create_directories(root_ / "src" / "sounds");
        fs::create_directories(root_ / "src" / "music");
        // The dot is a plus sign in a 3x3 frame: five white pixels and four clear corners. The
        // expected sizes, origins and ring shape further down follow from this.
        write("art/a.txt", "palette . none\npalette # ffffff\npicture dot\n.#.\n###\n.#.\n");
        write("sounds/s.txt", "sound beep\ntone square freq=440 time=0.05\n");
        // Both instruments fill the section equally: a quarter, a quarter and a half against one
        // whole note. The generator refuses a section whose instruments differ in length.
        write("music/m.txt",
              "tempo 120\ninstrument lead square\ninstrument bass triangle\n"
              "section a\nlead: C4/4 E4/4 G4/2\nbass: C2/1\nplay a a\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& path, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete by the end of this
        // statement, before any generator run can read it. The folder must already exist, as a
        // stream does not create one.
        std::ofstream(root_ / "src" / path) << text;
    }

    // Runs the generator on src/ with the given manifest; returns its exit status and keeps its
    // messages.
    int run(const std::string& manifest, const fs::path& out) {
        write("manifest.txt", manifest);
        // Every path stands in single quotes, so that spaces in it survive the shell. The messages
        // go to root_ and not to out, because the shell opens that file before the generator
        // starts, when out may not exist yet.
        std::string command = std::string("'") + WYRDFOLD_ASSETGEN + "' '" +
                              (root_ / "src").string() + "' '" + out.string() + "' '" +
                              (out / "ids.h").string() + "' 2>'" + (root_ / "stderr").string() +
                              "'";
        int status = std::system(command.c_str());
        std::ifstream err(root_ / "stderr");
        messages_ =
            std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        // system() returns a wait status, not the exit code itself. A generator killed by a signal
        // gives -1, which matches neither the 0 nor the 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int run(const std::string& manifest) { return run(manifest, root_ / "out"); }

    fs::path root_;
    // What the last run wrote to its error stream; each run replaces it.
    std::string messages_;
};

TEST_F(Generator, SmallSourcesGiveTableHeaderAndFiles) {
    // A source is named as kind:file#part, so art:a#dot is the picture dot in art/a.txt. The
    // sprite and the sound may both be number 3, since numbers only have to differ within sprites
    // and within sounds and music together.
    ASSERT_EQ(run("sprite 3 spr_dot art:a#dot origin=centre mask=precise\n"
                  "sound 3 snd_beep sfx:s#beep\n"
                  "music 4 mus_m tune:m\n"),
              0)
        << messages_;
    std::ifstream table(root_ / "out" / "assets.tsv");
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is read.
    std::string text(std::istreambuf_iterator<char>(table), {});
    // The columns begin with kind, number, name, width, height and origin. The centre of a 3x3
    // picture is 1.5, not rounded to a whole pixel, and the last column begins with page 0.
    EXPECT_NE(text.find("sprite\t3\tspr_dot\t3\t3\t1.5\t1.5\tprecise\tauto\t0:"), std::string::npos)
        << text;
    EXPECT_NE(text.find("sound\t3\tsnd_beep\tsounds/snd_beep.wav\n"), std::string::npos) << text;
    EXPECT_NE(text.find("music\t4\tmus_m\tmusic/mus_m.ogg\n"), std::string::npos) << text;
    std::ifstream header(root_ / "out" / "ids.h");
    std::string ids(std::istreambuf_iterator<char>(header), {});
    EXPECT_NE(ids.find("inline constexpr int spr_dot = 3;"), std::string::npos) << ids;
    EXPECT_NE(ids.find("inline constexpr int mus_m = 4;"), std::string::npos) << ids;
    EXPECT_TRUE(fs::exists(root_ / "out" / "page_0.page"));
}

TEST_F(Generator, FaultsStopTheBuildWithTheirLineAndReason) {
    struct Case {
        const char* what;
        std::string manifest;
        const char* message;
    } cases[] = {
        {"two sprites, one number", "sprite 3 spr_a art:a#dot\nsprite 3 spr_b art:a#dot\n",
         "manifest.txt:2: sprite number 3 is already taken on line 1"},
        {"one name, two kinds", "sprite 3 spr_a art:a#dot\nsound 9 spr_a sfx:s#beep\n",
         "manifest.txt:2: the name spr_a is already taken on line 1"},
        {"sounds and music share numbers", "sound 3 snd_a sfx:s#beep\nmusic 3 mus_a tune:m\n",
         "sound number 3 is already taken"},
        {"a missing art file", "sprite 3 spr_a art:nothing#dot\n", "manifest.txt:1: spr_a: "},
        {"a missing picture", "sprite 3 spr_a art:a#nothing\n", "has no picture nothing"},
        {"a misspelt option", "sprite 3 spr_a art:a#dot orign=centre\n", "unknown option orign="},
        {"a missing font package", "font 1 font_a file:/nowhere/font.otf\n",
         "install the Debian font package"},
        {"a name no constant can have", "sprite 3 3spr art:a#dot\n", "is no identifier"},
        {"a sprite font without its sprite", "spritefont 1 font_a glyphs:a#x\n",
         "needs sprite=NUMBER"},
        {"a ring around a precise mask", "sprite 3 spr_a art:a#dot mask=precise outline=000000\n",
         "needs mask=rect or ellipse"},
        {"a glyph sprite on a taken number",
         "sprite 900 spr_a art:a#dot\nspritefont 1 font_a glyphs:a#x sprite=900\n",
         "sprite number 900 is already taken on line 1"},
    };
    for (const Case& c : cases) {
        // The status must be exactly 1, the generator's own refusal; a crash would give another
        // value and fail here.
        EXPECT_EQ(run(c.manifest), 1) << c.what;
        EXPECT_NE(messages_.find(c.message), std::string::npos) << c.what << ": " << messages_;
    }
}

TEST_F(Generator, FaultsInsideSourcesNameTheirOwnLine) {
    // Here the manifest is sound and the fault lies in the source it names, so the message must
    // give the source's file and line. In the first case the row #x# is the third line of
    // art/b.txt, hence b.txt:3.
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        std::string manifest;
        const char* message;
    } cases[] = {
        {"a colour not in the palette", "art/b.txt", "palette # ffffff\npicture p\n#x#\n",
         "sprite 1 s art:b#p\n", "b.txt:3: 'x' is not in the palette"},
        {"rows of different lengths", "art/b.txt", "palette # ffffff\npicture p\n##\n#\n",
         "sprite 1 s art:b#p\n", "b.txt:4: rows of one picture must be equally long"},
        {"instruments out of step", "music/b.txt",
         "instrument x square\ninstrument y square\nsection s\nx: C4/4\ny: C4/2\nplay s\n",
         "music 1 m tune:b\n", "section s: x lasts 1"},
        {"a note that is none", "music/b.txt", "instrument x square\nsection s\nx: H4/4\nplay s\n",
         "music 1 m tune:b\n", "b.txt:3: 'H4' is not a note"},
        {"a tone without a wave", "sounds/b.txt", "sound z\ntone buzz freq=4\n",
         "sound 1 z sfx:b#z\n", "b.txt:2: tone needs a wave"},
    };
    for (const Case& c : cases) {
        // The faulty text goes into b.txt, which leaves the fixture's own a, s and m files whole.
        // Faulty files of earlier cases stay in their folders, but each manifest names only its
        // own.
        write(c.file, c.text);
        EXPECT_EQ(run(c.manifest), 1) << c.what;
        EXPECT_NE(messages_.find(c.message), std::string::npos) << c.what << ": " << messages_;
    }
}

// The game's own sources, built again elsewhere, give the very bytes the build made.
TEST(GeneratorOutput, IsReproducible) {
    fs::path generated(WYRDFOLD_ASSET_DIR);
    fs::path sources = fs::path(WYRDFOLD_ASSET_SOURCES);
    fs::path again = fs::temp_directory_path() / ("assetgen_again_" + std::to_string(getpid()));
    fs::remove_all(again);
    // The error stream is left alone here, so a failing run shows its messages in the test's
    // output.
    std::string command = std::string("'") + WYRDFOLD_ASSETGEN + "' '" + sources.string() + "' '" +
                          again.string() + "' '" + (again / "ids.h").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(again)) {
        // The header is written to a path of its own given on the command line, so it need not lie
        // in the build's asset folder and is not compared.
        if (!entry.is_regular_file() || entry.path().filename() == "ids.h") continue;
        // The same relative path in the build's folder. If there is no such file the stream reads
        // as empty, and the comparison fails for any file that has content.
        fs::path mine = generated / fs::relative(entry.path(), again);
        std::ifstream a(entry.path(), std::ios::binary), b(mine, std::ios::binary);
        std::string x(std::istreambuf_iterator<char>(a), {}),
            y(std::istreambuf_iterator<char>(b), {});
        // Comparing inside EXPECT_TRUE keeps a failure to one line with the file's name; EXPECT_EQ
        // would print the contents of both files.
        EXPECT_TRUE(x == y) << mine << " differs from a second run";
        ++compared;
    }
    // Without this floor, a run that wrote nothing would pass with no file compared.
    EXPECT_GT(compared, 50);
    fs::remove_all(again);
}

// Tiles: mirrored and turned sprites, and a room's tiles taken from its tile map.
class TileGenerator : public Generator {
protected:
    void SetUp() override {
        // The base has to go first: it wipes root_ and makes the art folder the next lines write
        // to.
        Generator::SetUp();
        // A 2x2 tile lit only at its top left, and a plain one.
        write("art/t.txt",
              "palette . 000000\npalette # ffffff\npicture corner\n#.\n..\npicture dark\n..\n..\n");
        // The maps lie beside src, not in it, so a manifest's map=maps/m.map is looked up from the
        // folder above the sources.
        fs::create_directories(root_ / "maps");
    }
    void map(const std::string& text) { std::ofstream(root_ / "maps" / "m.map") << text; }
    // Where each frame of sprite `name` lies, as the table writes it.
    std::string places(const std::string& name) {
        std::ifstream table(root_ / "out" / "assets.tsv");
        // The tabs on both sides make the name match a whole column, so spr_a does not find a
        // longer name that begins the same. The places are the last column, hence everything after
        // the last tab.
        for (std::string line; std::getline(table, line);)
            if (line.find("\t" + name + "\t") != std::string::npos)
                return line.substr(line.rfind('\t') + 1);
        ADD_FAILURE() << "no sprite " << name;
        return "";
    }
    // Whether the pixel (x, y) of a frame of sprite `name` is white.
    bool lit(const std::string& name, int x, int y, size_t frame = 0) {
        std::ifstream table(root_ / "out" / "assets.tsv");
        for (std::string line; std::getline(table, line);) {
            std::istringstream row(line);
            std::vector<std::string> f;
            for (std::string cell; std::getline(row, cell, '\t');) f.push_back(cell);
            // Column 2 holds the name and column 9 the places, so a row needs at least ten cells
            // before either is used.
            if (f.size() < 10 || f[2] != name) continue;
            std::istringstream places(f[9]);
            std::string place;
            // The places are written one after another as page:x:y, one for each frame. Reading
            // frame + 1 of them leaves the wanted one in place: frame 2 takes three reads.
            for (size_t i = 0; i <= frame; ++i) places >> place;
            int page = 0, fx = 0, fy = 0;
            std::sscanf(place.c_str(), "%d:%d:%d", &page, &fx, &fy);
            int w = 0, h = 0;
            std::vector<std::uint8_t> rgba;
            std::string error;
            // A page that cannot be read counts as unlit. Each test that calls lit() also expects
            // a lit pixel somewhere, so such a page still fails it.
            if (!engine::load_page_file(
                    (root_ / "out" / ("page_" + std::to_string(page) + ".page")).string(), w, h,
                    rgba, error))
                return false;
            // Four bytes a pixel, rows one after another. In a page 8 wide, pixel (1, 1) of a
            // frame at (3, 0) starts at byte (1 * 8 + 3 + 1) * 4 = 48. Only the first byte, red,
            // is looked at, so a red ring or a yellowish tint counts as lit just like white.
            return rgba[(static_cast<size_t>(fy + y) * w + fx + x) * 4] == 255;
        }
        ADD_FAILURE() << "no sprite " << name;
        return false;
    }
};

TEST_F(TileGenerator, SpritesAreMirroredAndTurnedAsTheirOptionsSay) {
    ASSERT_EQ(run("sprite 1 spr_plain art:t#corner\n"
                  "sprite 2 spr_flip_x art:t#corner flip=x\n"
                  "sprite 3 spr_flip_y art:t#corner flip=y\n"
                  "sprite 4 spr_turn art:t#corner rotate=90\n"
                  "sprite 5 spr_half art:t#corner rotate=180\n"),
              0)
        << messages_;
    // The lit pixel starts at (0, 0). A quarter turn takes it to (1, 0), which fixes the direction
    // as clockwise; the other way round it would land on (0, 1).
    const struct {
        const char* name;
        int x, y;  // where the lit pixel went
    } cases[] = {{"spr_plain", 0, 0},
                 {"spr_flip_x", 1, 0},
                 {"spr_flip_y", 0, 1},
                 {"spr_turn", 1, 0},
                 {"spr_half", 1, 1}};
    // All four pixels are checked, so a picture lit in the right place and also in a wrong one
    // fails.
    for (const auto& c : cases)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(lit(c.name, x, y), x == c.x && y == c.y)
                    << c.name << " " << x << "," << y;
}

// A ring of one pixel around the drawing: the frame grows a pixel each way, the ring touches the
// drawing on all eight sides, and the mask box is still the drawing's own.
TEST_F(TileGenerator, ARingGoesAroundThePictureButNotIntoItsMask) {
    ASSERT_EQ(run("sprite 1 spr_ring art:a#dot outline=ff0000 origin=1,1\n"), 0) << messages_;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // The 3x3 plus sits in the middle of a 5x5 frame. Each outer pixel touches one of its
            // arms, if only diagonally, except the four corners: (0, 0) touches only (1, 1), which
            // is clear in the drawing itself.
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            EXPECT_EQ(lit("spr_ring", x, y), !corner) << x << "," << y;
        }
    std::ifstream table(root_ / "out" / "assets.tsv");
    bool found = false;
    for (std::string line; std::getline(table, line);) {
        if (line.find("spr_ring") == std::string::npos) continue;
        found = true;
        // The drawing now begins one pixel in, so its box runs from 1 to 3 both ways. The
        // manifest's origin of 1,1 shifts by the same pixel to 2,2.
        EXPECT_NE(line.find("\t1,1,3,3\t"), std::string::npos) << "the mask box: " << line;
        EXPECT_NE(line.find("\t2\t2\t"), std::string::npos)
            << "the origin moved with the picture: " << line;
    }
    // The checks above run only on a row that names the sprite; without this, a table lacking that
    // row would pass.
    EXPECT_TRUE(found);
}

TEST_F(TileGenerator, FramesWithTheSamePixelsShareOnePlace) {
    ASSERT_EQ(run("sprite 1 spr_a art:t#corner\nsprite 2 spr_b art:t#corner\n"
                  "sprite 3 spr_c art:t#corner flip=x\n"),
              0)
        << messages_;
    // The first two sprites have equal pixels, so their page and position are the same text. The
    // mirrored one differs and gets a place of its own, and both must still read back correctly.
    EXPECT_EQ(places("spr_a"), places("spr_b"));
    EXPECT_NE(places("spr_a"), places("spr_c"));
    EXPECT_TRUE(lit("spr_b", 0, 0));
    EXPECT_TRUE(lit("spr_c", 1, 0));
}

// The driver keeps every page whole, so a page holds its frames in as few pixels as shelves
// allow: one tall frame and eight small ones go into a narrow page, not a wide row.
TEST_F(TileGenerator, ThePageIsNoWiderThanPacksItsFramesIntoTheFewestPixels) {
    // The tall picture is drawn lying down, eight wide and two high; rotate=90 in the manifest
    // stands it up as two wide and eight high.
    write("art/p.txt", "palette . 000000\npalette # ffffff\npicture tall\n" + std::string(8, '#') +
                           "\n" + std::string(8, '#') + "\npicture dot\n#.\n..\n");
    std::string manifest = "sprite 1 spr_tall art:p#tall rotate=90\n";
    // The tints run from ffff10 to ffff17. Only blue changes, so the eight frames differ while
    // their red stays at full, which is what lit() looks for.
    for (int i = 0; i < 8; ++i)  // tinted apart, so that none shares a place
        manifest += "sprite " + std::to_string(2 + i) + " spr_dot_" + std::to_string(i) +
                    " art:p#dot tint=ffff" + std::to_string(10 + i) + "\n";
    ASSERT_EQ(run(manifest), 0) << messages_;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(engine::load_page_file((root_ / "out" / "page_0.page").string(), w, h, rgba, error))
        << error;
    const int one_row_w = 9 * 3, one_row_h = 8;  // each frame 2 px wide and a pixel apart
    // All nine frames in one row would need 27 by 8, or 216 pixels. Stacking the small ones beside
    // the tall one has to beat both the width and the area.
    EXPECT_LT(w, one_row_w);
    EXPECT_LT(w * h, one_row_w * one_row_h);
    // Row 7 exists only if the tall frame was really turned upright, and the last dot shows that
    // the packing kept the frames' pixels right.
    EXPECT_TRUE(lit("spr_tall", 0, 7));
    EXPECT_TRUE(lit("spr_dot_7", 0, 0));
}

// The game draws the grid; the sprite holds each tile line's picture once, in the file's order.
TEST_F(TileGenerator, ARoomsTilesAreItsTileLinesInOrderEachTurnedAsItSays) {
    // The map comes wrapped as a C++ raw string, which the generator accepts as well as the bare
    // text used for the map faults below. Of its four tile lines, the last gives a tile to the
    // space character, which is why three spaces stand before dark.
    map("R\"map(\n# a comment\ntiles t\ncell 2\ntile . dark\ntile a corner\ntile b corner rotate=180\n"
        "tile   dark\nunder S a\nsolid a space\nsurround . 3 2\ngrid\n.ab\nS  \n)map\"\n");
    ASSERT_EQ(run("sprite 1 spr_room gen:tilemap map=maps/m.map\n"), 0) << messages_;
    std::ifstream table(root_ / "out" / "assets.tsv");
    std::string text(std::istreambuf_iterator<char>(table), {});
    EXPECT_NE(text.find("spr_room\t2\t2\t"), std::string::npos) << text;  // one cell a frame
    // One frame for each tile line: dark, corner, corner turned by 180, and dark again for the
    // space. The two dark ones remain separate frames although their pixels are equal, so a
    // frame's number is its line's position among the tile lines.
    const struct {
        size_t frame;
        int lit_x, lit_y;  // -1: none lit
    } tiles[] = {{0, -1, -1}, {1, 0, 0}, {2, 1, 1}, {3, -1, -1}};
    for (const auto& t : tiles)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(lit("spr_room", x, y, t.frame), x == t.lit_x && y == t.lit_y)
                    << "frame " << t.frame << " at " << x << "," << y;
}

TEST_F(TileGenerator, MapFaultsNameTheMapLine) {
    // Faults in a line of the map are reported with its number: floor everywhere is the third
    // line, hence m.map:3. A character with no tile is reported by its grid row instead, with the
    // first row counted as 1.
    const struct {
        const char* what;
        const char* map;
        const char* message;
    } cases[] = {
        {"unknown line", "tiles t\ncell 2\nfloor everywhere\ngrid\n.\n", "m.map:3: a map line is"},
        {"wrong size", "tiles t\ncell 3\ntile . dark\ngrid\n.\n",
         "m.map:3: dark is not a 3 px square tile"},
        {"bad turn", "tiles t\ncell 2\ntile . dark rotate=45\ngrid\n.\n",
         "rotate=45 should be a multiple of 90"},
        {"no tile", "tiles t\ncell 2\ntile . dark\ngrid\n.x\n", "no tile for 'x' in row 1"},
        {"no tile around", "tiles t\ncell 2\ntile . dark\nsurround # 1 1\ngrid\n.\n",
         "no tile for '#'"},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same m.map, so the manifest can stay as it is and only the
        // map's fault changes from run to run.
        map(c.map);
        EXPECT_EQ(run("sprite 1 spr_room gen:tilemap map=maps/m.map\n"), 1) << c.what;
        EXPECT_NE(messages_.find(c.message), std::string::npos) << c.what << ": " << messages_;
    }
}

}  // namespace
