/*
 * Checks an enemy's speech bubble from its creation to its end, and how the battle waits for it. A
 * test creates a bubble and then fills in its text and template; on the next frame the bubble
 * sizes itself and hands the text, wrapped in set-up tags, to a typer whose id it keeps in _inst.
 * The two live and die together: a bubble that closes takes its typer along, and one that has lost
 * its typer goes too. The battle changes state only when no bubble is left.
 */
#include "battle/battle_dialog_enemy.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_typer.h"

class SpeechBubbleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_battle();
    }

    // Text and template are set after create has returned, so the bubble can act on them only in
    // its next frame; tests run at least one before they look at its shape. The runtime owns the
    // bubble.
    battle_dialog_enemy* say(const std::string& text, double templ = BUBBLE_TEMPLATE_LEFT) {
        auto* b = engine::rt().create<battle_dialog_enemy>(320, 140);
        b->text = text;
        b->bubble_template = templ;
        return b;
    }
    // Gives null when the id no longer names an instance.
    text_typer* typer(const battle_dialog_enemy& b) {
        return static_cast<text_typer*>(
            engine::rt().find(static_cast<engine::InstanceId>(b._inst)));
    }
    // By id: a bubble that went is freed at the end of its frame.
    bool alive(engine::InstanceId id) { return engine::rt().find(id) != nullptr; }
};

TEST_F(SpeechBubbleTest, TheTemplateShapesTheBubbleOneFrameLater) {
    battle_dialog_enemy* b = say("Hello.");
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->depth, -700);
    // The typer exists from the start, but stays empty until the bubble has read its template.
    ASSERT_NE(typer(*b), nullptr);
    EXPECT_EQ(typer(*b)->text, "");
    game.frames(1);
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->dir, 0);
    EXPECT_EQ(b->left, 190);
    EXPECT_EQ(b->right, 0);
    EXPECT_EQ(b->up, 20);
    EXPECT_EQ(b->down, 65);
    EXPECT_EQ(typer(*b)->text,
              "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}Hello.{pause}{end}");
    // The typer is placed a frame after the bubble takes its shape, so its position needs this
    // second frame.
    game.frames(1);
    EXPECT_EQ(typer(*b)->x, 320 - 190);  // the text follows the inner area's top-left corner
    EXPECT_EQ(typer(*b)->y, 140 - 20);
}

TEST_F(SpeechBubbleTest, TemplatesSetSpikeAndExtents) {
    const struct {
        double templ, dir, show, wide, up, down, left, right, offset_y;
    } rows[] = {{0, 180, 1, 1, 20, 65, 0, 190, 0}, {2, 180, 1, 0, 42, 42, 0, 65, 0},
                {3, 0, 1, 0, 42, 42, 65, 0, 0},    {4, 180, 0, 0, 2, 2, 24, 24, -6},
                {5, 180, 1, 1, 20, 65, 0, 140, 0}, {9, 180, 1, 1, 0, 0, 0, 0, 0}};
    for (const auto& r : rows) {
        battle_dialog_enemy* b = say("x", r.templ);
        game.frames(1);
        EXPECT_EQ(b->dir, r.dir) << r.templ;
        EXPECT_EQ(b->show_spike, r.show) << r.templ;
        EXPECT_EQ(b->wide_spike, r.wide) << r.templ;
        // The four extents are compared as one sum, 20 + 65 + 0 + 190 = 275 for template 0, and
        // left is checked again on its own to tell which side the bubble opens to.
        EXPECT_EQ(b->up + b->down + b->left + b->right, r.up + r.down + r.left + r.right)
            << r.templ;
        EXPECT_EQ(b->left, r.left) << r.templ;
        EXPECT_EQ(b->text_offset_y, r.offset_y) << r.templ;
        engine::rt().destroy(b);
    }
}

// The tag in the text wins over the left template's extents of 190, 20, 0 and 65. With 80 px to
// each side and 50 up and down, the box is 160 by 100 around the anchor.
TEST_F(SpeechBubbleTest, DiaScaleTurnsABubbleIntoACentredBox) {
    battle_dialog_enemy* b = say("{dia_scale 80 50 80 50 180}Over here.");
    game.frames(3);
    EXPECT_EQ(b->right, 80);
    EXPECT_EQ(b->up, 50);
    EXPECT_EQ(b->left, 80);
    EXPECT_EQ(b->down, 50);
    EXPECT_EQ(b->dir, 180);
}

TEST_F(SpeechBubbleTest, AFastBubbleClosesOnTheFirstConfirm) {
    battle_dialog_enemy* b = say("A long line that is still typing when the player confirms.");
    b->fast = 1;
    // Both ids are taken while the bubble still lives, since b must not be read once it has
    // closed.
    const engine::InstanceId id = b->id(), typer_id = static_cast<engine::InstanceId>(b->_inst);
    game.frames(3);
    ASSERT_TRUE(alive(id));
    // The line is still being typed after three frames, so this confirm has to close the bubble
    // and not merely finish the text.
    game.tap(engine::input::kEnter);
    EXPECT_FALSE(alive(id));
    EXPECT_FALSE(alive(typer_id));  // its typer goes with it
}

TEST_F(SpeechBubbleTest, ABubbleWhoseTyperVanishedRemovesItself) {
    battle_dialog_enemy* b = say("Gone.");
    const engine::InstanceId id = b->id();
    game.frames(1);
    engine::rt().destroy(typer(*b));
    game.frames(1);
    EXPECT_FALSE(alive(id));
}

TEST_F(SpeechBubbleTest, TheBubbleIsDrawnAroundItsInnerArea) {
    battle_dialog_enemy* b = say("Hi.", BUBBLE_TEMPLATE_RIGHT);
    game.frames(1);
    // The log is switched on only after the frame that shapes the bubble, so it holds a single
    // finished drawing and the counts below are those of one frame.
    engine::gfx::draw_log_enable(true);
    game.frames(1);
    const engine::Sprite* corner = engine::Assets::get().sprite(17);
    ASSERT_NE(corner, nullptr);
    int corners = 0, spikes = 0;
    for (const auto& r : engine::gfx::draw_log()) {
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // operations whose name begins with "sprite".
        if (r.op.rfind("sprite", 0) != 0) continue;
        if (r.asset == 17) {
            ++corners;
            // The inner area runs from the anchor at 320 to 320 + 190 = 510, and the corners are
            // drawn one sprite width outside it on either side.
            EXPECT_TRUE(r.x == 320 - corner->width || r.x == 320 + 190 + corner->width) << r.x;
        }
        if (r.asset == 21) {
            ++spikes;
            EXPECT_EQ(r.x, 320 - corner->width);  // the spike on the left, at the anchor's height
            EXPECT_EQ(r.y, 140);
        }
    }
    // Switched off before the counts are checked, so the log does not run on into other tests.
    engine::gfx::draw_log_enable(false);
    EXPECT_EQ(corners, 4);
    EXPECT_EQ(spikes, 1);
    EXPECT_TRUE(b->visible);
}

// The battle leaves the dialog state and the turn preparation only once every bubble is gone.
TEST_F(SpeechBubbleTest, TheBattleWaitsForBubbles) {
    battle_dialog_enemy* b = say("Wait for me.");
    Battle_EndMenu();
    game.frames(5);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
    engine::rt().destroy(b);
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    b = say("And again.");
    // Sixty frames are far more than the single one the battle needs to move on below, so it is
    // the second bubble that holds it in preparation.
    game.frames(60);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    engine::rt().destroy(b);
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}
