// The status line as it is drawn: name and LV, the HP readout in white or in
// the karma colour, its garbled form in a fight that forbids dying, and the
// three bars, 1.25 px a point.
#include "battle/battle_ui.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"

namespace gfx = engine::gfx;

namespace {

const int kMagenta = gfx::make_color(255, 0, 192);

struct StatusLine {
    std::vector<gfx::DrawRecord> texts, bars;
};

}  // namespace

class StatusLineTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_battle();
        Player_SetName(std::string("Ada"));
        Player_SetLv(3);
        Player_SetHpMax(28);
        Player_SetHp(28);
    }

    // What the status line drew in one frame, in its order.
    StatusLine draw() {
        gfx::draw_log_enable(true);
        gfx::draw_log_clear();
        game.frames(1);
        StatusLine line;
        for (const auto& r : gfx::draw_log()) {
            if (r.op == "text" && r.y == 401) line.texts.push_back(r);
            if (r.op == "rectangle" && r.y == 400) line.bars.push_back(r);
        }
        gfx::draw_log_enable(false);
        return line;
    }
};

TEST_F(StatusLineTest, ShowsTheNameTheLvAndTheHpInWhite) {
    StatusLine line = draw();
    ASSERT_EQ(line.texts.size(), 2u);
    EXPECT_EQ(line.texts[0].text, "Ada   LV 3");
    EXPECT_EQ(line.texts[0].x, 30);
    EXPECT_EQ(line.texts[0].color, gfx::kWhite);
    EXPECT_EQ(line.texts[0].asset, engine::font_number("font_mars_needs_cunnilingus"));
    EXPECT_EQ(line.texts[1].text, "28 / 28");
    EXPECT_EQ(line.texts[1].x, 30 + 274 + 35 + 14);
    EXPECT_EQ(line.texts[1].color, gfx::kWhite);
    ASSERT_EQ(line.bars.size(), 2u);  // no karma, no karma bar
    EXPECT_EQ(line.bars[0].x, 275);
    EXPECT_EQ(line.bars[0].xscale, 35);  // the width
    EXPECT_EQ(line.bars[0].yscale, 21);
    EXPECT_EQ(line.bars[0].color, gfx::make_color(192, 0, 0));
    EXPECT_EQ(line.bars[1].color, gfx::make_color(255, 255, 0));
}

// Karma still draining counts into the readout and stands as a magenta bar after the HP.
TEST_F(StatusLineTest, KarmaTurnsTheReadoutMagenta) {
    Player_SetHp(20);
    global().kr = 4;
    StatusLine line = draw();
    ASSERT_EQ(line.texts.size(), 2u);
    EXPECT_EQ(line.texts[1].text, "24 / 28");
    EXPECT_EQ(line.texts[1].color, kMagenta);
    ASSERT_EQ(line.bars.size(), 3u);
    EXPECT_EQ(line.bars[1].xscale, 25);
    EXPECT_EQ(line.bars[2].x, 275 + 25);
    EXPECT_EQ(line.bars[2].xscale, 5);
    EXPECT_EQ(line.bars[2].color, kMagenta);
}

TEST_F(StatusLineTest, AFightThatForbidsDyingGarblesTheReadout) {
    const struct {
        double hp, hp_max, kr;
        const char* shown;
    } rows[] = {{92, 92, 0, "9.20?/?2"}, {90, 92, 0, "9?/?2"}, {13, 40, 2, "1.50?/?0"}};
    global().fatelx = 1;
    for (const auto& r : rows) {
        Player_SetHpMax(r.hp_max);
        Player_SetHp(r.hp);
        global().kr = r.kr;
        StatusLine line = draw();
        ASSERT_EQ(line.texts.size(), 2u);
        EXPECT_EQ(line.texts[1].text, r.shown);
    }
}

// The name comes from the save file, so it is drawn as it stands.
TEST_F(StatusLineTest, TheNameIsDrawnAsPlainText) {
    Player_SetName(std::string("{script `Battle_End`}"));
    StatusLine line = draw();
    ASSERT_FALSE(line.texts.empty());
    EXPECT_EQ(line.texts[0].text, "{script `Battle_End`}   LV 3");
    EXPECT_NE(the_battle(), nullptr);
}

// A name longer than the game makes came from an edited save: the line shows its first 32
// characters, never cutting one, and the flag keeps the whole name.
TEST_F(StatusLineTest, ALongSavedNameIsDrawnCutAndKeptWhole) {
    const struct {
        std::string name, drawn;
    } cases[] = {
        {std::string(10 << 20, 'n'), std::string(32, 'n')},
        {std::string(33, 'n'), std::string(32, 'n')},
        {std::string(32, 'n'), std::string(32, 'n')},
        {"名" + std::string(40, 'n'), "名" + std::string(31, 'n')},
    };
    for (const auto& c : cases) {
        Player_SetName(c.name);
        StatusLine line = draw();
        ASSERT_FALSE(line.texts.empty());
        EXPECT_EQ(line.texts[0].text, c.drawn + "   LV 3") << c.name.size();
        EXPECT_EQ(Player_GetName().size(), c.name.size());
    }
}
