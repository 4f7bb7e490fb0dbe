// The hard king's fight as the player sees it once the window has grown and the intro has
// ended, drawn by the real GL renderer: the king standing in the red glow of the visualiser over
// the whole 880×660 picture, its flame bars hanging from the top, the trident wheel low down, the
// box at (440, 470).
#include "battle/battle.h"
#include "battle/battle_menu.h"
#include "battle/encounter.h"
#include "core/globals.h"
#include "encounters/hg_borvak/effect_gborvak.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

// The white flash of the thrown trident fades out 40 frames after the intro's end.
constexpr double kWhiteFlashLeft = 40;

bool pure_red(int color) {
    return green_of(color) == 0 && blue_of(color) == 0;
}

}  // namespace

class HardKingScreenshotTest : public BattleTest {
protected:
    HardKingScreenshotTest() : BattleTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
        Encounter_Start(ENCOUNTER_KING_HARD, false);
        game.frames(1 + HGB_INTRO_END + 2 + kWhiteFlashLeft);
    }
    effect_Gborvak& visualiser() {
        return *static_cast<effect_Gborvak*>(engine::rt().nth(effect_Gborvak::type_number(), 0));
    }
};

TEST_F(HardKingScreenshotTest, TheBarsHangFromTheTopOfTheGrownWindowOverTheRedGlow) {
    effect_Gborvak& v = visualiser();
    // Bar heights the music might give; the draw below is what the player sees of them.
    v.is_playing =
        0;  // hold the bars still: once the frames queued are heard, nothing changes them
    game.frames(5);
    for (int i = 0; i < GBORVAK_BARS; ++i) v.bargraph[i] = i % 2 ? 0.9 : 0.0;
    game.frames(1);
    const Screenshot shot = shot_kept_as("hard_king_bars");
    ASSERT_EQ(shot.width, 880);
    ASSERT_EQ(shot.height, 660);
    // An odd bar i stands (0.9 · 300 − 230 + 12 i) / 10 units of 12 px below y 10: dark red
    // flames over the bright glow, the last one inside the picture.
    for (int i : {1, 5, 19}) {  // clear of the king standing in the middle
        SCOPED_TRACE(i);
        const int units = static_cast<int>((0.9 * 300 - 230 + 12 * i) / 10);
        const int x = 44 * i + 22, bottom = 12 * units + 10;
        const int flame = shot.color(x, bottom - 6), glow = shot.color(x, bottom + 12);
        EXPECT_TRUE(pure_red(flame) && pure_red(glow)) << std::hex << flame << " " << glow;
        EXPECT_LT(red_of(flame) + 60, red_of(glow));
    }
    // Between two bars, and under an even bar, only the glow.
    EXPECT_GT(red_of(shot.color(44 * 2 + 22, 40)), 120);
    EXPECT_GT(red_of(shot.color(44 * 19 + 22 - 22, 40)), 120);
    // The wheel's dark disc fills the bottom corners below the box.
    EXPECT_LT(red_of(shot.color(440, 655)), 90);
}

// The bars are curtains of fire, not solid teeth: across a bar its core is darkest, its streaked
// sides let the glow through, and past its edge the glow is brighter still.
TEST_F(HardKingScreenshotTest, TheBarsLetTheGlowThroughTheirSides) {
    effect_Gborvak& v = visualiser();
    v.is_playing = 0;
    game.frames(5);
    for (int i = 0; i < GBORVAK_BARS; ++i) v.bargraph[i] = 0.9;
    game.frames(1);
    const Screenshot shot = shot_kept_as("hard_king_bar_sides");
    for (int i : {1, 2, 5, 18, 19}) {  // every bar stands now, the even ones too
        SCOPED_TRACE(i);
        const int x = 44 * i + 22, y = 40;
        const int core = red_of(shot.color(x, y)), side = red_of(shot.color(x + 16, y)),
                  glow = red_of(shot.color(x + 24, y));
        EXPECT_LT(core, side);
        EXPECT_LT(side, glow);
    }
}

// The king names the soul's colours, each word in its colour; on the white bubble each is ringed in
// black, so the yellow and the aqua ones are read as well as the red.
TEST_F(HardKingScreenshotTest, TheColourWordsAreRingedOnTheWhiteBubble) {
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY);
    Battle_EndMenu();
    for (int i = 0; i < 400 && Battle_GetState() != BATTLE_STATE_TURN_PREPARATION; ++i) {
        if (i % 10 == 9)
            press(kKeyConfirm);
        else
            game.frames(1);
    }
    game.frames(700);  // the page typed out
    const Screenshot shot = shot_kept_as("hard_king_colour_words");
    for (int colour : {0x00FFFF, 0xFFFF00}) {  // yellow and aqua, red in the low byte
        SCOPED_TRACE(colour);
        int word = 0, ringed = 0;
        for (int y = 170; y < 290; ++y)
            for (int x = 510; x < 720; ++x) {
                if (shot.color(x, y) != colour) continue;
                ++word;
                bool touches_black = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    touches_black |= shot.color(x + dx, y + dy) == 0;
                ringed += touches_black;
            }
        EXPECT_GT(word, 30) << "the word is there";
        EXPECT_GT(ringed, word * 8 / 10) << "and ringed";
    }
}
