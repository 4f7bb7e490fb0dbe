// The king fight's last turn played headless: its marks on their frames from the first frame
// to the ending room, the colour puzzle and the second tunnel it opens, the forest's electric
// walls, and the same finale from the same seed.

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "assets/asset_ids.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul_blue.h"
#include "core/player.h"
#include "encounters/king/turn_24.h"
#include "engine/audio/audio.h"
#include "engine/runtime/random.h"
#include "tests/encounters/king_fight_fixture.h"
#include "world/theend.h"

namespace {

class KingFinaleTest : public KingFightTest {
protected:
    // Turn 24 entered from the menu, its speech read through, running at its frame 0.
    void start_finale() {
        enter_turn(24);
        read_the_speech();
    }
    void read_the_speech() {
        // Confirm, one frame down and one up, until the speech is read and the turn has begun.
        for (int i = 0; i < 600 && !started(); ++i) {
            game.tap(kKeyConfirm);
            game.frames(1);
            if (!started()) game.frames(1);
        }
        ASSERT_NE(finale(), nullptr);
        ASSERT_EQ(finale()->start, 1);
        ASSERT_LE(finale()->tl1, 1);
    }
    bool started() { return finale() && finale()->start == 1; }
    turn_24* finale() { return static_cast<turn_24*>(engine::rt().nth(turn_24::type_number(), 0)); }

    void start_finale_with(double equipped) {
        enter_turn(24, equipped);
        read_the_speech();
    }
    // Frames until the finale has run its rows for frame t; the soul is kept alive on the way.
    void run_through(double t) {
        while (finale() && finale()->tl1 <= t) {
            Player_SetHp(Player_GetHpMax());
            game.frames(1);
        }
    }
    // The city strip, where the puzzle, the tunnels and the forest's walls are played.
    void into_the_city() {
        jump_to(turn_24::kCity);
        run_through(turn_24::kCity);
    }
    // The finale moved on to frame t at once, as if it had got there.
    void jump_to(double t) { finale()->tl1 = t; }

    // Puts the soul at (x, y) and holds it there for the next frame's touch tests.
    void hold_soul_at(double x, double y) {
        soul().x = x;
        soul().y = y;
    }

    struct Box {
        double y, up, down, left, right;
        bool operator==(const Box&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Box& b) {
            return os << "y " << b.y << " up " << b.up << " down " << b.down << " left " << b.left
                      << " right " << b.right;
        }
    };
    Box box() { return {board().y, board().up, board().down, board().left, board().right}; }

