// The king in every pose as the player sees him in the fight, drawn by the real GL renderer: the
// puppet with the trident in his arms, ready, brandishing, throwing, swiping, split into two by
// his mirror image, and the hard king holding out his trident. In each the trident's red tines
// stand at his fist and the sleeve runs from the shoulder to that fist. With $WYRDFOLD_SHOTS
// set, the poses are also written side by side to king_pose_sheet.png, to look at.
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/encounter.h"
#include "core/globals.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "engine/data/image.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

struct Box {
    int x1, y1, x2, y2;
};

// The trident's tines at full light: white under the fight's red tint, or drawn red.
const int kTine = gfx::make_color(255, 0, 0);
const int kSleeve = gfx::make_color(0x6c, 0x4c, 0xa0),
          kSleeveLit = gfx::make_color(0x94, 0x78, 0xcc);
const int kSkin = gfx::make_color(0xdc, 0xc8, 0xb0);
const int kFlashLine = gfx::make_color(0xa8, 0xa8, 0xbc);
const int kSteel = gfx::make_color(0x3a, 0x3a, 0x4c);

int sleeve(const Screenshot& s, Box b) {
    return s.count(b.x1, b.y1, b.x2, b.y2, kSleeve) + s.count(b.x1, b.y1, b.x2, b.y2, kSleeveLit);
}

// Grey pixels brighter than `least`: the white flash at the mirror's opacity over black.
int bright_grey(const Screenshot& s, Box b, int least) {
    return s.count_if(b.x1, b.y1, b.x2, b.y2, [least](int c) {
        return red_of(c) == green_of(c) && green_of(c) == blue_of(c) && red_of(c) >= least;
    });
}

// The poses' pictures, the top of each, laid side by side four to a row.
void write_sheet(const std::vector<Screenshot>& shots, const char* name) {
    const char* dir = std::getenv("WYRDFOLD_SHOTS");
    if (!dir || shots.empty()) return;
    const int w = shots[0].width, h = 260, columns = 4;
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    std::vector<std::uint8_t> sheet(static_cast<size_t>(w * columns * h * rows) * 4, 0);
    for (size_t i = 0; i < shots.size(); ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t from = (static_cast<size_t>(y) * shots[i].width + x) * 4;
                const size_t to = ((static_cast<size_t>(i / columns) * h + y) * w * columns +
                                   (i % columns) * w + x) *
                                  4;
                for (int k = 0; k < 4; ++k) sheet[to + k] = shots[i].rgba[from + k];
            }
    engine::save_png(std::string(dir) + "/" + name, w * columns, h * rows, sheet);
}

}  // namespace

class KingPoseSheetTest : public KingFightTest {
protected:
    KingPoseSheetTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
        enter_king_fight();
        skip_opening();
        // Standing still at the fight's places, with no backdrop behind him to mistake for him.
        king().xs = 260;
        king().moving = skeleton().moving = 0;
        skeleton().xss = 440;
        backdrop().rtx = BACKDROP_MODE_NONE;
    }

    Screenshot pose(const char* name, double state, double swipe = 0) {
        king().state = state;
        king().swipe = swipe;
        game.frames(2);
        shots.push_back(shot_kept_as(std::string("king_pose_") + name));
        return shots.back();
    }

    std::vector<Screenshot> shots;
};

