#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "core/lang.h"
#include "engine/assets/assets.h"
#include "engine/data/files.h"
#include "engine/data/image.h"
#include "engine/gfx/font_cache.h"
#include "tests/support/game_harness.h"

namespace {

void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A scratch locale folder in place of the game's own.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(1);
        std::filesystem::remove(game.folder() / "locale");
        Lang_Init();
    }
    GameHarness game;
};

}  // namespace

TEST(GameLocale, TheGameLoadsEnglishFirstWithEveryKey) {
    GameHarness game;
    game.frames(1);
    EXPECT_EQ(Lang_GetName(0), "english");
    EXPECT_EQ(Lang_GetName(1), "chinese");
    for (const char* key : {"battle.menu.mercy.spare", "battle.result.won", "battle.result.fled.3", "item.drop.4",
                            "item.faded_ribbon.name.short", "menu.confirm.title.idrel", "ui.menu.stat.2",
                            "ui.box.finish", "font.menu.0"})
        EXPECT_TRUE(Lang_IsStringExists(key)) << key;
    EXPECT_EQ(Lang_GetString("ui.save.save"), "Save");
    EXPECT_TRUE(Lang_IsFontExists(Lang_GetString("font.menu.0")));
    for (const char* key : {"battle.button.fight", "battle.button.act", "battle.button.item",
                            "battle.button.item.empty", "battle.button.mercy"}) {
        ASSERT_TRUE(Lang_IsSpriteExists(key)) << key;
        const engine::Sprite* button = engine::Assets::get().sprite(static_cast<int>(Lang_GetSprite(key)));
        EXPECT_EQ(button->frames.size(), 2u) << key;  // idle and lit
    }
}

TEST_F(LocaleTest, TheListKeepsOneNameOfAnExistingFolder) {
    write("locale/list.txt", "one\n//one\none\n");
    EXPECT_FALSE(Lang_LoadList());  // no folder yet
    std::filesystem::create_directories("locale/one");
    EXPECT_TRUE(Lang_LoadList());
    EXPECT_EQ(Lang_GetNumber(), 1);
    EXPECT_TRUE(Lang_IsExists("one"));
    EXPECT_FALSE(Lang_LoadString(0));  // no index file
}

TEST_F(LocaleTest, StringGrammar) {
    write("locale/list.txt", "one\n");
    write("locale/one/string.txt", "a.txt\n// a comment line\nc.txt\nb.txt\nmissing.txt\n");
    write("locale/one/a.txt", "\"a\" \"1\" \"b\"");
    write("locale/one/c.txt", "\"esc\" \"x\\ny\\\\z\\\"w\"\n\"multi\" \"first\n// gone\n  second\"");
    write("locale/one/b.txt", "\"a\" \"2\" \"open\" \"never closed");
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString("one"));
    EXPECT_EQ(Lang_GetString("a"), "2");  // replaced by the later file
    EXPECT_FALSE(Lang_IsStringExists("b"));  // a key without a text is dropped
    EXPECT_EQ(Lang_GetString("esc"), "x\ny\\z\"w");
    EXPECT_EQ(Lang_GetString("multi"), "first  second");  // line breaks inside quotes go, the comment line too
    EXPECT_FALSE(Lang_IsStringExists("open"));
    EXPECT_EQ(Lang_GetString("nope", "fallback"), "fallback");
}

TEST_F(LocaleTest, FontsAndSpritesFallBack) {
    write("locale/list.txt", "one\n");
    write("locale/one/font.txt", "f.ini\n");
    write("locale/one/f.ini", "[font]\nkey=spritey\nis_sprite=1\nsource=not_loaded\n");
    ASSERT_TRUE(Lang_LoadList());
    EXPECT_TRUE(Lang_LoadFont(0));
    EXPECT_FALSE(Lang_IsFontExists("spritey"));
    EXPECT_EQ(Lang_GetFont("spritey", -1), -1);
    EXPECT_EQ(Lang_GetSprite("missing", 123456), -1);  // a default that is no sprite becomes -1
}

TEST_F(LocaleTest, AFontFileBesideItsIniIsTheFontTheTextDrawsWith) {
    write("locale/list.txt", "one\n");
    write("locale/one/font.txt", "fonts/u.ini\n");
    write("locale/one/fonts/u.ini", "[font]\nkey=u\nsource=u.otf\nsize=16\n");
    std::filesystem::copy_file("/usr/share/fonts/opentype/unifont/unifont.otf", "locale/one/fonts/u.otf");
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadFont(0));
    ASSERT_TRUE(Lang_IsFontExists("u"));
    engine::gfx::FontCache& fonts = engine::gfx::FontCache::get();
    EXPECT_NE(fonts.font(static_cast<int>(Lang_GetFont("u"))), fonts.font(-424242));  // no such font: the default
}

// A game started from the wrong folder says why its texts, buttons and fonts are gone.
TEST_F(LocaleTest, EachMissingFileOrFolderIsNamedOnTheConsole) {
    struct Case {
        std::function<void()> make;
        const char* named;
    };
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
        std::filesystem::remove_all("locale");
        c.make();
        testing::internal::CaptureStderr();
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
    for (const char* bad : {"1e300", "nan", "inf", "-2147483649", "0", "2.5"}) {
        char ini[128];
        std::snprintf(ini, sizeof ini, sprite_ini, bad);
        write("locale/one/s.ini", ini);
        Lang_Init();
        ASSERT_TRUE(Lang_LoadList());
        Lang_LoadSprite(0);
        EXPECT_FALSE(Lang_IsSpriteExists("s")) << bad;
    }
    write("locale/one/s.ini", "[sprite]\nkey=s\nsource=s.png\nimage_number=2\n");
    for (const char* bad : {"first=2147483647", "first=nan", "separation=2147483647", "separation=-inf",
                            "first=-1"}) {
        write("locale/one/f.ini", std::string("[font]\nkey=f\nis_sprite=1\nsource=s\n") + bad + "\n");
        Lang_Uninit();
        Lang_Init();
        ASSERT_TRUE(Lang_LoadList());
        Lang_LoadSprite(0);
        ASSERT_TRUE(Lang_IsSpriteExists("s"));
        testing::internal::CaptureStderr();
        Lang_LoadFont(0);
        std::string console = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Lang_IsFontExists("f")) << bad;
        EXPECT_NE(console.find("out of range"), std::string::npos) << bad;
    }
    write("locale/one/f.ini", "[font]\nkey=f\nsource=/usr/share/fonts/opentype/unifont/unifont.otf\nlast=1e300\n");
    Lang_LoadFont(0);
    EXPECT_FALSE(Lang_IsFontExists("f"));
    Lang_Uninit();
}
