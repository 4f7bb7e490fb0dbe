#pragma once
// The encounter table: numbered recipes for a battle (the enemies of its three
// slots, the first narration, music, Flee, and how the way in looks), and the
// step from the overworld into the battle room.

#include <string>

#include "engine/runtime/value.h"

bool Encounter_Init();
bool Encounter_Uninit();
bool Encounter_Custom();
bool Encounter_Set(double id, double enemy_0, double enemy_1, double enemy_2,
                   const std::string& menu_dialog, double bgm = -1,
                   bool menu_mercy_flee_enabled = true, bool pause_bgm = true, bool quick = false,
                   double soul_x = 48, double soul_y = 454);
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
