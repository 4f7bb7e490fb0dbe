/*
 * Holds the values that the step blocks, the menus and the free functions below share, so a change
 * by one is there for the next to read. `_state` picks the block that acts, while `_turn_time`,
 * the typer ids in `_dialog` and the enemy auto-end switch decide when it moves on. on_create has
 * to load the encounter before on_room_start reads it, and on_step drives the rest. Outside a
 * battle the_battle gives nullptr, so code that uses it directly must test for that.
 */
#pragma once
// The battle controller: one instance stands in the battle room, builds the
// scene when the room starts and runs the battle as a state machine. Every
// per-battle value lives in its fields and is reached through the Battle_ scripts.

#include <array>
#include <map>
#include <string>

#include "battle/battle_defs.h"
#include "battle/battle_menu.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// Flags, states and instance ids are all stored as double. Flags are therefore compared with 1,
// and ids and indexes are cast before use.
class battle : public engine::Instance {
    WYRD_OBJECT(battle, engine::Instance)
public:
    // ---- enemy slots ----
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_object{-1, -1, -1};
    // Filled from the encounter in on_create and handed to Battle_SetEnemy slot by slot at room
    // start. The initializer names all three slots because std::array fills any left out with 0,
    // not -1.
    WYRD_FIELD(_enemy_object);
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy{engine::kNoInstance, engine::kNoInstance,
                                                       engine::kNoInstance};
    WYRD_FIELD(_enemy);
    std::array<std::string, BATTLE_ENEMY_SLOT_COUNT> _enemy_name;
    WYRD_FIELD(_enemy_name);
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_spareable{};
    WYRD_FIELD(_enemy_spareable);
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_action_number{};
    WYRD_FIELD(_enemy_action_number);
    // Indexed by enemy slot first, then by action. It has no WYRD_FIELD line, unlike the flat
    // arrays around it.
    std::array<std::array<std::string, BATTLE_ENEMY_ACTION_COUNT>, BATTLE_ENEMY_SLOT_COUNT>
        _enemy_action_name;
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_center_pos_x{};
    WYRD_FIELD(_enemy_center_pos_x);
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_center_pos_y{};
    WYRD_FIELD(_enemy_center_pos_y);
    std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_def{};
    WYRD_FIELD(_enemy_def);

    // ---- states ----
    double _state = BATTLE_STATE_NONE;
    WYRD_FIELD(_state);
    // Kept apart from `_state` so that a move can be prepared first and carried out later by
    // Battle_GotoNextState.
    double _state_next = -1;
    WYRD_FIELD(_state_next);

    // ---- menus ----
    double _menu = BATTLE_MENU_NONE;
    WYRD_FIELD(_menu);
    double _menu_choice_button = 0;
    WYRD_FIELD(_menu_choice_button);
    double _menu_choice_enemy = 0;
    WYRD_FIELD(_menu_choice_enemy);
    double _menu_choice_action = 0;
    WYRD_FIELD(_menu_choice_action);
    double _menu_choice_item = 0;
    WYRD_FIELD(_menu_choice_item);
    double _menu_choice_item_first = 0;
    WYRD_FIELD(_menu_choice_item_first);
    double _menu_choice_mercy = 0;
    WYRD_FIELD(_menu_choice_mercy);
    double _menu_choice_mercy_override = 0;
    WYRD_FIELD(_menu_choice_mercy_override);
    double _menu_choice_mercy_override_number = 1;
    WYRD_FIELD(_menu_choice_mercy_override_number);
    std::array<std::string, 3> _menu_choice_mercy_override_name;
    WYRD_FIELD(_menu_choice_mercy_override_name);
    double _menu_fleeable = 0;
    WYRD_FIELD(_menu_fleeable);
    // The 1 here lasts only until on_create replaces it with the encounter's own setting, stored
    // as 1 or 0.
    double _menu_mercy_flee_enabled = 1;
    WYRD_FIELD(_menu_mercy_flee_enabled);
    std::string _menu_dialog;
    WYRD_FIELD(_menu_dialog);
    double _menu_fight_damage = 0;
    WYRD_FIELD(_menu_fight_damage);
    double _menu_fight_anim_time = 0;
    WYRD_FIELD(_menu_fight_anim_time);
    double _menu_fight_damage_time = 0;
    WYRD_FIELD(_menu_fight_damage_time);
    double _menu_item_used_last = -1;
    WYRD_FIELD(_menu_item_used_last);

