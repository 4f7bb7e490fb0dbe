#pragma once
// The practice fight entered from nowhere, as the shop's practice answer starts it, with helpers
// to give a command on the menu and to get each lesson running.

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "core/globals.h"
#include "encounters/wendrake/enemy_wendrake.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

class PracticeFightTest : public BattleTest {
protected:
    explicit PracticeFightTest(const engine::PlatformOptions& platform = {})
        : BattleTest(platform) {}

    void enter_practice() {
        Encounter_Start(ENCOUNTER_CREATOR, false);
        game.frames(1);
        ASSERT_NE(the_battle(), nullptr);
    }
    bool at_button_menu() const {
        return Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_BUTTON;
    }
    void reach_menu(int most_frames = 300) {
        for (int i = 0; i < most_frames && !at_button_menu(); ++i) game.frames(1);
        ASSERT_TRUE(at_button_menu());
    }
    void command(double button) {
        Battle_SetMenuChoiceButton(button, false);
        Battle_EndMenu();
        game.frames(1);
    }
    // After the command's dialog, confirmed page by page, the next turn's preparation.
    void until_preparation() {
        for (int i = 0; i < 30 && Battle_GetState() == BATTLE_STATE_DIALOG; ++i) {
            game.frames(20);
            press(kKeyConfirm);
        }
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    }
    // From the menu into lesson n, its opening words closed as a confirm would close them (a
    // real confirm might stop time in the cyan lesson), until its first running frame.
    void run_lesson(double n) {
        reach_menu();
        Battle_SetTurnNumber(n);
        command(BATTLE_COMMAND_MERCY);
        until_preparation();
        for (int i = 0; i < 100 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
            engine::rt().with<battle_dialog_enemy>(
                [](battle_dialog_enemy& b) { engine::rt().destroy(&b); });
            game.frames(1);
        }
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
        game.frames(1);
    }
    enemy_wendrake& wendrake() {
        return *static_cast<enemy_wendrake*>(engine::rt().nth(enemy_wendrake::type_number(), 0));
    }
    // The running lesson's object, or nullptr.
    engine::Instance* lesson() { return engine::rt().nth(battle_turn::type_number(), 0); }
};
