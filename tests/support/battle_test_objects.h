#pragma once
// Test-only battle objects (never part of the game): an enemy that records every
// enemy event it receives and offers ACT actions, a spare and a FIGHT target, a turn that sets a
// box, sends a bullet into the soul and ends by time, bullets for the karma and the heavy hit, and
// a stand-in for the overworld player that the encounter transition reads.

#include <string>
#include <vector>

#include "battle/battle_bullet.h"
#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"

// What the test objects heard, in order: "E<n>" for enemy events, "T<n>" for turn events.
std::vector<std::string>& battle_test_log();

// How the next test enemy and test turns are made; a test sets it before the battle starts.
struct BattleTestSetup {
    double turn_object = -1;      // what the enemy makes in turn preparation; -1 for the test turn
    std::string reply;            // what the enemy queues when a command ends
    bool open_with_turn = false;  // the battle opens with a turn, as the king fights do
    double time = 60;             // the turn's length
    double box_up = 65, box_down = 65, box_left = 65, box_right = 65;
    double bullets = 1;                // sent at the soul when the turn starts
    std::vector<std::string> names;    // by slot; an enemy past the list stays unnamed
    std::vector<std::string> actions;  // the enemy's ACT actions
    bool spareable = false;            // and then Spare sends it away
    double def = 0;
};
BattleTestSetup& battle_test_setup();

class test_enemy : public battle_enemy {
    WYRD_OBJECT(test_enemy, battle_enemy)
public:
    void on_user(int event) override;
};

class test_turn : public battle_turn {
    WYRD_OBJECT(test_turn, battle_turn)
public:
    void on_user(int event) override;
};

// Walks toward where the soul stood when it was made, and hurts with the karma hit.
class test_bullet : public battle_bullet {
    WYRD_OBJECT(test_bullet, battle_bullet)
public:
    void on_create() override;
};

// Answers a touch with the heavy hit.
class test_heavy_bullet : public test_bullet {
    WYRD_OBJECT(test_heavy_bullet, test_bullet)
public:
    void on_user(int event) override;
};

// The test turn's bullet, aimed at the soul.
test_bullet* send_test_bullet(double x, double y, double speed);
