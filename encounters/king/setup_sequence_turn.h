#pragma once
// A turn made of random set-ups (rand_0) one after another: the first after a black cut at the
// turn's first step, each further one after another cut once the one before has run out, until
// `limit` + 1 set-ups have run; the step that sees the last run out ends the turn. A set-up
// that is gone before it ran out (something else removed it) counts as run out, so the turn
// always goes on.
//
//     class turn_13 : public setup_sequence_turn {
//         WYRD_OBJECT(turn_13, setup_sequence_turn)
//     public:
//         turn_13() : setup_sequence_turn(kSetUp, 7) {}
//     };

#include "battle/battle_turn_kit.h"
#include "engine/runtime/instance.h"

class setup_sequence_turn : public battle_turn_kit {
    WYRD_OBJECT(setup_sequence_turn, battle_turn_kit)
public:
    double count = 0;  // set-ups that have run out
    WYRD_FIELD(count);

    void on_alarm(int n) override;     // 0: the cut ends
    void on_user(int event) override;  // 3: the red soul, and nothing of the set-ups left

    double limit() const { return limit_; }
    // The set-up now running (or coming after the cut), if it is still there.
    engine::Instance* current_setup() const;

protected:
    setup_sequence_turn(const TurnSetUp& set_up, double limit);

private:
    friend struct SetupSequence;
    void first_cut();
    void hand_over();
    void cut_to_next_setup();
    void new_setup();

    double limit_;
    engine::InstanceId setup_ = engine::kNoInstance;
};
