// The random set-ups and the sequence that runs them: what each set-up puts up, how long it
// lasts, the cuts between them, and the runs a seed gives.

#include <cmath>
#include <string>
#include <vector>

#include "attacks/bonemaze.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/zy_board.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/audio/audio.h"
#include "tests/encounters/king_turns_13_17_fixture.h"

namespace {

// What one set-up showed on its eleventh frame, when the soul is free again.
struct SetUpSeen {
    double type;
    int soul;
    double soul_x, soul_y;
    double up, down, left, right, box_x, box_y;
    int frames;  // steps from its first to the one that saw it run out
    bool operator==(const SetUpSeen&) const = default;
};

std::string describe(const std::vector<SetUpSeen>& run) {
    std::string s;
    for (const SetUpSeen& u : run)
        s += std::to_string(static_cast<int>(u.type)) + " soul " + std::to_string(u.soul) + " at " +
             std::to_string(u.soul_x) + "," + std::to_string(u.soul_y) + " box " +
             std::to_string(u.up) + "/" + std::to_string(u.down) + "/" + std::to_string(u.left) +
             "/" + std::to_string(u.right) + " at " + std::to_string(u.box_x) + "," +
             std::to_string(u.box_y) + " for " + std::to_string(u.frames) + "\n";
    return s;
}

}  // namespace

class KingSetUpsTest : public LateTurnTest {
protected:
    // A sequence turn played to its end: every set-up as it stood on its eleventh frame.
    std::vector<SetUpSeen> play_sequence(double turn_number, unsigned seed) {
        play_turn(turn_number, seed);
        std::vector<SetUpSeen> run;
        engine::InstanceId current = setup() ? setup()->id() : engine::kNoInstance;
        int started = 0;
        for (int frame = 1; frame < 4000 && Battle_GetState() == BATTLE_STATE_TURN; ++frame) {
            game.frames(1);
            const rand_0* s = setup();
            if (!s) continue;
            if (s->id() != current) {
                if (!run.empty()) run.back().frames = frame - started - 1;
                current = s->id();
                started = frame;
            }
            if (s->tl1 == 11)
                run.push_back({s->_type, soul().object_index(), soul().x, soul().y, board().up,
                               board().down, board().left, board().right, board().x, board().y, 0});
        }
        return run;
    }

    // A set-up of the type alone in a sequence turn, stepped until its first frame has run.
    rand_0& force_setup(double type, unsigned seed = 7) {
        play_turn(13, seed);
        rand_0* s = setup();
        EXPECT_NE(s, nullptr);
        s->_type = type;
        game.frames(1);
        return *s;
    }
};

// Seed 7 gives the same eight set-ups every time; each puts the soul, its mode and the box
// where its table says, and lasts its length (set-up 7 by the distance to its free row).
TEST_F(KingSetUpsTest, ASeedGivesItsSequenceOfSetUpsAndPlaces) {
    const std::vector<SetUpSeen> run = play_sequence(13, 7);
    const std::vector<SetUpSeen> expected = {
        {7, 98, 320, 306.482, 128, 64, 64, 64, 320, 320, 75},
        {8, 98, 440, 371.482, 64, 64, 130, 130, 320, 320, 130},
        {9, 187, 305, 275, 75, 75, 75, 75, 320, 320, 140},
        {5, 98, 320, 371.482, 64, 64, 100, 100, 320, 320, 100},
        {9, 187, 335, 335, 75, 75, 75, 75, 320, 320, 140},
        {8, 98, 440, 371.482, 64, 64, 130, 130, 320, 320, 130},
        {5, 98, 320, 281.482, 64, 64, 100, 100, 320, 320, 100},
        {8, 98, 440, 371.482, 64, 64, 130, 130, 320, 320, 0},
    };
    ASSERT_EQ(run.size(), expected.size()) << describe(run);
    for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run[i].type, expected[i].type);
        EXPECT_EQ(run[i].soul, expected[i].soul);
        EXPECT_NEAR(run[i].soul_x, expected[i].soul_x, 0.01);
        EXPECT_NEAR(run[i].soul_y, expected[i].soul_y, 0.01);
        EXPECT_EQ(run[i].up, expected[i].up);
        EXPECT_EQ(run[i].down, expected[i].down);
        EXPECT_EQ(run[i].left, expected[i].left);
        EXPECT_EQ(run[i].right, expected[i].right);
        EXPECT_EQ(run[i].box_x, expected[i].box_x);
        EXPECT_EQ(run[i].box_y, expected[i].box_y);
        if (i + 1 < run.size()) {
            EXPECT_EQ(run[i].frames, expected[i].frames);
        }
    }
}

