// Font metrics and layout without any GPU: the text typer lays text out headless.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/assets/assets.h"
#include "engine/data/utf8.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/gfx/glyph_rasteriser.h"

namespace engine::gfx {
namespace {

constexpr const char* kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";

class TextMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::get().clear();
        reset_drawing();
        FontAsset f;
        f.name = "font_unifont";
        f.file = kUnifont;
        f.size = 12;  // 16 px, unifont's own size
        unifont_ = Assets::get().add_font(f);
        set_font(unifont_);
    }
    void TearDown() override { Assets::get().clear(); }

    // A sprite font of 4×6 frames: 'a' two columns wide in the middle, 'b' all four, a blank frame.
    int sprite_font(bool proportional, int separation) {
        std::vector<std::uint8_t> rgba(4 * 3 * 6 * 4, 0);
        auto set = [&](int frame, int x, int y) { rgba[((y * 12) + frame * 4 + x) * 4 + 3] = 255; };
        set(0, 1, 2), set(0, 2, 3);
        for (int x = 0; x < 4; ++x) set(1, x, 0);
        int sprite = Assets::get().add_sprite("spr_font", 4, 6, 3, rgba, MaskKind::Rectangle, 0, 0);
        // As once the GPU holds the page: the font reads the ink the tables measured.
        Assets::get().release_page_pixels(Assets::get().sprite(sprite)->frames[0].page);
        FontAsset f;
        f.sprite = sprite;
        f.string_map = "ab ";
        f.proportional = proportional;
        f.separation = separation;
        return Assets::get().add_font(f);
    }

    int unifont_ = -1;
};

TEST_F(TextMetrics, UnifontGivesHalfAndFullWidthCells) {
    EXPECT_EQ(string_width("ABC"), 24);
    EXPECT_EQ(string_width("你好"), 32);
    EXPECT_EQ(string_width("A你"), 24);
    EXPECT_EQ(string_height("A"), 16);
    EXPECT_EQ(string_width(""), 0);
    EXPECT_EQ(string_height(""), 16);  // an empty text is still one line
}

TEST_F(TextMetrics, LinesBreakAtNewLinesAndTheWidestLineCounts) {
    EXPECT_EQ(string_width("AB\nABCD\nA"), 32);
    EXPECT_EQ(string_height("AB\nABCD\nA"), 48);
    EXPECT_EQ(string_height("AB\r\nCD"), 32);
    EXPECT_EQ(string_height_ext("A\nB\nC", 20, -1), 60);
}

TEST_F(TextMetrics, WrappingBreaksAtSpacesOrBetweenCharacters) {
    struct Case {
        const char* text;
        double wrap;
        double width, height;
    } cases[] = {
        {"AAAA BBBB", 40, 32, 32},     // at the space, which is dropped
        {"AAAA BBBB", 80, 72, 16},     // fits
        {"AAAAAAAA", 32, 32, 32},      // no space: between characters
        {"一二三四五六", 48, 48, 32},  // Chinese has no spaces
        {"AA BB CC DD", 40, 40, 32},   // "AA BB" then "CC DD"
        {"A", 1, 8, 16},               // one character never breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(string_width_ext(c.text, -1, c.wrap), c.width);
        EXPECT_EQ(string_height_ext(c.text, -1, c.wrap), c.height);
    }
}

TEST_F(TextMetrics, SpriteFontsAdvanceByFrameOrOpaqueWidthPlusSeparation) {
    set_font(sprite_font(false, 1));
    EXPECT_EQ(string_width("ab"), 10);
    EXPECT_EQ(string_height("ab"), 6);
    set_font(sprite_font(true, 1));
    EXPECT_EQ(string_width("a"), 3);            // two opaque columns + 1
    EXPECT_EQ(string_width("ab "), 3 + 5 + 3);  // the blank frame is half the sprite wide
    EXPECT_EQ(string_width("az"), 3);           // a character the font lacks takes no room
}

TEST_F(TextMetrics, ASpriteFontHandsWhatItLacksToItsFallbackOnItsOwnLine) {
    int letters = sprite_font(true, 1);
    FontAsset mixed = *Assets::get().font(letters);
    mixed.fallback = unifont_;
    set_font(Assets::get().add_font(mixed));
    EXPECT_EQ(string_width("a一"), 3 + 16);  // the sprite's letter, unifont's ideograph
    EXPECT_EQ(string_height("a一"), 6);      // one line of the sprite font
    EXPECT_EQ(string_width("az"), 3 + 8);    // a letter the sprite lacks, in unifont's half width
}

TEST_F(TextMetrics, AFontThatCannotBeOpenedFallsBackToTheDefaultFont) {
    FontAsset f;
    f.file = "/nonexistent/font.ttf";
    set_font(Assets::get().add_font(f));
    EXPECT_GT(string_width("abc"), 0);
    set_font(-1);
    EXPECT_GT(string_width("abc"), 0);
}

TEST_F(TextMetrics, ReplacingTheFontBehindANumberIsNoticed) {
    FontAsset big;
    big.file = kUnifont;
    big.size = 24;  // 32 px
    Assets::get().delete_font(unifont_);
    set_font(Assets::get().add_font(big));
    EXPECT_EQ(string_width("A"), 16);
}

int ink(const RenderedGlyph& g) {
    int lit = 0;
    for (std::uint8_t byte : g.rows) lit += std::popcount(byte);
    return lit;
}

// Fonts of one file and size share a face on the caller's thread, each still drawn in its own
// style, and the face lasts as long as any of them.
TEST(GlyphRasteriserTest, FontsOfOneFileShareAFaceYetKeepTheirOwnStyle) {
    using Thread = GlyphRasteriser::Thread;
    std::string error;
    auto regular = GlyphRasteriser::open(kUnifont, {12, false, false}, Thread::Callers, error);
    auto bold = GlyphRasteriser::open(kUnifont, {12, true, false}, Thread::Callers, error);
    auto own = GlyphRasteriser::open(kUnifont, {12, false, false}, Thread::OwnThread, error);
    ASSERT_TRUE(regular && bold && own) << error;
    const RenderedGlyph plain = regular->render('A', true), thick = bold->render('A', true);
    ASSERT_TRUE(plain.has_pixels && thick.has_pixels);
    EXPECT_GT(ink(thick), ink(plain));
    EXPECT_EQ(own->render('A', true).rows, plain.rows);
    regular.reset();
    EXPECT_EQ(bold->render('A', true).rows, thick.rows);
    EXPECT_FALSE(
        GlyphRasteriser::open("/nonexistent.otf", {12, false, false}, Thread::Callers, error));
    EXPECT_NE(error.find("/nonexistent.otf"), std::string::npos) << error;
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(decode_utf8("a\xE4\xBD\xA0z"), U"a你z");
    EXPECT_EQ(decode_utf8("a\xFF"
                          "b"),
              U"a\uFFFDb");
    EXPECT_EQ(decode_utf8("\xE4\xBD"), U"\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(decode_utf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

}  // namespace
}  // namespace engine::gfx
