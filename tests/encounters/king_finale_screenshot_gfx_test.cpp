// The finale as the player sees it, drawn by the real GL renderer: each place the box flies
// through, checked at what would give a placeholder away, the soul seen in every one of them, and
// the ending screen it leads to.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_soul.h"
#include "core/camera.h"
#include "core/helpers.h"
#include "core/player.h"
#include "encounters/king/turn_24.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/soul_contrast.h"

namespace {

namespace gfx = engine::gfx;

constexpr double kNeverDrawn = 1e9;  // a frame skip that draws nothing

class KingFinaleScreenshotTest : public KingFightTest {
protected:
    KingFinaleScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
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
        play(turn_24::kCity, turn_24::kCity + 1);
    }
    void TearDown() override {
        gfx::shader_reset();
        KingFightTest::TearDown();
    }
    bool started() { return finale() && finale()->start == 1; }
    turn_24* finale() { return static_cast<turn_24*>(engine::rt().nth(turn_24::type_number(), 0)); }

    // The finale from frame `from` (its place made there) on to frame `to`, the soul kept alive and
    // never hit, so that it does not flash; only the last frames are drawn, which is what the
    // picture needs.
    void play(double from, double to, double soul_x = -1, double soul_y = -1) {
        finale()->tl1 = from;
        while (finale() && finale()->tl1 <= to) {
            Game_SetFrameSkip(finale()->tl1 < to - 2 ? kNeverDrawn : 0);
            Player_SetHp(Player_GetHpMax());
            if (battle_soul* soul = Battle_GetSoulInstance()) {
                soul->stinv = 1;
                if (soul_x >= 0) soul->x = soul_x, soul->y = soul_y;
            }
            game.frames(1);
        }
        Game_SetFrameSkip(0);
    }
    // The heart's colour as the picture shows it: the fader, white from the monster soul on, lies
    // over the whole screen, heart included.
    static int heart_as_seen() {
        const int heart = soul_heart_colour();
        const fader* f = the_fader();
        if (heart < 0 || !f || f->alpha <= 0) return heart;
        return gfx::merge_color(heart, static_cast<int>(f->color), f->alpha);
    }
};

struct Region {
    int x1, y1, x2, y2;
};
template <class Test>
int count_where(const Screenshot& shot, Region r, Test test) {
    return shot.count_if(r.x1, r.y1, r.x2, r.y2, test);
}
int distinct_colours(const Screenshot& shot, Region r) {
    std::set<int> seen;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) seen.insert(shot.color(x, y));
    return static_cast<int>(seen.size());
}
int count_colour(const Screenshot& shot, Region r, int hex) {
    return shot.count(r.x1, r.y1, r.x2, r.y2, rgb(hex));
}

constexpr Region kAboveTheBox{0, 0, 639, 249};
constexpr Region kHpBar{275, 400, 389, 420};  // the status bar's yellow HP bar at full HP

constexpr int kMoon = 0x513869;  // the crescent over the city

bool pale(int c) {
    return std::min({red_of(c), green_of(c), blue_of(c)}) >= 0xB0;
}

// Above the city strip's box, from the left edge to the right: some building in every column.
void no_bare_sky(const Screenshot& shot) {
    int bare = 0;
    for (int x = 0; x < 640; ++x)
        bare += count_where(shot, {x, 236, x, 250}, [](int c) { return c != gfx::kBlack; }) == 0;
    EXPECT_EQ(bare, 0) << "columns of bare sky over the box";
    EXPECT_GT(count_colour(shot, kAboveTheBox, 0x4f3137), 1000) << "lit windows of the far city";
}

// The trembling soul's pale body, found wherever the trembling left it.
struct Figure {
    int left = 640, top = 480, right = -1, bottom = -1;
    std::vector<std::vector<int>> rows;  // the x of each pale pixel, row by row from the top
};
Figure pale_figure(const Screenshot& shot, Region r) {
    Figure f;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (pale(shot.color(x, y)))
                f.left = std::min(f.left, x), f.right = std::max(f.right, x),
                f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
    for (int y = f.top; y <= f.bottom; ++y) {
        f.rows.emplace_back();
        for (int x = f.left; x <= f.right; ++x)
            if (pale(shot.color(x, y))) f.rows.back().push_back(x);
    }
    return f;
}
// Runs of pale pixels in a row, parted by gaps of two pixels or more.
int runs(const std::vector<int>& xs) {
    int n = xs.empty() ? 0 : 1;
    for (size_t i = 1; i < xs.size(); ++i) n += xs[i] - xs[i - 1] > 2;
    return n;
}

using Check = std::function<void(const Screenshot&)>;

