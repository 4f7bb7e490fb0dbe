#pragma once
// The encounter table: numbered recipes for a battle (the enemies of its three
// slots, the first narration, music, Flee, and how the way in looks), and the
// step from the overworld into the battle room.

#include <array>
#include <string>

#include "core/hook.h"

// One encounter. A made record starts from these values; an id without a record reads them too,
// except that it is quick.
struct EncounterRecord {
    std::array<double, 3> enemy = {-1, -1, -1};  // the enemy object of each slot, -1 for none
    std::string menu_dialog;                     // the first menu narration
    double bgm = -1;                             // the battle music, -1 for none
    bool menu_mercy_flee_enabled = true;
    bool pause_bgm = true;             // the room music pauses while the battle runs
    bool quick = false;                // the way in at double speed
    double soul_x = 48, soul_y = 454;  // where the heart of the way in lands
};
inline const EncounterRecord kEncounterDefaults{};

// The rooms a battle passes through, which the world lays out and installs (-1 until then).
struct BattleRooms {
    int battle = -1;    // where every battle runs
    int gameover = -1;  // where HP 0 leads
    int overworld =
        -1;  // where a game over without a save, or a battle whose way back is gone, goes on
};
inline constinit Hook<BattleRooms()> Battle_Rooms;

bool Encounter_Init();
bool Encounter_Uninit();
bool Encounter_Custom();
bool Encounter_Set(double id, double enemy_0, double enemy_1, double enemy_2,
                   const std::string& menu_dialog, double bgm = kEncounterDefaults.bgm,
                   bool menu_mercy_flee_enabled = kEncounterDefaults.menu_mercy_flee_enabled,
                   bool pause_bgm = kEncounterDefaults.pause_bgm,
                   bool quick = kEncounterDefaults.quick, double soul_x = kEncounterDefaults.soul_x,
                   double soul_y = kEncounterDefaults.soul_y);
bool Encounter_IsExists(double id);
double Encounter_GetEnemy(double id, double slot);
std::string Encounter_GetMenuDialog(double id);
double Encounter_GetBGM(double id);
bool Encounter_IsPauseBGM(double id);
bool Encounter_IsMenuMercyFleeEnabled(double id);
bool Encounter_IsQuick(double id);
double Encounter_GetSoulX(double id);
double Encounter_GetSoulY(double id);
bool Encounter_Start(double id, bool anim = true, bool exclam = true);
