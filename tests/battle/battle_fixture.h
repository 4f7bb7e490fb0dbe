#pragma once
// A running game that has entered a battle against one test enemy.

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/encounter.h"
#include "core/player.h"
#include "engine/input/input.h"
#include "tests/support/battle_test_objects.h"
#include "tests/support/game_harness.h"

constexpr double kTestEncounter = 90;
constexpr int kKeyConfirm = 'Z', kKeyCancel = 'X';
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

class BattleTest : public ::testing::Test {
protected:
    explicit BattleTest(const engine::PlatformOptions& platform = {}) : game(platform) {}

    void SetUp() override {
        game.frames(1);
        battle_test_log().clear();
        battle_test_setup() = {};
    }
    void TearDown() override { battle_test_setup() = {}; }

    // The room changes at the end of the frame in which the encounter starts, so the battle has
    // run its room start (and no step) when this returns. One test enemy stands in slot 1 unless
    // the test asks for others.
    void enter_battle(double slot_0 = -1, double slot_1 = test_enemy::type_number(),
                      double slot_2 = -1) {
        Encounter_Set(kTestEncounter, slot_0, slot_1, slot_2, "* A test.");
        Encounter_Start(kTestEncounter, false);
        game.frames(1);
        ASSERT_NE(the_battle(), nullptr);
    }

    // From the menu straight into the turn's preparation, as a command nobody answers does.
    void start_turn() {
        Battle_EndMenu();
        game.frames(1);
    }

    // Pressed in one frame and let go in the next, so the next press counts again.
    void press(int key) {
        game.tap(key);
        game.frames(1);
    }
    // Down together, for what the menus do with two inputs in one frame.
    void press_together(int a, int b) {
        game.key(a, true);
        game.key(b, true);
        game.frames(1);
        game.key(a, false);
        game.key(b, false);
        game.frames(1);
    }

    battle_soul& soul() { return *Battle_GetSoulInstance(); }
    battle_board& board() { return *Battle_GetBoard(); }
    void hold(int key, bool down) { game.key(key, down); }

    GameHarness game;
};
