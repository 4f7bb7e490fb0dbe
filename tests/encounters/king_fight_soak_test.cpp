// The whole king fight under random input: keys mashed in every state, the debug overlay keeping
// the player alive and, now and then, ending a turn a masher cannot (the mazes, the broken box).
// Whatever is pressed, the fight keeps moving, the number of instances stays bounded, and the
// sanitizers have nothing to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "battle/battle.h"
#include "battle/debug.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

constexpr int kKeyAlt = engine::input::kAlt;
constexpr int kMashed[] = {kKeyConfirm, kKeyCancel, 'C',      kKeyLeft,
                           kKeyUp,      kKeyRight,  kKeyDown, 'Q'};

// The longest the fight may stay in one battle state: the finale's 9,610 frames and then some.
constexpr int kLongestState = 12000;
constexpr int kMostFrames = 60000;
constexpr int kMostInstances = 20000;

class KingFightSoakTest : public KingFightTest {
protected:
    struct Run {
        int frames = 0, longest_state = 0, most_instances = 0;
        bool ended = false;
    };

    Run mash(std::uint32_t seed) {
        engine::rng().set_seed(seed);
        std::mt19937 keys(seed);
        enter_king_fight();
        engine::rt().create_at_depth(debug::type_number(), 0, 0, 0);
        Run run;
        double state = Battle_GetState();
        int in_state = 0;
        for (; run.frames < kMostFrames && the_battle(); ++run.frames) {
            for (int key : kMashed) game.key(key, keys() % 4 == 0);
            game.key(kKeyAlt, keys() % 1500 == 0);
            game.frames(1);
            if (!the_battle()) break;
            in_state = Battle_GetState() == state ? in_state + 1 : 0;
            state = Battle_GetState();
            run.longest_state = std::max(run.longest_state, in_state);
            run.most_instances = std::max(run.most_instances, engine::rt().count(engine::kAll));
        }
        run.ended = !the_battle();
        for (int key : kMashed) game.key(key, false);
        game.key(kKeyAlt, false);
        return run;
    }
};

TEST_F(KingFightSoakTest, MashedKeysNeverStallTheFightNorPileUpInstances) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Run run = mash(seed);
        EXPECT_LT(run.longest_state, kLongestState);
        EXPECT_LT(run.most_instances, kMostInstances);
        if (!run.ended) Battle_End();
        game.frames(2);
    }
}

}  // namespace
