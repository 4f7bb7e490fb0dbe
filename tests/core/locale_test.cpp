/*
 * Checks how a language is loaded: a list names its folder, and index files in that folder name
 * the string, sprite and font files to read. Two tests look at the game's own locale files; the
 * rest write small files into a scratch folder, load them, and check the lookups and the words on
 * stderr. Their paths are relative, so the working directory has to be the harness's game folder.
 * The list has to be loaded before a language's files, and a sprite before the font that is made
 * from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "core/lang.h"
#include "engine/assets/assets.h"
#include "engine/data/files.h"
#include "engine/data/image.h"
#include "engine/gfx/font_cache.h"
#include "tests/support/game_harness.h"

namespace {

// Makes the folders first, since a stream creates none, and replaces a file that is already there.
// The stream is a temporary, so the file is closed and complete when the call returns. Zero bytes
// in the text are written too, which the binary cases below need.
void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A scratch locale folder in place of the game's own.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(1);
        // Unlike remove_all, this takes away a link or an empty folder but throws on a folder with
        // contents, so it deletes no locale files.
        std::filesystem::remove(game.folder() / "locale");
        // The first frame has already loaded the game's own languages, so the tables are set up
        // anew before a test fills them.
        Lang_Init();
    }
    GameHarness game;
};

}  // namespace

// Uses no LocaleTest fixture, because that one takes the game's locale folder away.
TEST(GameLocale, TheGameLoadsEnglishFirstWithEveryKey) {
    GameHarness game;
    game.frames(1);
    EXPECT_EQ(Lang_GetName(0), "english");
    EXPECT_EQ(Lang_GetName(1), "chinese");
    // A sample from the battle, item, menu and interface texts, not the complete set of keys.
    for (const char* key :
         {"battle.menu.mercy.spare", "battle.result.won", "battle.result.fled.3", "item.drop.4",
          "item.faded_ribbon.name.short", "menu.confirm.title.idrel", "ui.menu.stat.2",
          "ui.box.finish", "font.menu.0"})
        EXPECT_TRUE(Lang_IsStringExists(key)) << key;
    EXPECT_EQ(Lang_GetString("ui.save.save"), "Save");
    // Two lookups: the string gives the name of a font, and that font has to be loaded as well.
    EXPECT_TRUE(Lang_IsFontExists(Lang_GetString("font.menu.0")));
    for (const char* key : {"battle.button.fight", "battle.button.act", "battle.button.item",
                            "battle.button.item.empty", "battle.button.mercy"}) {
        // Has to stop the test on failure, because the sprite found by this key is dereferenced
        // below.
        ASSERT_TRUE(Lang_IsSpriteExists(key)) << key;
        const engine::Sprite* button =
            engine::Assets::get().sprite(static_cast<int>(Lang_GetSprite(key)));
        EXPECT_EQ(button->frames.size(), 2u) << key;  // idle and lit
    }
}

// The pictures in the locale folders are drawn by the asset build, which writes them into its own
// folder only; the committed copies the game reads are those, pixel for pixel, and no others.
TEST(GameLocale, ItsPicturesAreTheOnesTheBuildDraws) {
    namespace fs = std::filesystem;
    // Both roots are fixed at build time, so this test needs no running game.
    const fs::path built = fs::path(WYRDFOLD_ASSET_DIR) / "locale",
                   committed = fs::path(WYRDFOLD_SOURCE_DIR) / "locale";
    // Paths are taken relative to the root so that two trees can be compared, and sorted because a
    // directory iterator promises no order.
    auto pictures_in = [](const fs::path& root) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".png")
                found.push_back(fs::relative(entry.path(), root));
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<fs::path> drawn = pictures_in(built);
    EXPECT_EQ(drawn.size(), 12u);  // each language's five buttons and its menu letters
    // Catches a picture that is missing or left over on the committed side; the loop below goes
    // through the drawn ones and would not notice an extra.
    EXPECT_EQ(pictures_in(committed), drawn);
    for (const fs::path& picture : drawn) {
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        std::vector<std::uint8_t> want, have;
        ASSERT_TRUE(engine::load_png((built / picture).string(), w1, h1, want)) << picture;
        // Compares decoded pixels, so two files packed differently still match. The sizes matter
        // as well: 8 by 2 and 4 by 4 pixels both make 64 bytes.
        const bool same = engine::load_png((committed / picture).string(), w2, h2, have) &&
                          w1 == w2 && h1 == h2 && have == want;
        EXPECT_TRUE(same) << "locale/" << picture.string()
                          << " differs from what the build draws: copy "
                          << (built / picture).string() << " over it";
    }
}

TEST_F(LocaleTest, TheListKeepsOneNameOfAnExistingFolder) {
    // The second line is a comment and the third repeats the first, so one name is left.
    write("locale/list.txt", "one\n//one\none\n");
    EXPECT_FALSE(Lang_LoadList());  // no folder yet
    std::filesystem::create_directories("locale/one");
    // The same list loads now; the folder was all it lacked.
    EXPECT_TRUE(Lang_LoadList());
    EXPECT_EQ(Lang_GetNumber(), 1);
    EXPECT_TRUE(Lang_IsExists("one"));
    EXPECT_FALSE(Lang_LoadString(0));  // no index file
}

TEST_F(LocaleTest, StringGrammar) {
    write("locale/list.txt", "one\n");
    // The order of the index is the order of loading: b.txt comes after a.txt and so wins for the
    // key they share. The file that does not exist does not make the whole load fail.
    write("locale/one/string.txt", "a.txt\n// a comment line\nc.txt\nb.txt\nmissing.txt\n");
    // Strings are read in pairs of key and text, so the third one here is a key without a partner.
    write("locale/one/a.txt", "\"a\" \"1\" \"b\"");
    write("locale/one/c.txt",
          "\"esc\" \"x\\ny\\\\z\\\"w\"\n\"multi\" \"first\n// gone\n  second\"");
    // The last quote stays open to the end of the file, so "open" gets no text.
    write("locale/one/b.txt", "\"a\" \"2\" \"open\" \"never closed");
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString("one"));
    EXPECT_EQ(Lang_GetString("a"), "2");     // replaced by the later file
    EXPECT_FALSE(Lang_IsStringExists("b"));  // a key without a text is dropped
    EXPECT_EQ(Lang_GetString("esc"), "x\ny\\z\"w");
    EXPECT_EQ(Lang_GetString("multi"),
              "first  second");  // line breaks inside quotes go, the comment line too
    EXPECT_FALSE(Lang_IsStringExists("open"));
    EXPECT_EQ(Lang_GetString("nope", "fallback"), "fallback");
}

TEST_F(LocaleTest, FontsAndSpritesFallBack) {
    write("locale/list.txt", "one\n");
    write("locale/one/font.txt", "f.ini\n");
    // A font made from a sprite, where no sprite of that name has been loaded.
    write("locale/one/f.ini", "[font]\nkey=spritey\nis_sprite=1\nsource=not_loaded\n");
    ASSERT_TRUE(Lang_LoadList());
    // True although the font itself fails, so the result does not tell whether a font exists.
    EXPECT_TRUE(Lang_LoadFont(0));
    EXPECT_FALSE(Lang_IsFontExists("spritey"));
    EXPECT_EQ(Lang_GetFont("spritey", -1), -1);
    EXPECT_EQ(Lang_GetSprite("missing", 123456), -1);  // a default that is no sprite becomes -1
}

TEST_F(LocaleTest, AFontFileBesideItsIniIsTheFontTheTextDrawsWith) {
    write("locale/list.txt", "one\n");
    write("locale/one/font.txt", "fonts/u.ini\n");
    // The source is looked up beside the INI, in locale/one/fonts, not in the language folder.
    write("locale/one/fonts/u.ini", "[font]\nkey=u\nsource=u.otf\nsize=16\n");
    // Needs the Unifont file at this place on the machine; copy_file throws without it and the
    // test fails.
    std::filesystem::copy_file("/usr/share/fonts/opentype/unifont/unifont.otf",
                               "locale/one/fonts/u.otf");
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadFont(0));
    ASSERT_TRUE(Lang_IsFontExists("u"));
    engine::gfx::FontCache& fonts = engine::gfx::FontCache::get();
    // The cache answers an unknown number with its default font. A different answer for "u" shows
    // that the copied file is in use and not that fallback.
    EXPECT_NE(fonts.font(static_cast<int>(Lang_GetFont("u"))),
              fonts.font(-424242));  // no such font: the default
}

// A game started from the wrong folder says why its texts, buttons and fonts are gone.
TEST_F(LocaleTest, EachMissingFileOrFolderIsNamedOnTheConsole) {
    // A case builds the folder in make, and named is the text that has to turn up on the console.
    struct Case {
        std::function<void()> make;
        const char* named;
    };
    // The cases go deeper step by step: no locale folder, no list, no language folder, a listed
    // string file that is absent, and no string index.
    const Case cases[] = {
        {[] {}, "Locale folder \"./locale/\" is missing"},
        {[] { std::filesystem::create_directories("locale"); }, "\"./locale/list.txt\" is missing"},
        {[] { write("locale/list.txt", "gone\n"); }, "Locale folder \"./locale/gone\" is missing"},
        {[] {
             write("locale/list.txt", "one\n");
             write("locale/one/string.txt", "absent.txt\n");
         },
         "\"./locale/one/absent.txt\" is missing"},
        {[] {
             write("locale/list.txt", "one\n");
             std::filesystem::create_directories("locale/one");
         },
         "\"./locale/one/string.txt\" is missing"},
    };
    for (const Case& c : cases) {
        // Clears what the case before built, or its files would hide the next gap.
        std::filesystem::remove_all("locale");
        c.make();
        testing::internal::CaptureStderr();
        // The results are ignored, since loading is meant to fail here; just the console text
        // counts.
        Lang_LoadList();
        Lang_LoadString(0);
        std::string console = testing::internal::GetCapturedStderr();
        EXPECT_NE(console.find(c.named), std::string::npos) << c.named << "\n" << console;
    }
}

// Numbers past what a frame count, a character code or a glyph gap can be skip the file
// with a word, where a cast would have been undefined.
TEST_F(LocaleTest, NumbersOutOfRangeSkipTheirFile) {
    write("locale/list.txt", "one\n");
    write("locale/one/sprite.txt", "s.ini\n");
    write("locale/one/font.txt", "f.ini\n");
    std::vector<std::uint8_t> rgba(8 * 2 * 4, 255);
    engine::save_png("locale/one/s.png", 8, 2, rgba);
    const char* sprite_ini = "[sprite]\nkey=s\nsource=s.png\nimage_number=%s\n";
    // Besides values that are not finite or lie outside an int, this has 0, which gives no frame,
    // and 2.5, which is no whole number.
    for (const char* bad : {"1e300", "nan", "inf", "-2147483649", "0", "2.5"}) {
        char ini[128];
        // The value goes in as text, so the loader sees "nan" or "1e300" exactly as a person might
        // type it.
        std::snprintf(ini, sizeof ini, sprite_ini, bad);
        write("locale/one/s.ini", ini);
        Lang_Init();
        ASSERT_TRUE(Lang_LoadList());
        Lang_LoadSprite(0);
        EXPECT_FALSE(Lang_IsSpriteExists("s")) << bad;
    }
    // A valid sprite of two frames from here on, so a refusal below can only come from the font's
    // own values.
    write("locale/one/s.ini", "[sprite]\nkey=s\nsource=s.png\nimage_number=2\n");
    for (const char* bad : {"first=2147483647", "first=nan", "separation=2147483647",
                            "separation=-inf", "first=-1"}) {
        write("locale/one/f.ini",
              std::string("[font]\nkey=f\nis_sprite=1\nsource=s\n") + bad + "\n");
        // The last round left the sprite loaded, so everything is dropped and loaded again before
        // the next font.
        Lang_Uninit();
        Lang_Init();
        ASSERT_TRUE(Lang_LoadList());
        Lang_LoadSprite(0);
        ASSERT_TRUE(Lang_IsSpriteExists("s"));
        // Capturing starts after the sprite has loaded, so the words checked below come from the
        // font.
        testing::internal::CaptureStderr();
        Lang_LoadFont(0);
        std::string console = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Lang_IsFontExists("f")) << bad;
        EXPECT_NE(console.find("out of range"), std::string::npos) << bad;
    }
    // The same check for a font read from a font file, where last is the number out of range. The
    // list loaded in the final round above is still in use.
    write("locale/one/f.ini",
          "[font]\nkey=f\nsource=/usr/share/fonts/opentype/unifont/unifont.otf\nlast=1e300\n");
    Lang_LoadFont(0);
    EXPECT_FALSE(Lang_IsFontExists("f"));
    Lang_Uninit();
}

// Each broken file gets exactly one console line, naming it and what is wrong with it.
TEST_F(LocaleTest, EachBrokenFileIsNamedOnceWithItsReason) {
    const std::string unifont = "/usr/share/fonts/opentype/unifont/unifont.otf";
    // Fills the pixels with bytes that keep changing: 0, 37, 74 and on to 222, then 259 wraps
    // round to 3. The data therefore stays long enough for half a file to be really cut short.
    auto png = [](const char* path, int width) {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * 2 * 4);
        for (size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<std::uint8_t>(i * 37);  // no run to pack
        engine::save_png(path, width, 2, rgba);
    };
    // Writes the index and the INI but no picture, so a case has to add its own s.png.
    auto sprite = [](const char* image_number) {
        write("locale/one/sprite.txt", "s.ini\n");
        write("locale/one/s.ini",
              std::string("[sprite]\nkey=s\nsource=s.png\nimage_number=") + image_number + "\n");
    };
    // Returns a function for the table. It copies size, since the parameter is gone by the time
    // make runs, and refers to unifont, which lives as long as the test.
    auto font_size = [&](const char* size) {
        return [&unifont, size] {
            write("locale/one/font.txt", "f.ini\n");
            write("locale/one/f.ini", "[font]\nkey=f\nsource=" + unifont + "\nsize=" + size + "\n");
        };
    };
    static const char kBinary[] = "[sprite]\nkey=s\0\x89\xff\x01junk";
    // The length is given because a plain C string would end at the zero byte in the middle; the 1
    // taken off is the closing zero.
    const std::string binary(kBinary, sizeof kBinary - 1);
    // One console line has to contain both named, the path of the file, and reason, a part of the
    // explanation.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char *named, *reason;
    } cases[] = {
        {"an image that is no PNG",
         [&] {
             sprite("1");
             write("locale/one/s.png", "GIF89a, not what the game draws");
         },
         "\"./locale/one/s.png\"", "is not a PNG image"},
        {"a PNG cut short",
         [&] {
             sprite("1");
             png("locale/one/s.png", 64);
             // Half of the file keeps the start of the PNG, so it is taken for a PNG and fails as
             // a short one, not as another format.
             std::filesystem::resize_file("locale/one/s.png",
                                          std::filesystem::file_size("locale/one/s.png") / 2);
         },
         "\"./locale/one/s.png\"", "cut-short PNG"},
        {"fewer frames than image_number",
         [&] {
             // Sixteen frames cannot be had from a picture 8 pixels wide.
             sprite("16");
             png("locale/one/s.png", 8);
         },
         "\"./locale/one/s.png\"", "does not split into 16 frames"},
        {"a binary sprite INI",
         [&] {
             write("locale/one/sprite.txt", "s.ini\n");
             write("locale/one/s.ini", binary);
         },
         "\"./locale/one/s.ini\"", "is binary"},
        {"a binary font INI",
         [&] {
             write("locale/one/font.txt", "f.ini\n");
             write("locale/one/f.ini", binary);
         },
         "\"./locale/one/f.ini\"", "is binary"},
        {"a binary string file",
         [&] {
             write("locale/one/string.txt", "a.txt\n");
             // A good pair stands before the binary part, and "k" still must not load: the file is
             // refused as a whole.
             write("locale/one/a.txt", "\"k\" \"v\"" + binary);
         },
         "\"./locale/one/a.txt\"", "is binary"},
        {"an empty list", [] { write("locale/list.txt", "// only a comment\n\n"); },
         "\"./locale/list.txt\"", "names no language"},
        {"a font size of 0", font_size("0"), "\"./locale/one/f.ini\"", "size out of range"},
        {"a negative font size", font_size("-12"), "\"./locale/one/f.ini\"", "size out of range"},
        {"a font size of NaN", font_size("nan"), "\"./locale/one/f.ini\"", "size out of range"},
        {"a huge font size", font_size("1e9"), "\"./locale/one/f.ini\"", "size out of range"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("locale");
        write("locale/list.txt", "one\n");
        // Empty index files keep the missing-file messages away, which would add to the one line
        // expected. They are written before make, so that a case can replace those it needs.
        for (const char* index : {"string.txt", "sprite.txt", "font.txt"})
            write(std::string("locale/one/") + index, "");
        c.make();
        // Drops what the case before loaded, so the lookups at the end speak for this case alone.
        Lang_Uninit();
        Lang_Init();
        testing::internal::CaptureStderr();
        // All four loaders run inside one capture, so a second report of the same file by a later
        // step would be noticed.
        Lang_LoadList();
        Lang_LoadString(0);
        Lang_LoadSprite(0);
        Lang_LoadFont(0);
        std::string console = testing::internal::GetCapturedStderr();
        // Counting line ends gives the number of messages: no line means a silent failure, two
        // mean a repeat.
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << c.what << "\n" << console;
        EXPECT_NE(console.find(c.named), std::string::npos) << c.what << "\n" << console;
        EXPECT_NE(console.find(c.reason), std::string::npos) << c.what << "\n" << console;
        EXPECT_FALSE(Lang_IsSpriteExists("s") || Lang_IsFontExists("f") || Lang_IsStringExists("k"))
            << c.what;
    }
    Lang_Uninit();
}

// Index and list files written with CR LF line ends load as with LF; the INI and string files
// they name may have them too.
TEST_F(LocaleTest, CrLfFilesLoadLikeLfFiles) {
    // A carriage return left on the name would make it "one\r", a folder that does not exist.
    write("locale/list.txt", "one\r\n// a comment\r\n");
    write("locale/one/string.txt", "a.txt\r\nb.txt\r\n");
    // The line break inside the quotes is two characters here, and both have to go, which gives
    // "firstsecond".
    write("locale/one/a.txt", "\"a\" \"1\"\r\n\"multi\" \"first\r\nsecond\"\r\n");
    write("locale/one/b.txt", "\"b\" \"2\"\r\n");
    write("locale/one/sprite.txt", "s.ini\r\n");
    write("locale/one/s.ini", "[sprite]\r\nkey=s\r\nsource=s.png\r\nimage_number=2\r\n");
    engine::save_png("locale/one/s.png", 8, 2, std::vector<std::uint8_t>(8 * 2 * 4, 255));
    write("locale/one/font.txt", "f.ini\r\n");
    write("locale/one/f.ini", "[font]\r\nkey=f\r\nis_sprite=1\r\nsource=s\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Lang_LoadList());
    EXPECT_EQ(Lang_GetName(0), "one");
    EXPECT_TRUE(Lang_LoadString(0) && Lang_LoadSprite(0) && Lang_LoadFont(0));
    // The bad reads would show up here as well, so silence is part of the result.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Lang_GetString("a"), "1");
    EXPECT_EQ(Lang_GetString("b"), "2");
    EXPECT_EQ(Lang_GetString("multi"), "firstsecond");
    EXPECT_TRUE(Lang_IsSpriteExists("s"));
    EXPECT_TRUE(Lang_IsFontExists("f"));
    Lang_Uninit();
}

// A language is one folder inside the locale folder: a name that climbs out of it or reaches
// into another is refused with a word, and the plain names around it still count.
TEST_F(LocaleTest, OnlyAPlainFolderNameIsALanguage) {
    std::filesystem::create_directories("locale/one");
    // A real folder beside locale, with a string index in it, so that "../outside" is refused for
    // its name and not because nothing is there.
    std::filesystem::create_directories("outside");
    write("outside/string.txt", "");
    // "one/../one" leads back to a folder that exists and is refused all the same: the spelling
    // decides, not the place it reaches. The backslash form is refused too.
    for (const char* refused : {"..", ".", "../outside", "one/..", "one/../one", "..\\outside"}) {
        // The good name comes second, so the refused line must neither end the reading nor take
        // number 0.
        write("locale/list.txt", std::string(refused) + "\none\n");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Lang_LoadList()) << refused;
        std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lang_GetNumber(), 1) << refused;
        EXPECT_EQ(Lang_GetName(0), "one") << refused;
        EXPECT_FALSE(Lang_IsExists(refused)) << refused;
        // The message has to quote the name just as it stands in the list.
        EXPECT_NE(console.find("\"" + std::string(refused) + "\", which is no plain folder name"),
                  std::string::npos)
            << refused << "\n"
            << console;
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << refused << "\n"
                                                                       << console;
    }
}
