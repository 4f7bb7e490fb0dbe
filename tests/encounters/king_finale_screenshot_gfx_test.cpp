// The finale as the player sees it, drawn by the real GL renderer: each place the box flies
// through, and the ending screen it leads to.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/player.h"
#include "encounters/king/turn_24.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

constexpr double kNeverDrawn = 1e9;  // a frame skip that draws nothing

class KingFinaleScreenshotTest : public KingFightTest {
protected:
    KingFinaleScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        if (auto why = no_gl_reason()) GTEST_SKIP() << *why;
        KingFightTest::SetUp();
        Game_SetFrameSkip(kNeverDrawn);
        enter_turn(24);
        // Confirm, one frame down and one up, until the speech is read and the turn has begun.
        for (int i = 0; i < 600 && !started(); ++i) {
            game.tap(kKeyConfirm);
            game.frames(1);
            if (!started()) game.frames(1);
        }
        ASSERT_NE(finale(), nullptr);
        // The box set off through the city, as every place after it is reached.
        play(850, 851);
    }
    bool started() { return finale() && finale()->start == 1; }
    turn_24* finale() { return static_cast<turn_24*>(engine::rt().nth(turn_24::type_number(), 0)); }

    // The finale from frame `from` (its place made there) on to frame `to`, the soul kept alive;
    // only the last frames are drawn, which is what the picture needs.
    void play(double from, double to) {
        finale()->tl1 = from;
        while (finale() && finale()->tl1 <= to) {
            Game_SetFrameSkip(finale()->tl1 < to - 2 ? kNeverDrawn : 0);
            Player_SetHp(Player_GetHpMax());
            game.frames(1);
        }
        Game_SetFrameSkip(0);
    }
    // The picture, also written to $WYRDFOLD_SHOTS/name.png when that folder is given.
    Screenshot shoot(const std::string& name) {
        Screenshot shot;
        EXPECT_TRUE(take_screenshot(shot));
        if (const char* dir = std::getenv("WYRDFOLD_SHOTS"))
            gfx::save_screenshot((std::filesystem::path(dir) / (name + ".png")).string());
        return shot;
    }
};

// Colours as the art gives them, 0xRRGGBB.
int rgb(int hex) {
    return gfx::make_color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}
int red_of(int c) { return c & 0xFF; }
int green_of(int c) { return (c >> 8) & 0xFF; }
int blue_of(int c) { return (c >> 16) & 0xFF; }

struct Region {
    int x1, y1, x2, y2;
};
template <class Test>
int count_where(const Screenshot& shot, Region r, Test test) {
    int n = 0;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) n += test(shot.color(x, y));
    return n;
}

constexpr Region kAboveTheBox{0, 0, 639, 249};

// At least `pixels` of one colour of the place's art within the region.
struct Mark {
    Region region;
    int colour;  // 0xRRGGBB
    int pixels;
};
// A place of the finale: the legs of the timeline played to reach it from the city, each from
// the frame its scene begins, so that what the scene makes is there; and what must show.
struct Leg {
    double from, to;
};
struct Place {
    const char* name;
    std::vector<Leg> legs;
    std::vector<Mark> marks;
};

