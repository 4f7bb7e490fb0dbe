#pragma once
// Small questions the king fight's objects ask of the battle and the game.

#include "core/hook.h"

// The room the finale goes on into, the ending screen's, which the world lays out and
// installs (-1 until then).
inline constinit Hook<int()> KingFight_EndingRoom{-1};

// Whether the menu's enemy choice points at the enemy standing in this slot.
bool KingFight_IsChosen(double slot);
// Whether the player plays in English (else in Chinese).
bool KingFight_IsEnglish();
// Whether a shop upgrade (SHOP_ITEM_*) is equipped.
bool KingFight_IsEquipped(int item);