// A place of the finale: the legs of the timeline played to reach it from the city, each from
// the frame its scene begins, so that what the scene makes is there; and what must show. The
// frames count from the scenes' starts, which move with them.
struct Leg {
    double from, to;
};
struct Place {
    const char* name;
    std::vector<Leg> legs;
    Check check;
    double soul_x = -1, soul_y = -1;  // where the soul is held, when it is
};

const Place kPlaces[] = {
    {"city",
     {{turn_24::kCity + 2, turn_24::kCity + 150}},
     [](const Screenshot& s) {
         no_bare_sky(s);
         EXPECT_GT(count_colour(s, {65, 30, 100, 70}, kMoon), 200)
             << "the moon, not yet drifted left";
     }},
    // Late in the flight the near blocks have drifted far off: the far city still fills the sky.
    {"city_late",
     {{turn_24::kCity + 2, turn_24::kCity + 1000}},
     [](const Screenshot& s) {
         no_bare_sky(s);
         EXPECT_GT(count_colour(s, {15, 30, 50, 70}, kMoon), 200)
             << "the moon, drifted to the left edge";
     }},
    // A wall of the colour puzzle: a green, a red and a blue bone in the box.
    {"puzzle",
     {{turn_24::kCity + 2, turn_24::kCity + 610}},
     [](const Screenshot& s) {
         for (int hex : {0x008000, 0xff0000, 0x0000ff})
             EXPECT_GE(count_colour(s, {0, 256, 639, 360}, hex), 150) << hex;
     }},
    // The monster soul, turned over: its point at the top, its widest part and the cleft low.
    {"monster_soul",
     {{turn_24::kMonsterSoul - 50, turn_24::kMonsterSoul + 220}},
     [](const Screenshot& s) {
         const Figure f = pale_figure(s, {240, 100, 400, 250});
         ASSERT_GT(f.rows.size(), 60u) << "a soul about a hundred pixels high";
         EXPECT_LT(f.rows[4].size(), 30u) << "the point at the top";
         size_t widest = 0;
         for (size_t i = 0; i < f.rows.size(); ++i)
             if (f.rows[i].size() > f.rows[widest].size()) widest = i;
         EXPECT_GT(f.rows[widest].size(), 70u);
         EXPECT_GT(widest, f.rows.size() / 2) << "widest below its middle";
         EXPECT_EQ(runs(f.rows.back()), 2) << "the two lobes at the bottom";
         EXPECT_GT(count_colour(s, {240, 100, 400, 250}, 0x8c8c9c), 200) << "its grey rim";
         EXPECT_GT(count_colour(s, {240, 100, 400, 250}, 0xffffff), 150) << "lit on one side";
         EXPECT_GT(count_colour(s, {240, 100, 400, 250}, 0xc4c4d4), 800) << "shaded on the other";
         EXPECT_GT(count_where(s, {240, 100, 400, 250}, [](int c) { return c != 0 && !pale(c); }),
                   600)
             << "the glow about it";
         EXPECT_LT(f.right - f.left, 84) << "the whole soul";
     }},
    // Broken at last: a crack from the point to the cleft, the two halves apart in nearly every
    // row.
    {"monster_break",
     {{turn_24::kMonsterSoul - 50, turn_24::kMonsterSoul + 370}},
     [](const Screenshot& s) {
         const Figure f = pale_figure(s, {240, 100, 400, 250});
         ASSERT_GT(f.rows.size(), 60u);
         int split = 0;
         for (const auto& row : f.rows) split += runs(row) >= 2;
         EXPECT_GT(split, static_cast<int>(f.rows.size()) * 8 / 10) << "rows parted by the break";
         EXPECT_GT(f.right - f.left, 88) << "the halves moved apart, wider than the whole soul";
     }},
    // Tall dark pines before a paler row, low hills behind, snow on their tiers.
    {"forest",
     {{turn_24::kForest, turn_24::kForest + 220}},
     [](const Screenshot& s) {
         for (auto [hex, n] :
              {std::pair{0x1c2636, 15000}, {0x34445a, 4000}, {0x161c2a, 8000}, {0xb8c4d4, 300}})
             EXPECT_GE(count_colour(s, kAboveTheBox, hex), n) << std::hex << hex;
     }},
    {"castle",
     {{turn_24::kCastle, turn_24::kCastle + 200}},
     [](const Screenshot& s) {
         EXPECT_GT(count_colour(s, {290, 0, 490, 120}, 0x747488), 8000) << "its walls and towers";
         EXPECT_GT(count_colour(s, {180, 112, 620, 150}, 0x2a2a36), 8000)
             << "the hill it stands on";
     }},
    {"core",
     {{turn_24::kCore, turn_24::kCore + 190}},
     [](const Screenshot& s) {
         EXPECT_GT(count_colour(s, {200, 0, 440, 160}, 0x747488), 4000);
         EXPECT_GT(count_colour(s, {200, 0, 440, 160}, 0x4c4c5e), 4000);
     }},
    // Bricks from edge to edge with their mortar, and pillars drifting past.
    {"core_wall",
     {{turn_24::kCoreWall, turn_24::kCoreWall + 240}},
     [](const Screenshot& s) {
         for (auto [hex, n] : {std::pair{0x4c4c5e, 100000}, {0x121218, 10000}, {0xa0a0b0, 1000}})
             EXPECT_GE(count_colour(s, kAboveTheBox, hex), n) << std::hex << hex;
     }},
    // Where two stretches of the wall meet (x 402 at this frame) the bricks run on: no joint falls
    // down through the courses, as the seam between them once did.
    {"core_wall_seam",
     {{turn_24::kCoreWall, turn_24::kCoreWall + 80}},
     [](const Screenshot& s) {
         EXPECT_GE(count_colour(s, kAboveTheBox, 0x4c4c5e), 100000) << "the wall";
         EXPECT_GT(count_colour(s, {270, 90, 400, 235}, 0x3a64c8), 1000)
             << "the skeleton's jacket before it";
         for (int x = 0; x < 640; ++x) {
             int run = 0, longest = 0;
             for (int y = 0; y < 240; ++y) {
                 run = s.color(x, y) == rgb(0x121218) ? run + 1 : 0;
                 longest = std::max(longest, run);
             }
             EXPECT_LT(longest, 70) << "a joint down two courses and more at x " << x;
         }
     }},
    // The city once more, in its own colours, under the skeleton's last words.
    {"city_again",
     {{turn_24::kCityAgain, turn_24::kCityAgain + 150}},
     [](const Screenshot& s) {
         EXPECT_GE(count_colour(s, kAboveTheBox, 0x747488), 10000);
         EXPECT_GE(count_colour(s, kAboveTheBox, 0x4c4c5e), 5000);
         int bare = 0;
         for (int x = 0; x < 640; ++x)
             bare += count_where(s, {x, 236, x, 250}, [](int c) { return c != gfx::kBlack; }) == 0;
         EXPECT_EQ(bare, 0);
     }},
    // The king back in his white flash, the colour preview lit beside him, the cannons' beams; the
    // HP bar is still read through the beams that cross it, and a beam on the white king keeps its
    // dark rim. The soul waits in a corner of the box, away from where the beams meet.
    {"trident",
     {{turn_24::kCityAgain, turn_24::kTrident + 100}},
     [](const Screenshot& s) {
         EXPECT_GT(count_colour(s, {180, 20, 460, 320}, 0xffffff), 15000);
         EXPECT_GT(count_colour(s, {225, 35, 255, 65}, 0xffa040), 20);
         const int yellowish = count_where(s, kHpBar, [](int c) {
             return red_of(c) > 200 && green_of(c) > 200 && blue_of(c) < 200;
         });
         EXPECT_GT(yellowish, (kHpBar.x2 - kHpBar.x1 + 1) * (kHpBar.y2 - kHpBar.y1 + 1) * 7 / 10);
         EXPECT_GT(count_colour(s, {180, 20, 460, 320}, 0x101018), 50) << "the beams' rims";
     },
     372,
     372},
    // Under the last swipes the world turns to blood: the swipes and the heart keep their full red,
    // and everything else is a darker red, so what hurts is the brightest thing there.
    {"bloodworld",
     {{turn_24::kCityAgain, turn_24::kTrident + 1200}},
     [](const Screenshot& s) {
         auto strong = [](int c) {
             return red_of(c) >= 200 && green_of(c) <= 30 && blue_of(c) <= 30;
         };
         auto dark_red = [](int c) {
             return red_of(c) <= 150 && green_of(c) * 4 <= std::max(red_of(c), 4) &&
                    blue_of(c) * 4 <= std::max(red_of(c), 4);
         };
         EXPECT_GT(count_where(s, {0, 0, 639, 479}, strong), 400) << "the swipe and the heart";
         EXPECT_GT(count_where(s, {0, 0, 639, 479},
                               [](int c) { return red_of(c) > 40 && red_of(c) <= 150; }),
                   10000)
             << "the figures and the box, in darker red";
         EXPECT_EQ(
             count_where(s, {0, 0, 639, 479}, [&](int c) { return !strong(c) && !dark_red(c); }),
             0);
         EXPECT_GT(count_where(s, {250, 248, 390, 258}, [](int c) { return red_of(c) > 100; }), 400)
             << "the box still framed";
     }},
};