    // ---- turns ----
    double _turn_number = 0;
    WYRD_FIELD(_turn_number);
    std::map<double, double> _turn_info;  // never cleared within a battle
    // Frames left in the turn, counted down by step_turn in the turn state alone. At 0 the turn
    // ends; below 0 the count stands still.
    double _turn_time = 0;
    WYRD_FIELD(_turn_time);

    // ---- texts ----
    std::array<double, BATTLE_TEXT_SLOT_COUNT> _dialog{engine::kNoInstance, engine::kNoInstance};
    // Ids of the typers, one for each text slot. An id may outlive its typer, so look it up before
    // use; comparing it with kNoInstance is not enough to tell that a slot is free.
    WYRD_FIELD(_dialog);
    double _dialog_auto_end = 1;
    WYRD_FIELD(_dialog_auto_end);
    // Only the exact value 1 lets step_turn_preparation end the preparation by itself.
    double _dialog_enemy_auto_end = 1;
    WYRD_FIELD(_dialog_enemy_auto_end);

    // ---- rewards and battle-only bonuses ----
    double _reward_exp = 0, _reward_gold = 0;
    WYRD_FIELD(_reward_exp);
    WYRD_FIELD(_reward_gold);
    double _player_temp_atk = 0, _player_temp_def = 0, _player_temp_spd = 0, _player_temp_inv = 0;
    WYRD_FIELD(_player_temp_atk);
    WYRD_FIELD(_player_temp_def);
    WYRD_FIELD(_player_temp_spd);
    WYRD_FIELD(_player_temp_inv);

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_cleanup() override;
    // The controller draws nothing itself; the objects made by build_scene make up the picture.
    void on_draw() override {}

private:
    void build_scene();
    void step_menu();  // block A: the open menu's input, cursor and FIGHT timers
    // on_step calls these in the order declared. Swapping two of them can delay a state by a
    // frame, because a block that has already run is not tried again until the next step.
    void step_dialog();
    void step_turn_preparation();
    void step_turn();
    void step_post_turn();
    void step_result();
    void step_victory();
};

// The battle of the room, or nullptr outside a battle.
battle* the_battle();

// ---- states ----
double Battle_GetState();
bool Battle_SetState(double state);
double Battle_GetNextState();
void Battle_SetNextState(double state);
void Battle_GotoNextState();
// The step blocks ignore the answers of these three calls. If the state has not changed, the same
// conditions bring the call round again on the next step.
bool Battle_EndDialog();
bool Battle_EndTurnPreparation();
bool Battle_EndTurn();

// ---- texts and leaving ----
// The typer now in the text slot, or engine::kNoInstance.
double Battle_SetDialog(const std::string& text = "", bool choice = false, double slot = 0);
bool Battle_SetDialogAutoEnd(bool on);
bool Battle_IsDialogAutoEnd();
void Battle_End();
bool Battle_FadeFader(double alpha, double time);

// ---- battle-only bonuses and rewards ----
bool Battle_SetPlayerTempAtk(double n);
bool Battle_SetPlayerTempDef(double n);
bool Battle_SetPlayerTempSpd(double n);
bool Battle_SetPlayerTempInv(double n);
// These getters answer 0 when no battle runs, so a caller can add the result without testing for a
// battle first.
double Battle_GetPlayerTempAtk();
double Battle_GetPlayerTempDef();
double Battle_GetPlayerTempSpd();
double Battle_GetPlayerTempInv();
// Adds to the running total and answers false when there is no battle to hold it.
bool Battle_RewardExp(double n);
bool Battle_RewardGold(double n);
double Battle_GetRewardExp();
double Battle_GetRewardGold();
