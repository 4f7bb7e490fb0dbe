// The dialog box: where it types, how it chains the queue, what it draws, and
// the player it holds still while it is open.
#include "text/dialog.h"

#include <gtest/gtest.h>

#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "tests/text/text_fixture.h"
#include "text/ui_dialog.h"

namespace gfx = engine::gfx;

namespace {

class DialogTest : public TextTest {
protected:
    ui_dialog* box() {
        return static_cast<ui_dialog*>(engine::rt().nth(ui_dialog::type_number(), 0));
    }
    text_typer* shown() {
        return box() ? typer(static_cast<engine::InstanceId>(box()->_inst)) : nullptr;
    }
    // The filled rectangles of one frame, without the fader's full-screen one.
    std::vector<gfx::DrawRecord> panels() {
        gfx::draw_log_clear();
        game.frames(1);
        std::vector<gfx::DrawRecord> rects;
        for (const auto& r : gfx::draw_log())
            if (r.op == "rectangle" && r.xscale < 640) rects.push_back(r);
        return rects;
    }
    // Types the shown text to its final pause and closes it.
    void read_and_close() {
        game.frames(60);
        press({kConfirm});
    }
};

}  // namespace

TEST_F(DialogTest, TypesEachQueuedTextInTheBoxAndThenCloses) {
    Dialog_Add("First");
    Dialog_Add("Second");
    EXPECT_TRUE(Dialog_Start());
    EXPECT_FALSE(Dialog_Start());  // one box at a time
    game.frames(1);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(
        shown()->text,
        "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -200}First{pause}{end}");
    EXPECT_EQ(shown()->x, 60);
    EXPECT_EQ(shown()->y, 340);  // no player: the bottom of the screen
    EXPECT_EQ(shown()->depth, -200);
    EXPECT_EQ(box()->depth, -100);
    EXPECT_TRUE(shown()->_gui);
    read_and_close();
    EXPECT_EQ(shown(), nullptr);  // closed in the frame of the confirm press
    game.frames(1);
    ASSERT_NE(shown(), nullptr);  // the next text starts one frame later
    EXPECT_NE(shown()->text.find("Second{pause}"), std::string::npos);
    Dialog_Add("Third");  // queued while a text shows: the same box follows with it
    read_and_close();
    game.frames(1);
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(shown()->text.find("Third"), std::string::npos);
    read_and_close();
    ASSERT_NE(box(), nullptr);
    game.frames(1);
    EXPECT_EQ(box(), nullptr);  // an empty queue closes the box a frame after the last text
    EXPECT_TRUE(Dialog_Start());
    game.frames(1);
    EXPECT_EQ(box(), nullptr);  // opened with nothing queued: it closes at once
}

TEST_F(DialogTest, ATextThatEndsItselfMovesOnWithoutConfirm) {
    Dialog_Add("Gone{end}");
    Dialog_Add("Next");
    Dialog_Start();
    game.frames(20);
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(shown()->text.find("Next"), std::string::npos);
}

TEST_F(DialogTest, PanelsAtTheBottomAndAtTheTop) {
    gfx::draw_log_enable(true);
    Dialog_Add("Hi");
    Dialog_Start();
    std::vector<gfx::DrawRecord> rects = panels();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(
        std::make_tuple(rects[0].x, rects[0].y, rects[0].xscale, rects[0].yscale, rects[0].color),
        std::make_tuple(32.0, 320.0, 578.0, 152.0, gfx::kWhite));
    EXPECT_EQ(
        std::make_tuple(rects[1].x, rects[1].y, rects[1].xscale, rects[1].yscale, rects[1].color),
        std::make_tuple(38.0, 326.0, 566.0, 140.0, gfx::kBlack));
    box()->_top = true;
    rects = panels();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].y, 10);
    EXPECT_EQ(rects[1].y, 16);
    gfx::draw_log_enable(false);
    gfx::draw_log_clear();
}

TEST_F(DialogTest, HoldsThePlayerAndChoosesItsSideByWhereThePlayerStands) {
    int soul = engine::sprite_number("spr_battle_soul_red");
    const engine::Sprite* s = engine::Assets::get().sprite(soul);
    ASSERT_NE(s, nullptr);
    const double sprite_h = s->height;
    struct Case {
        double player_y;
        bool top;
    };
    for (const Case& c : {Case{131 + sprite_h, true}, Case{130 + sprite_h, false}}) {
        engine::Instance* player =
            game.create_named("char_player", 100, c.player_y + the_camera()->y);
        player->sprite_index = soul;
        Dialog_Add("Stay");
        Dialog_Start();
        EXPECT_EQ(player->field("_moveable_dialog").number(), 0);
        EXPECT_EQ(box()->_top, c.top) << c.player_y;
        game.frames(1);
        EXPECT_EQ(shown()->y, c.top ? 30 : 340);
        read_and_close();
        game.frames(1);
        EXPECT_EQ(box(), nullptr);
        EXPECT_EQ(player->field("_moveable_dialog").number(), 1);
        engine::rt().destroy(player);
    }
}

// The side follows the camera: one that keeps its target centred at scale 2 holds the player
// 120 pixels below the view's top, so the box opens at the bottom even at the room's lower edge.
TEST_F(DialogTest, WithTheCameraFollowingThePlayerTheBoxOpensAtTheBottom) {
    engine::Instance* player =
        game.create_named("char_player", 100, engine::rt().room_height() - 10);
    camera* cam = the_camera();
    cam->scale_x = cam->scale_y = 2;
    cam->target = static_cast<double>(player->id());
    game.frames(1);
    EXPECT_EQ(player->y - cam->y, 120);
    Dialog_Add("Low");
    Dialog_Start();
    EXPECT_FALSE(box()->_top);
    read_and_close();
    game.frames(1);
    engine::rt().destroy(player);
}

TEST_F(DialogTest, ARoomChangeTakesTheBoxAndGivesThePlayerBack) {
    engine::Instance* player = game.create_named("char_player");
    player->persistent = true;
    Dialog_Add("Bye");
    Dialog_Start();
    game.frames(2);
    engine::rt().goto_room(kTextTestRoom);
    game.frames(1);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(engine::rt().count(text_typer::type_number()), 0);
    EXPECT_EQ(player->field("_moveable_dialog").number(), 1);
}