class KingFinalePlaceTest : public KingFinaleScreenshotTest,
                            public ::testing::WithParamInterface<Place> {};

TEST_P(KingFinalePlaceTest, LooksFinishedAndTheSoulIsSeen) {
    for (const Leg& leg : GetParam().legs)
        play(leg.from, leg.to, GetParam().soul_x, GetParam().soul_y);
    const Screenshot shot = shot_kept_as(GetParam().name);
    GetParam().check(shot);
    const SoulContrast c = measure_soul_contrast(shot, heart_as_seen());
    EXPECT_TRUE(c.stands_out()) << c.describe();
}

INSTANTIATE_TEST_SUITE_P(Finale, KingFinalePlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

// The wheels' bones reach across the screen, and read as bones there: each end of a spoke carries
// a knob twice as wide as the plain bone's, and a black rim sets them off the trees and the
// buttons.
TEST_F(KingFinaleScreenshotTest, TheForestWheelsAreBonesWithKnobs) {
    play(turn_24::kForest, turn_24::kForest + 220);
    const Screenshot shot = shot_kept_as("forest_wheels");
    int ends = 0;
    engine::rt().with<bullet_bone_3d>([&](bullet_bone_3d& b) {
        const double a = b.image_angle * 3.14159265358979 / 180,
                     half = b.image_yscale * BONE_UNIT_PX / 2;
        for (int side : {-1, 1}) {
            const int ex = static_cast<int>(b.x - side * std::sin(a) * half);
            const int ey = static_cast<int>(b.y - side * std::cos(a) * half);
            if (ex < 12 || ex > 627 || ey < 12 || ey > 467) continue;
            ++ends;
            const int knob = count_where(shot, {ex - 9, ey - 9, ex + 9, ey + 9}, [](int c) {
                return green_of(c) > 200 && blue_of(c) > 200 &&
                       red_of(c) < 200;  // aqua, or its lit stripe
            });
            EXPECT_GT(knob, 140) << "a knob at " << ex << ", " << ey;
            EXPECT_GT(count_where(shot, {ex - 12, ey - 12, ex + 12, ey + 12},
                                  [](int c) { return c == gfx::kBlack; }),
                      20)
                << "its rim";
        }
    });
    EXPECT_GE(ends, 4);
}

// The fog rolls over the forest in soft bands: pale over the trees, thinning pixel by pixel at its
// edges, never one flat colour, and drawn sharp at a whole size.
TEST_F(KingFinaleScreenshotTest, TheFogRollsOverTheForestInSoftBands) {
    play(turn_24::kForest, turn_24::kForest + 120);
    play(turn_24::kForest + 920, turn_24::kForest + 1055);  // the forest's bones gone
    play(turn_24::kForest + 1640, turn_24::kForest + 1760);
    const Screenshot shot = shot_kept_as("fog");
    EXPECT_GT(
        count_where(
            shot, {0, 150, 639, 250},
            [](int c) {
                return std::min({red_of(c), green_of(c), blue_of(c)}) >= 0x50 && c != gfx::kWhite;
            }),
        8000);
    EXPECT_GE(distinct_colours(shot, {0, 140, 639, 250}), 24)
        << "bands over the trees, not a flat block";
    EXPECT_GT(count_colour(shot, kAboveTheBox, 0x1c2636), 2000) << "the pines' tops above it";
    // A soft edge: along a row of it, fog and no fog take turns pixel by pixel.
    int turns = 0;
    for (int y = 140; y < 250; ++y)
        for (int x = 1; x < 640; ++x) turns += shot.color(x, y) != shot.color(x - 1, y);
    EXPECT_GT(turns, 6000);
    const engine::Instance* fog = nullptr;
    engine::rt().with<btbg_remote>([&](btbg_remote& l) { fog = &l; });
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->image_xscale, std::floor(fog->image_xscale));
    EXPECT_EQ(static_cast<const btbg_remote*>(fog)->shader, 0) << "not through the blur";
}

// The finale's last frame leads to the ending screen: the logo with "DEMO END" and the credits,
// whose music line names the fight's music.
TEST_F(KingFinaleScreenshotTest, TheFinaleEndsOnTheEndingScreen) {
    play(turn_24::kLength - 10, turn_24::kLength);
    Game_SetFrameSkip(kNeverDrawn);
    game.frames(318);
    Game_SetFrameSkip(0);
    game.frames(2);
    const Screenshot shot = shot_kept_as("ending");
    EXPECT_GT(shot.count(120, 320, 520, 380, gfx::kWhite), 500);  // DEMO END
    EXPECT_GT(shot.count(20, 60, 620, 130, gfx::kWhite), 300);    // the two credit lines
    EXPECT_GT(shot.count(20, 360, 620, 395, gfx::kWhite), 150);   // the music line
    EXPECT_GT(shot.count(130, 210, 510, 270, gfx::kWhite), 500);  // the logo between them
    EXPECT_EQ(shot.count(20, 140, 620, 200, gfx::kBlack), 601 * 61) << "on black";
}

}  // namespace
