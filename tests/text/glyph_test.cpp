// Glyphs and faces as they draw themselves.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "tests/text/text_fixture.h"
#include "text/face.h"

namespace gfx = engine::gfx;

namespace {

class GlyphTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        gfx::draw_log_enable(true);
    }
    // Switches the log off and empties it, so no recorded draws carry over into a later test.
    void TearDown() override {
        gfx::draw_log_enable(false);
        gfx::draw_log_clear();
    }
    // The draws of one frame with the given op.
    std::vector<gfx::DrawRecord> drawn(const char* op) {
        // Earlier frames' records go first, so the result covers exactly one frame. Each call also
        // advances the game by that frame.
        gfx::draw_log_clear();
        game.frames(1);
        std::vector<gfx::DrawRecord> out;
        for (const auto& r : gfx::draw_log())
            if (r.op == op) out.push_back(r);
        return out;
    }
    text_single* glyph(double x, double y) {
        auto* g = engine::rt().create<text_single>(x, y);
        g->text = "A";
        g->font = 6;
        g->effect = TEXT_EFFECT_NONE;
        return g;
    }
};

}  // namespace

TEST_F(GlyphTest, ShadowOutlineAndTextInThatOrder) {
    text_single* g = glyph(100, 50);
    g->scale_x = g->scale_y = 2;
    g->shadow = 1;
    // The offset is multiplied by the glyph's scale: 0.5 * 2 = 1, which puts the shadow at (101,
    // 51).
    g->shadow_x = g->shadow_y = 0.5;  // the typer's offset: one pixel at scale 2
    g->outline = 1;
    g->alpha = 0.5;
    g->alpha_shadow = 0.5;
    g->color_text = {1, 2, 3, 4};
    std::vector<gfx::DrawRecord> r = drawn("text");
    ASSERT_EQ(r.size(), 10u);  // shadow, eight outline draws, text
    EXPECT_EQ(r[0].x, 101);
    EXPECT_EQ(r[0].y, 51);
    // The shadow's own alpha multiplies the glyph's: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(r[0].alpha, 0.25);
    EXPECT_EQ(r[0].color, g->color_shadow[0]);
    std::vector<std::pair<double, double>> ring;
    // Positions relative to the glyph's (100, 50). At scale 2 the outline is drawn 1 and 2 pixels
    // out along each axis, with no diagonals, which gives the eight draws.
    for (size_t i = 1; i < 9; ++i) ring.emplace_back(r[i].x - 100, r[i].y - 50);
    EXPECT_EQ(ring, (std::vector<std::pair<double, double>>{
                        {-1, 0}, {1, 0}, {-2, 0}, {2, 0}, {0, -1}, {0, 1}, {0, -2}, {0, 2}}));
    EXPECT_EQ(r[9].x, 100);
    EXPECT_EQ(r[9].color, 1);  // the top-left corner
    EXPECT_EQ(r[9].xscale, 2);
    EXPECT_EQ(r[9].alpha, 0.5);
}

TEST_F(GlyphTest, LayerAndMissingAssets) {
    text_single* in_room = glyph(0, 0);
    in_room->gui = false;
    text_single* missing = glyph(0, 0);
    missing->font = 9999;
    missing->sprite = 99999;
    // The single record belongs to in_room: a font and a sprite that don't exist draw nothing, and
    // a glyph outside the GUI layer is still drawn just once.
    EXPECT_EQ(drawn("text").size(), 1u);
}

TEST_F(GlyphTest, ASpriteGlyphTakesTheTopLeftColour) {
    int soul = engine::sprite_number("spr_battle_soul_red");
    ASSERT_GE(soul, 0);
    text_single* g = glyph(10, 20);
    // With no text the sprite is the glyph's only draw, which the last check confirms.
    g->text = "";
    g->sprite = soul;
    g->sprite_image = 0;
    g->color_text = {0x00FF00, 1, 2, 3};
    g->alpha_text = 0.5;
    std::vector<gfx::DrawRecord> r = drawn("sprite");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].asset, soul);
    EXPECT_EQ(r[0].color, 0x00FF00);
    EXPECT_EQ(r[0].alpha, 0.5);
    EXPECT_TRUE(drawn("text").empty());
}

// Offsets change in pairs of frames: after the first, frames 1 and 2 share one value and frames 3
// and 4 the next.
TEST_F(GlyphTest, ShakeChangesEverySecondFrame) {
    text_single* g = glyph(0, 0);
    g->effect = TEXT_EFFECT_SHAKE;
    std::vector<std::pair<double, double>> offsets;
    for (int f = 0; f < 6; ++f) {
        game.frames(1);
        offsets.emplace_back(g->_offset_x, g->_offset_y);
    }
    EXPECT_EQ(offsets[0], std::make_pair(0.0, 0.0));  // the first frame keeps (0, 0)
    EXPECT_NE(offsets[1], offsets[0]);
    EXPECT_EQ(offsets[2], offsets[1]);
    EXPECT_NE(offsets[3], offsets[2]);
    EXPECT_EQ(offsets[4], offsets[3]);
    for (const auto& [ox, oy] : offsets) {
        EXPECT_LE(std::abs(ox), 1);
        EXPECT_LE(std::abs(oy), 1);
    }
    // Dropping the effect must bring the glyph back to its place on the next frame, not leave it
    // at the last offset.
    g->effect = TEXT_EFFECT_NONE;
    game.frames(1);
    EXPECT_EQ(g->_offset_x, 0);
}

TEST_F(GlyphTest, FaceSwitchesAnimationWhenTalkingChanges) {
    int soul = engine::sprite_number("spr_battle_soul_red");
    auto* f = engine::rt().create<face>(0, 0);
    // The tables are indexed by emotion, so emotion 1 picks the second entry of each.
    f->idle_sprite = {-1, static_cast<double>(soul)};
    f->talk_sprite = {-1, static_cast<double>(soul)};
    f->talk_image = {1, 2};
    f->talk_speed = {0.5, 0.5};
    f->emotion = 1;
    game.frames(1);
    EXPECT_EQ(f->sprite_index, soul);
    EXPECT_EQ(f->image_speed, 0);  // idle holds its frame
    f->talking = true;
    game.frames(1);
    EXPECT_EQ(f->image_speed, 0.5);
    EXPECT_EQ(f->_talking_previous, true);
    // 7 serves as a marker: restarting the talk animation would put image_index back to
    // talk_image[1], which is 2.
    f->image_index = 7;
    f->talking = true;  // the same values again restart nothing
    game.frames(1);
    EXPECT_NE(f->image_index, 2);
    // Both sprite tables hold two entries, so index 5 lies past their end and the face ends with
    // sprite_index -1 instead of reading beyond them.
    f->emotion = 5;  // outside the tables: nothing to show
    game.frames(1);
    EXPECT_EQ(f->sprite_index, -1);
}
