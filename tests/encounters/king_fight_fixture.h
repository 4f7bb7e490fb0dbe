#pragma once
// A running game in the king fight: the king, the skeleton and the backdrop at hand, the menu
// reached, commands given as the menus end them, and any numbered turn entered from the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/encounter.h"
#include "core/flag.h"
#include "core/globals.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

class KingFightTest : public BattleTest {
protected:
    explicit KingFightTest(const engine::PlatformOptions& platform = {}) : BattleTest(platform) {}

    void SetUp() override {
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
    }

    // The fight begins with these shop upgrades equipped; it opens in its first turn.
    void enter_king_fight(double equipped = 0) {
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, equipped);
        Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
        game.frames(1);
        ASSERT_NE(the_battle(), nullptr);
    }
    // From any state to the button menu.
    void reach_menu(int most_frames = 200) {
        for (int i = 0; i < most_frames && !at_button_menu(); ++i) game.frames(1);
        ASSERT_TRUE(at_button_menu());
    }
    // The opening cut short: whatever turn is up ends now, as its own end would end it, with the
    // bubbles it had up read away.
    void skip_opening() {
        for (engine::Instance* bubble : engine::rt().list(battle_dialog_enemy::type_number()))
            engine::rt().destroy(bubble);
        if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) Battle_EndTurnPreparation();
        if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
        game.frames(1);
        reach_menu();
    }
    // A command confirmed on the button menu, as the menus end it.
    void command(double button) {
        Battle_SetMenuChoiceButton(button, false);
        Battle_EndMenu();
        game.frames(1);
    }
    // From the menu, the FIGHT that makes the king play turn n: when this returns the turn
    // exists and its preparation has begun.
    void fight_into_turn(double n) {
        reach_menu();
        Battle_SetTurnNumber(n);
        command(BATTLE_COMMAND_FIGHT);
    }
    // The king fight entered straight at turn n, its opening skipped.
    void enter_turn(double n, double equipped = 0) {
        enter_king_fight(equipped);
        skip_opening();
        fight_into_turn(n);
    }

    bool at_button_menu() const {
        return Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_BUTTON;
    }

    template <class T>
    T& only() {
        return *static_cast<T*>(engine::rt().nth(T::type_number(), 0));
    }
    enemy_Borvak& king() { return only<enemy_Borvak>(); }
    enemy_Rell& skeleton() { return only<enemy_Rell>(); }
    effect_borvak& backdrop() { return only<effect_borvak>(); }
    int count(int object) { return engine::rt().count(object); }
    static int object_named(const char* name) {
        const auto* type = engine::ObjectRegistry::get().find(name);
        return type ? type->number : -1;
    }

    // What one frame drew.
    std::vector<engine::gfx::DrawRecord> drawn_in_a_frame() {
        engine::gfx::draw_log_enable(true);
        engine::gfx::draw_log_clear();
        game.frames(1);
        std::vector<engine::gfx::DrawRecord> log = engine::gfx::draw_log();
        engine::gfx::draw_log_enable(false);
        return log;
    }
};
