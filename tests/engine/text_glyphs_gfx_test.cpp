// Glyphs rendered many at once (on several threads) look exactly like glyphs
// rendered one at a time, and every outline font comes out as crisp pixels.
#include "tests/engine/gfx_support.h"

namespace engine::gfx::testing {
namespace {

class TextGlyphs : public GfxTest {};

TEST_F(TextGlyphs, APageOfNewCharactersDrawsAsTheyDoOneByOne) {
    FontAsset f;
    f.file = "/usr/share/fonts/opentype/unifont/unifont.otf";
    int together = Assets::get().add_font(f), alone = Assets::get().add_font(f);
    std::string line;
    for (char32_t c = 0x5000; c < 0x5000 + 40; ++c) {
        line += static_cast<char>(0xE0 | (c >> 12));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
    }
    begin_frame();
    begin_room_pass(ViewState{});
    begin_window_pass();
    begin_gui_pass();
    font_warm(together, line);
    set_font(together);
    draw_text(0, 0, line);
    set_font(alone);
    for (size_t i = 0; i < line.size(); i += 3) {
        const size_t triple = i / 3;
        draw_text(static_cast<double>(triple * 16), 20, line.substr(i, 3));
    }
    end_frame();
    Screenshot p = shot_kept_as("glyphs_page");
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(p.color(x, y), p.color(x, y + 20)) << "at " << x << "," << y;
            lit += p.color(x, y) == kWhite;
        }
    EXPECT_GT(lit, 40 * 30);
    EXPECT_LT(lit, 640 * 16 / 2);  // strokes, not filled cells
}

// Outline fonts drawn white on black at their size: every pixel is fully lit or dark, with no
// grey edge, as pixel-art letters are. A drawn and a bold face, Latin and Chinese.
TEST_F(TextGlyphs, OutlineFontsDrawAsWholePixels) {
    struct Face {
        const char* file;
        bool bold;
    };
    for (Face face : {Face{"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", false},
                      Face{"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", true}}) {
        FontAsset f;
        f.file = face.file;
        f.bold = face.bold;
        f.last = 65535;
        int font = Assets::get().add_font(f);
        begin_frame();
        begin_room_pass(ViewState{});
        begin_window_pass();
        begin_gui_pass();
        set_font(font);
        draw_text(3, 2, "Heh heh, human. \xe4\xba\xba\xe7\xb1\xbb\xe5\x87\x86\xe5\xa4\x87");
        end_frame();
        Screenshot p = shot_kept_as(face.bold ? "glyphs_bold" : "glyphs_drawn");
        int lit = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 320; ++x) {
                int c = p.color(x, y);
                ASSERT_TRUE(c == kWhite || c == kBlack) << face.file << " at " << x << "," << y;
                lit += c == kWhite;
            }
        EXPECT_GT(lit, 200) << face.file;
        EXPECT_LT(lit, 320 * 24 / 2) << face.file;                   // strokes, not a filled line
        EXPECT_GT(p.count(3, 2, 12, 23, kWhite), 10) << face.file;   // the H, where the line begins
        EXPECT_EQ(p.count(0, 22, 319, 40, kWhite), 0) << face.file;  // one line, nothing under it
    }
}

}  // namespace
}  // namespace engine::gfx::testing