TEST_F(KingPoseSheetTest, EveryPoseHoldsTheOneTridentInAFistOnAnArm) {
    {
        SCOPED_TRACE("normal: the trident across him, a fist on its shaft at each end of a sleeve");
        const Screenshot s = pose("normal", KING_POSE_NORMAL);
        EXPECT_GT(s.count(340, 170, 405, 215, kTine), 40);  // the tines, past the right fist
        EXPECT_GT(s.count(150, 60, 170, 80, kSkin), 30);    // the left fist
        EXPECT_GT(s.count(313, 155, 333, 175, kSkin), 30);  // the right fist
        EXPECT_GT(sleeve(s, {140, 90, 165, 115}), 60);      // the left forearm, elbow to fist
        EXPECT_GT(sleeve(s, {315, 132, 335, 152}), 60);     // the right forearm
        EXPECT_EQ(s.color(34, 320), gfx::kWhite);           // over the menu's box
        EXPECT_EQ(s.count(0, 392, 25, 479, gfx::kBlack), 26 * 88);  // and no backdrop
    }
    {
        SCOPED_TRACE("ready: the trident grounded at his right, the tines over his fist");
        const Screenshot s = pose("ready", KING_POSE_READY);
        EXPECT_GT(s.count(336, 35, 360, 100, kTine), 40);
        EXPECT_GT(s.count(338, 166, 358, 186, kSkin), 30);
        EXPECT_GT(sleeve(s, {350, 150, 372, 168}), 30);
    }
    {
        SCOPED_TRACE("brandish, last frame: the trident level at his chest, in his right fist");
        const Screenshot s = pose("brandish", KING_POSE_BRANDISH_LAST);
        EXPECT_GT(s.count(336, 130, 398, 150, kTine), 40);
        EXPECT_GT(s.count(250, 130, 270, 150, kSkin), 30);
        EXPECT_GT(sleeve(s, {280, 144, 300, 164}), 40);
    }
    {
        SCOPED_TRACE("swipe: the trident swept down from his right fist");
        const Screenshot s = pose("swipe", KING_POSE_SWIPE, 3);
        EXPECT_GT(s.count(318, 205, 352, 248, kTine), 20);
        EXPECT_GT(s.count(316, 162, 336, 182, kSkin), 30);
    }
    {
        SCOPED_TRACE(
            "throw: a white flash of him, drawn with the lines of his crown, arms and robe");
        const Screenshot s = pose("throw", KING_POSE_THROW);
        EXPECT_GT(s.count(150, 20, 370, 250, gfx::kWhite), 15000);
        EXPECT_GT(s.count(150, 20, 370, 250, kFlashLine), 400);
        EXPECT_GT(s.count(140, 120, 200, 160, gfx::kWhite), 300);  // the left arm flung back
    }
    // The mirror: the same pose drawn again at its own place, whole inside the screen.
    king().xs = 160;
    king().xsm = 480;
    king().miryes = 1;
    skeleton().xss = 320;
    {
        SCOPED_TRACE("mirror, normal: two kings, each with the trident in his arms");
        const Screenshot s = pose("mirror", KING_POSE_NORMAL);
        EXPECT_GT(s.count(240, 170, 305, 215, kTine), 40);
        EXPECT_GT(s.count(560, 170, 625, 215, kTine), 40);
    }
    king().alpha1 = king().alpha2 = 0.8;
    king().shd_enable = 1;
    {
        SCOPED_TRACE("mirror, flash: two white kings, neither cut off by the screen's edges");
        const Screenshot s = pose("mirror_flash", KING_POSE_FLASH);
        EXPECT_GT(bright_grey(s, {0, 0, 319, 250}, 180), 12000);
        EXPECT_GT(bright_grey(s, {320, 0, 639, 250}, 180), 12000);
        EXPECT_EQ(bright_grey(s, {0, 0, 3, 250}, 100), 0);
        EXPECT_EQ(bright_grey(s, {636, 0, 639, 250}, 100), 0);
    }
    write_sheet(shots, "king_pose_sheet.png");
}

class HardKingPoseTest : public BattleTest {
protected:
    HardKingPoseTest() : BattleTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        global().language = LANGUAGE_CHINESE;
        Encounter_Start(ENCOUNTER_KING_HARD, false);
    }
    Screenshot at_frame(double frame, const char* name) {
        game.frames(static_cast<int>(1 + frame));
        return shot_kept_as(name);
    }
};

TEST_F(HardKingPoseTest, TheDeclarationStandsUnderHimAndHeHoldsTheTridentOut) {
    {
        SCOPED_TRACE("the declaration, typed under the hem of his cloak");
        const Screenshot s = at_frame(HGB_DECLARATION + 90, "hard_king_declaration");
        EXPECT_EQ(s.count(150, 300, 450, 399, gfx::kWhite), 0);
        EXPECT_GT(s.count(150, 405, 450, 476, gfx::kWhite), 150);
        EXPECT_GT(s.count(660, 478, 870, 484, gfx::kWhite),
                  500);  // the old screen's edge past x 640
    }
    {
        SCOPED_TRACE("brandishing: his flung-out fist closed on the trident's shaft, tines beyond");
        const Screenshot s = at_frame(400 - HGB_DECLARATION - 90, "hard_king_trident");
        EXPECT_GT(s.count(650, 222, 706, 238, kTine), 30);
        EXPECT_GT(s.count(440, 215, 480, 245, kSteel), 20);
        EXPECT_GT(s.count(440, 222, 650, 238, kTine) +
                      s.count(440, 222, 650, 238, gfx::make_color(0xb0, 0, 0)),
                  60);  // the shaft runs from the fist to the tines
    }
}
