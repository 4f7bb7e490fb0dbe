/*
 * Chains random set-ups by polling the current one's remaining time at every turn step. Each
 * change opens a black cut, clears the stage, creates a new set-up and arms the alarm that closes
 * the cut. The set-up is held by id, so one removed elsewhere is simply no longer found.
 */
#include "encounters/king/setup_sequence_turn.h"

#include "battle/battle.h"
#include "battle/battle_bullet.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/zy_board.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/king_defs.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/zy_cutscene.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kCutAlarm = 0;

// Everything a set-up leaves on the stage: itself, its bullets and its platforms.
void clear_stage() {
    turn_tools::destroy_every<rand_0>();
    turn_tools::destroy_every<battle_bullet>();
    turn_tools::destroy_every<zy_board>();
}

}  // namespace

struct SetupSequence {
    using Row = TurnRow<setup_sequence_turn>;
    // Both rows are due on frame 0, so first_cut is listed first: hand_over counts a missing
    // set-up as run out.
    static constexpr Row kRows[] = {
        Row::at(0, [](setup_sequence_turn& turn) { turn.first_cut(); }),
        Row::every(1, 0, [](setup_sequence_turn& turn) { turn.hand_over(); }),
    };
};

setup_sequence_turn::setup_sequence_turn(const TurnSetUp& set_up, double limit)
    : battle_turn_kit(set_up, SetupSequence::kRows), limit_(limit) {}

engine::Instance* setup_sequence_turn::current_setup() const {
    return engine::rt().find(setup_);
}

void setup_sequence_turn::new_setup() {
    setup_ = engine::rt().create_at_depth<rand_0>(0, 0, 0)->id();
    alarm[kCutAlarm] = ZY_CUTSCENE_FRAMES;
}

void setup_sequence_turn::first_cut() {
    BlackCut_Begin();
    new_setup();
}

void setup_sequence_turn::hand_over() {
    const auto* setup = static_cast<const rand_0*>(current_setup());
    // A new set-up holds RAND_SETUP_UNTIMED until its own first step writes a length, so it cannot
    // count as run out before it has begun.
    if (setup && setup->_time > 0) return;
    count += 1;
    // With a limit of 7, counts 1 to 7 each bring another set-up and count 8 ends the turn, after
    // eight in all.
    if (count > limit_)
        Battle_EndTurn();
    else
        cut_to_next_setup();
}

void setup_sequence_turn::cut_to_next_setup() {
    BlackCut_Begin();
    // Must come before new_setup, since it destroys every rand_0, the new one included.
    clear_stage();
    new_setup();
    // The swipes of the set-ups swing the king's pose.
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) { king.state = KING_POSE_NORMAL; });
}

void setup_sequence_turn::on_alarm(int n) {
    if (n == kCutAlarm) BlackCut_End();
    battle_turn_kit::on_alarm(n);
}

void setup_sequence_turn::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // A turn ended in the middle of a cut gives the screen, the music and the soul back.
        if (alarm[kCutAlarm] > 0) {
            // Disarmed so that the alarm does not end the same cut a second time.
            alarm[kCutAlarm] = -1;
            BlackCut_End();
        }
        Battle_SetSoul(battle_soul_red::type_number());
        clear_stage();
    }
    battle_turn_kit::on_user(event);
}
