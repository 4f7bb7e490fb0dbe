#pragma once
// The king fight from turn 13 on: a turn entered with a fixed seed and its speech clicked
// through, and the random set-ups of its sequence at hand.

#include <vector>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle_turn_kit.h"
#include "core/camera.h"
#include "core/player.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/setup_sequence_turn.h"
#include "engine/runtime/random.h"
#include "tests/encounters/king_fight_fixture.h"

class LateTurnTest : public KingFightTest {
protected:
    explicit LateTurnTest(const engine::PlatformOptions& platform = {}) : KingFightTest(platform) {}

    // Turn n entered from the menu with the seed, its speech read: the turn has started and run
    // its first step (a sequence turn has made its first set-up, which has not yet stepped).
    void play_turn(double n, unsigned seed = 7) {
        enter_turn(n);
        survive_every_hit();
        engine::rng().set_seed(seed);
        read_speech_until_started();
    }
    void read_speech_until_started(int most_frames = 3000) {
        for (int i = 0; i < most_frames && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
            if (count(battle_dialog_enemy::type_number()) > 0 && i % 2 == 0)
                game.tap(kKeyConfirm);
            else
                game.frames(1);
        }
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    }

    // HP enough for the longest turn, so a run is never cut short by the game over.
    void survive_every_hit() {
        Player_SetHpMax(1e9);
        Player_SetHp(1e9);
    }

    battle_turn_kit* turn() {
        return dynamic_cast<battle_turn_kit*>(engine::rt().first(battle_turn::type_number()));
    }
    setup_sequence_turn* sequence() { return dynamic_cast<setup_sequence_turn*>(turn()); }
    rand_0* setup() { return static_cast<rand_0*>(engine::rt().first(rand_0::type_number())); }
    battle_board& board() { return *Battle_GetBoard(); }
    battle_soul& soul() { return *Battle_GetSoulInstance(); }
    double fader_alpha() { return the_fader() ? the_fader()->alpha : -1; }

    // Frames until the turn is over, at most `most`; how many ran.
    int run_to_turn_end(int most) {
        int n = 0;
        while (n < most && Battle_GetState() == BATTLE_STATE_TURN) {
            game.frames(1);
            ++n;
        }
        return n;
    }
};