    // What a replay of the finale must give again: the fight's state and the turn's own counters.
    std::uint64_t state_hash() {
        KingRunHash hash;
        hash.add_game_state();
        for (double v : {board().y, board().up, board().down, board().left, board().right})
            hash.add(v);
        if (turn_24* t = finale())
            for (double v : {t->process, t->randsnow, t->gbangle, t->gblamda, t->x_ex, t->gi})
                hash.add(v);
        return hash.value();
    }
};

TEST_F(KingFinaleTest, TheFinaleKeepsItsMarksOnTheirFramesAndEndsInTheEndingRoom) {
    start_finale();
    EXPECT_EQ(Battle_GetSoulInstance()->object_index(), battle_soul_blue::type_number());
    // The box at its milestones: a 128 square that grows and rises, the city strip wider than the
    // screen, the castle's and the core's taller boxes, and the square again for the trident. The
    // frames count from the scenes' starts.
    const std::map<double, Box> kBoxes = {
        {turn_24::kSlams + 349, {320, 64, 64, 64, 64}},
        {turn_24::kSlams + 460, {240, 72, 72, 72, 72}},
        {turn_24::kCity, {320, 64, 40, 340, 340}},
        {turn_24::kCastle, {320, 160, 40, 340, 340}},
        {turn_24::kCore, {320, 100, 40, 340, 340}},
        {turn_24::kCityAgain, {320, 64, 40, 340, 340}},
        {turn_24::kCityAgain + 300, {320, 64, 64, 64, 64}},
    };
    for (const auto& [frame, expected] : kBoxes) {
        run_through(frame);
        EXPECT_EQ(box(), expected) << "at frame " << frame;
    }
    EXPECT_EQ(global().fatelx, 0);
    run_through(turn_24::kTrident + 689);
    EXPECT_EQ(global().fatelx, 0);
    run_through(turn_24::kTrident + 690);
    EXPECT_EQ(global().fatelx, 1);

    // From here the soul cannot die: with HP at 1 the red swipes take the rest and the
    // finale still runs to its end.
    Player_SetHp(1);
    const int music = static_cast<int>(king().bgm);
    while (finale() && finale()->tl1 <= turn_24::kLength) {
        ASSERT_NE(engine::rt().room(), engine::RoomRegistry::get().find("room_gameover")->number);
        game.frames(1);
    }
    EXPECT_LE(Player_GetHp(), 1);
    EXPECT_EQ(engine::rt().room(), engine::RoomRegistry::get().find("room_theend")->number);
    EXPECT_FALSE(engine::audio::is_playing(music));
    EXPECT_EQ(engine::gfx::shader_current(), -1);

    // The ending screen has taken the music over.
    game.frames(1);
    ASSERT_EQ(count(theend::type_number()), 1);
    EXPECT_EQ(global().tempbgm, 0);
}

// The soul is blue from the preparation on, while the speech is still up, not only once the
// timeline's first slam asks for it: the set-up names the soul by its type, which it reads when
// the turn prepares.
TEST_F(KingFinaleTest, TheSpeechIsHeardWithTheBlueSoul) {
    enter_turn(24);
    ASSERT_NE(finale(), nullptr);
    ASSERT_EQ(finale()->start, 0);
    EXPECT_EQ(soul_name(), "battle_soul_blue");
}

// The ending's music line names the music the fight was played to, the march or, with the music
// selector equipped, the second march.
TEST_F(KingFinaleTest, TheEndingNamesTheMusicOfTheFight) {
    for (double music : {MUSIC_KING, MUSIC_KING_ALT}) {
        start_finale_with(music == MUSIC_KING_ALT ? 1 << SHOP_ITEM_MUSIC_SELECTOR : 0);
        jump_to(turn_24::kLength);
        game.frames(2);
        ASSERT_EQ(count(theend::type_number()), 1);
        EXPECT_EQ(only<theend>().credit_music, music);
        game.relaunch();
        SetUp();
    }
}

TEST_F(KingFinaleTest, TheColourPuzzleTakesGreenThenRedThenBlueAndIgnoresTheOthers) {
    start_finale();
    into_the_city();
    jump_to(turn_24::kCity + 590);
    // Each wall's three bones fly through the soul's column; the soul stands in the band of the
    // bone it means to take. A wrong colour does nothing; the right one advances the puzzle.
    struct Wall {
        double frame;   // from the city's start
        double colour;  // the puzzle id the soul takes: 0 green, 1 red, 2 blue
        double after;
    };
    for (const Wall& wall : {Wall{590, 1, 0}, Wall{650, 0, 1}, Wall{710, 1, 2}}) {
        run_through(turn_24::kCity + wall.frame);
        double band = 0;
        engine::rt().with<bullet_bone_puzzle>([&](bullet_bone_puzzle& b) {
            if (b.puzzle_id == wall.colour && b.x > 600) band = b.y;
        });
        for (int i = 0; i < 50; ++i) {
            hold_soul_at(320, band);
            game.frames(1);
        }
        EXPECT_EQ(finale()->process, wall.after)
            << "taking colour " << wall.colour << " at " << wall.frame;
    }
}

class KingFinaleTunnelTest : public KingFinaleTest, public ::testing::WithParamInterface<double> {};

TEST_P(KingFinaleTunnelTest, EachSolvedStepOpensTheSecondTunnelWider) {
    const double process = GetParam();
    start_finale();
    into_the_city();
    finale()->process = process;
    jump_to(turn_24::kCity + 851);
    run_through(turn_24::kCity + 851);
    // The tunnel's first pair, just made at the right edge.
    std::vector<bullet_bone*> pair;
    engine::rt().with<bullet_bone>([&](bullet_bone& b) {
        if (b.object_index() == bullet_bone::type_number() && b.x > 600) pair.push_back(&b);
    });
    ASSERT_EQ(pair.size(), 2u);
    if (pair[0]->y > pair[1]->y) std::swap(pair[0], pair[1]);
    game.frames(static_cast<int>(55 - 5 * process + 10));
    const double upper_foot = pair[0]->y + pair[0]->image_yscale * BONE_UNIT_PX / 2;
    const double lower_head = pair[1]->y - pair[1]->image_yscale * BONE_UNIT_PX / 2;
    EXPECT_NEAR(lower_head - upper_foot, 10 * process, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Solved, KingFinaleTunnelTest, ::testing::Values(0.0, 1.0, 3.0));

TEST_F(KingFinaleTest, TheElectricWallsShockOnceEveryThirtyFrames) {
    start_finale();
    into_the_city();
    jump_to(turn_24::kForest + 41);
    const double full = Player_GetHpMax();
    Player_SetHp(full);
    struct Case {
        double x;
        int frames;
        double lost;
    };
    // At x 99 the first frame shocks; the other wall, reached within 30 frames of that, does not
    // shock again until the 30 frames are over; the middle never shocks.
    const Case kCases[] = {{99, 1, 20},  {541, 10, 20}, {541, 19, 20},
                           {541, 1, 40}, {320, 60, 40}, {541, 1, 60}};
    for (const Case& c : kCases) {
        for (int i = 0; i < c.frames; ++i) {
            hold_soul_at(c.x, 320);
            game.frames(1);
        }
        EXPECT_EQ(Player_GetHp(), full - c.lost)
            << "at x " << c.x << " for " << c.frames << " frames";
    }
}

TEST_F(KingFinaleTest, TheSameSeedPlaysTheSameFinale) {
    const double kMilestones[] = {600, 1300, 1750, 2100, 3000, 4300, 4900, 6000, 7000, 8200, 9300};
    std::vector<std::uint64_t> runs[2];
    for (auto& run : runs) {
        start_finale();
        engine::rng().set_seed(24);
        for (double t : kMilestones) {
            run_through(t);
            run.push_back(state_hash());
        }
        game.relaunch();
        SetUp();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