TEST_F(KingSetUpsTest, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const std::vector<SetUpSeen> first = play_sequence(16, 11);
    TearDown();
    SetUp();
    const std::vector<SetUpSeen> again = play_sequence(16, 11);
    EXPECT_EQ(first, again) << describe(first) << "---\n" << describe(again);
    TearDown();
    SetUp();
    EXPECT_NE(play_sequence(16, 12), first);
}

// Turn 13 runs eight set-ups and turn 16 ten; the step that sees the last run out ends the turn
// and makes no further one; the turn leaves the red soul and nothing of the set-ups.
TEST_F(KingSetUpsTest, TheTurnEndsWhenItsLastSetUpRunsOut) {
    for (const auto& [turn, setups] : {std::pair{13.0, 8u}, std::pair{16.0, 10u}}) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(play_sequence(turn, 3).size(), setups);
        EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
        game.frames(1);
        EXPECT_EQ(count(rand_0::type_number()), 0);
        EXPECT_EQ(count(battle_bullet::type_number()), 0);
        EXPECT_EQ(count(zy_board::type_number()), 0);
        EXPECT_EQ(soul().object_index(), battle_soul_red::type_number());
        EXPECT_EQ(fader_alpha(), 0);
        TearDown();
        SetUp();
    }
}

// Between two set-ups: ten black frames with the music paused and the soul held; then the
// next set-up runs with the screen back.
TEST_F(KingSetUpsTest, ACutOfTenBlackFramesHandsOverToTheNextSetUp) {
    play_turn(13, 7);
    game.frames(1);
    const engine::InstanceId first = setup()->id();
    setup()->_time = 1;  // the first set-up runs out in its next step
    game.frames(2);
    EXPECT_EQ(sequence()->count, 1);
    ASSERT_NE(setup(), nullptr);
    EXPECT_NE(setup()->id(), first);
    EXPECT_EQ(count(rand_0::type_number()), 1);
    const double music = king().bgm;
    for (int frame = 1; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(fader_alpha(), 1);
        EXPECT_TRUE(engine::audio::is_paused(static_cast<int>(music)) ||
                    !engine::audio::is_playing(static_cast<int>(music)));
        EXPECT_EQ(soul().stinv, 1);
        game.frames(1);
    }
    game.frames(1);
    EXPECT_EQ(fader_alpha(), 0);
    EXPECT_FALSE(engine::audio::is_paused(static_cast<int>(music)));
    EXPECT_EQ(soul().stinv, 0);
    EXPECT_EQ(soul().moveable, 1);
}