const Place kPlaces[] = {
    // Three rows of blocks: the near ones, the roofs behind and the dark far skyline.
    {"city", {{852, 1000}}, {{kAboveTheBox, 0x3b2951, 15000}, {kAboveTheBox, 0x261b38, 5000},
                             {kAboveTheBox, 0x09060e, 3000}}},
    // A wall of the colour puzzle: a green, a red and a blue bone in the box.
    {"puzzle", {{852, 1460}}, {{{0, 256, 639, 360}, 0x008000, 150}, {{0, 256, 639, 360}, 0xff0000, 150},
                               {{0, 256, 639, 360}, 0x0000ff, 150}}},
    // The pale monster soul above the box, outlined in grey, the city faded away.
    {"monster_soul", {{1850, 2120}}, {{{280, 140, 360, 220}, 0xd8d8e0, 1500}, {{280, 140, 360, 220}, 0x8c8c9c, 200},
                                      {kAboveTheBox, 0x3b2951, 0}}},
    // Cracked down its middle as the screen whitens.
    {"monster_break", {{1850, 2236}}, {{{280, 140, 360, 220}, 0xe1e1e7, 1000}, {{312, 160, 328, 200}, 0x3c3c3c, 20},
                                       {{0, 0, 100, 100}, 0x3c3c3c, 10201}}},
    // Tall dark pines before a paler row, low hills behind, snow on their tiers.
    {"forest", {{2480, 2700}}, {{kAboveTheBox, 0x1c2636, 15000}, {kAboveTheBox, 0x34445a, 4000},
                                {kAboveTheBox, 0x161c2a, 8000}, {kAboveTheBox, 0xb8c4d4, 300}}},
    {"castle", {{4500, 4700}}, {{{290, 0, 490, 120}, 0x747488, 8000}}},
    {"core", {{5710, 5900}}, {{{200, 0, 440, 160}, 0x747488, 4000}, {{200, 0, 440, 160}, 0x4c4c5e, 4000}}},
    // Bricks from edge to edge with their mortar, and pillars drifting past.
    {"core_wall", {{6520, 6760}}, {{kAboveTheBox, 0x4c4c5e, 100000}, {kAboveTheBox, 0x121218, 10000},
                                   {kAboveTheBox, 0xa0a0b0, 1000}}},
    // The city once more, in its own colours.
    {"city_again", {{7550, 7700}}, {{kAboveTheBox, 0x747488, 10000}, {kAboveTheBox, 0x4c4c5e, 5000}}},
    // The king back in his white flash, the colour preview lit beside him, the cannons' beams.
    {"trident", {{7550, 8000}}, {{{180, 20, 460, 320}, 0xffffff, 20000}, {{225, 35, 255, 65}, 0xffa040, 20}}},
    {"bloodworld", {{7550, 9100}}, {}},
};

class KingFinalePlaceTest : public KingFinaleScreenshotTest, public ::testing::WithParamInterface<Place> {};

TEST_P(KingFinalePlaceTest, LooksFinished) {
    for (const Leg& leg : GetParam().legs) play(leg.from, leg.to);
    const Screenshot shot = shoot(GetParam().name);
    for (const Mark& mark : GetParam().marks) {
        const Region r = mark.region;
        const int found = shot.count(r.x1, r.y1, r.x2, r.y2, rgb(mark.colour));
        if (mark.pixels == 0) EXPECT_EQ(found, 0) << std::hex << mark.colour;
        else EXPECT_GE(found, mark.pixels) << std::hex << mark.colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Finale, KingFinalePlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

// The fog rolls over the forest in pale bands while the screen starts to whiten.
TEST_F(KingFinaleScreenshotTest, TheFogRollsOverTheForest) {
    play(2480, 2600);
    play(4120, 4260);
    const Screenshot shot = shoot("fog");
    auto pale = [](int c) { return std::min({red_of(c), green_of(c), blue_of(c)}) >= 0x50 && c != gfx::kWhite; };
    EXPECT_GT(count_where(shot, {0, 150, 639, 250}, pale), 8000);
}

// Under the last swipes the world turns to blood: every lit pixel is a dark red.
TEST_F(KingFinaleScreenshotTest, TheLastSwipesTurnTheWorldRed) {
    play(7550, 9100);
    const Screenshot shot = shoot("bloodworld");
    auto red = [](int c) { return red_of(c) > 0 && green_of(c) * 4 <= red_of(c) && blue_of(c) * 4 <= red_of(c); };
    auto other = [&](int c) { return c != gfx::kBlack && !red(c); };
    EXPECT_GT(count_where(shot, {0, 0, 639, 479}, red), 50000);
    EXPECT_EQ(count_where(shot, {0, 0, 639, 479}, other), 0);
}

// The finale's last frame leads to the ending screen: the logo with "DEMO END" and the credits,
// whose music line names the fight's music.
TEST_F(KingFinaleScreenshotTest, TheFinaleEndsOnTheEndingScreen) {
    play(9600, turn_24::kLength);
    Game_SetFrameSkip(kNeverDrawn);
    game.frames(318);
    Game_SetFrameSkip(0);
    game.frames(2);
    const Screenshot shot = shoot("ending");
    EXPECT_GT(shot.count(120, 320, 520, 380, gfx::kWhite), 500);  // DEMO END
    EXPECT_GT(shot.count(20, 60, 620, 130, gfx::kWhite), 300);    // the two credit lines
    EXPECT_GT(shot.count(20, 360, 620, 395, gfx::kWhite), 150);   // the music line
}

}  // namespace
