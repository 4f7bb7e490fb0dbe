// Closed captions: the life of a caption, the order they leave in, and the box.
#include <gtest/gtest.h>

#include "tests/text/text_fixture.h"
#include "text/closed_captions.h"
#include "text/typer_metrics.h"

namespace {

class CaptionsTest : public TextTest {
protected:
    closed_captions& overlay() {
        return *static_cast<closed_captions*>(engine::rt().nth(closed_captions::type_number(), 0));
    }
    text_typer* caption(size_t i) {
        return typer(static_cast<engine::InstanceId>(overlay()._list_inst.at(i)));
    }
};

// One caption line at scale 2 in the dialog font.
double caption_line() {
    return (Typer_BlankHeight(6) + 1) * 2;
}

}  // namespace

TEST_F(CaptionsTest, OneCaptionFromArrivalToGoing) {
    ASSERT_TRUE(CC_Add("Bones rattle", 60));
    game.frames(1);
    ASSERT_EQ(overlay()._list_inst.size(), 1u);
    text_typer* t = caption(0);
    engine::InstanceId id = t->id();
    EXPECT_EQ(t->height, caption_line());  // the final line break gives the typer its height
    EXPECT_EQ(t->x, 70);
    EXPECT_EQ(t->y, 400 - caption_line());
    EXPECT_EQ(typed(*t), "Bonesrattle");
    EXPECT_TRUE(t->override_alpha_enabled);
    EXPECT_EQ(glyphs(*t)[0]->alpha, 0);
    game.frames(10);  // 11 frames: the box is in, the text still fading in after its 5-frame wait
    EXPECT_EQ(overlay()._alpha, 1);
    EXPECT_EQ(overlay()._up, caption_line());
    EXPECT_GT(t->override_alpha, 0);
    EXPECT_LT(t->override_alpha, 1);
    game.frames(5);
    EXPECT_EQ(t->override_alpha, 1);
    game.frames(43);  // frame 59
    EXPECT_EQ(overlay()._list_inst.size(), 1u);
    game.frames(1);  // frame 60: its time is over
    EXPECT_TRUE(overlay()._list_inst.empty());
    EXPECT_FALSE(overlay()._showed);
    game.frames(9);  // frame 69: still fading out
    EXPECT_NE(typer(id), nullptr);
    game.frames(1);
    EXPECT_EQ(typer(id), nullptr);
    game.frames(20);
    EXPECT_EQ(overlay()._up, 0);
    EXPECT_EQ(overlay()._alpha, 0);
}

TEST_F(CaptionsTest, NewestAtTheBottomAndNoneLeavesBeforeAnOlderOne) {
    CC_Add("Long", 120);
    CC_Add("Short&and tall", 30);
    game.frames(1);
    ASSERT_EQ(overlay()._list_inst.size(), 2u);
    EXPECT_EQ(caption(1)->height, 2 * caption_line());  // two lines, twice as tall
    EXPECT_EQ(caption(1)->y, 400 - 2 * caption_line());
    game.frames(20);
    EXPECT_EQ(caption(0)->y, 400 - 3 * caption_line());  // the older one slid up with the box
    game.frames(60);
    EXPECT_EQ(overlay()._list_inst.size(), 2u);  // the short one waits for the long one
    game.frames(38);                             // frame 119
    EXPECT_EQ(overlay()._list_inst.size(), 2u);
    game.frames(1);
    EXPECT_TRUE(overlay()._list_inst.empty());
    EXPECT_EQ(overlay()._list_destroy_inst.size(), 2u);
}

TEST_F(CaptionsTest, ACaptionWhoseTyperWentCountsAsExpired) {
    CC_Add("A", 100);
    CC_Add("B", 100);
    game.frames(1);
    engine::rt().destroy(caption(0));
    game.frames(1);
    EXPECT_EQ(overlay()._list_inst.size(), 1u);
    engine::rt().destroy(&overlay());
    EXPECT_FALSE(CC_Add("nobody shows this"));
}