// A set-up that something else took away counts as run out: the turn goes on with the next.
TEST_F(KingSetUpsTest, ASetUpRemovedFromOutsideCountsAsRunOut) {
    play_turn(13, 7);
    game.frames(30);
    engine::rt().destroy(setup());
    game.frames(1);
    EXPECT_EQ(sequence()->count, 1);
    EXPECT_EQ(count(rand_0::type_number()), 1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}

// A turn ended in the middle of a cut gives the screen, the music and a free soul back.
TEST_F(KingSetUpsTest, ATurnEndedDuringACutLeavesNoBlackScreen) {
    play_turn(13, 7);
    game.frames(3);
    ASSERT_EQ(fader_alpha(), 1);
    Battle_EndTurn();
    game.frames(1);
    EXPECT_EQ(fader_alpha(), 0);
    EXPECT_FALSE(engine::audio::is_paused(static_cast<int>(king().bgm)));
    EXPECT_EQ(soul().stinv, 0);
    EXPECT_EQ(count(rand_0::type_number()), 0);
}

// Every set-up holds the soul still and untouchable through the cut's ten frames, ends, and
// hands over to the next.
TEST_F(KingSetUpsTest, EverySetUpHoldsTheSoulThroughTheCutThenEndsAndHandsOver) {
    for (int type = 0; type < RAND_SETUP_COUNT; ++type) {
        SCOPED_TRACE(type);
        rand_0& s = force_setup(type);
        EXPECT_EQ(soul().moveable, 0);
        EXPECT_EQ(soul().stinv, 1);
        const engine::InstanceId id = s.id();
        int frames = 1;
        while (engine::rt().find(id) && frames < 400) {
            // The cut's ten black frames began a frame before the set-up's first step.
            if (frames == 9) {
                EXPECT_EQ(soul().stinv, 1);
                EXPECT_EQ(soul().moveable, 0);
            }
            game.frames(1);
            ++frames;
            if (frames == 12) {
                EXPECT_EQ(soul().stinv, 0);
                EXPECT_EQ(soul().moveable, 1);
            }
        }
        EXPECT_LT(frames, 400) << "set-up " << type << " never ran out";
        EXPECT_EQ(sequence()->count, 1);
        EXPECT_EQ(count(rand_0::type_number()), 1);
        TearDown();
        SetUp();
    }
}

TEST_F(KingSetUpsTest, SetUpsPutUpTheirBullets) {
    struct Case {
        int type;
        int frame;  // of the set-up, counted from 1
        int object;
        int count;
    };
    const Case cases[] = {
        {0, 1, bullet_zk::type_number(), 8},    {1, 1, bullet_zk::type_number(), 16},
        {5, 1, zy_board::type_number(), 1},     {6, 1, bullet_bone_diamond::type_number(), 24},
        {7, 1, zy_board::type_number(), 3},     {8, 1, zy_board::type_number(), 2},
        {9, 2, bonemaze_gen::type_number(), 1}, {9, 112, bonemaze_gen::type_number(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        force_setup(c.type);
        game.frames(c.frame - 1);
        EXPECT_EQ(count(c.object), c.count);
        TearDown();
        SetUp();
    }
}

// Set-up 6 drifts the box 59 steps toward the middle and leaves it 2 px short, at 318 from 200.
TEST_F(KingSetUpsTest, SetUpSixDriftsTheBoxToTwoPixelsShortOfTheMiddle) {
    rand_0& s = force_setup(6);
    board().x = s.startx = 200;  // as if the box had started on the left
    engine::rt().with<bullet_bone_diamond>([](bullet_bone_diamond& d) { d.xs = 200; });
    game.frames(90);
    EXPECT_EQ(board().x, 318);
    engine::rt().with<bullet_bone_diamond>(
        [&](bullet_bone_diamond& d) { EXPECT_EQ(d.xs, board().x); });
}

// Set-up 7 lasts 5 + 70 frames and 20 more for each row between the soul's platform and the
// free one: 75 when the soul starts on it.
TEST_F(KingSetUpsTest, SetUpSevenLastsLongerTheFartherTheFreeRow) {
    for (unsigned seed = 1; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        rand_0& s = force_setup(7, seed);
        game.frames(5);
        const double r = std::round((soul().y - 230) / 40);
        EXPECT_EQ(s._time_off, 20 * std::abs(r - s.ran7));
        const engine::InstanceId id = s.id();
        const double extra = s._time_off;
        int frames = 6;
        while (engine::rt().find(id) && frames < 300) {
            game.frames(1);
            ++frames;
        }
        EXPECT_EQ(frames - 1, 75 + extra);
        TearDown();
        SetUp();
    }
}

// The cut object: ten frames of black by default, as long as its maker asks.
TEST_F(KingSetUpsTest, TheCutLastsItsLength) {
    for (const double length : {10.0, 60.0}) {
        SCOPED_TRACE(length);
        play_turn(14);
        auto* cut = engine::rt().create<zy_cutscene>(0, 0);
        cut->length = length;
        int frames = 0;
        while (count(zy_cutscene::type_number()) > 0 && frames < 200) {
            EXPECT_EQ(fader_alpha(), 1);
            EXPECT_EQ(soul().stinv, 1);
            game.frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, length);
        EXPECT_EQ(fader_alpha(), 0);
        EXPECT_EQ(soul().stinv, 0);
        EXPECT_EQ(soul().moveable, 1);
        TearDown();
        SetUp();
    }
}
