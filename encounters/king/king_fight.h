#pragma once
// Small questions the king fight's objects ask of the battle and the game.

// Whether the menu's enemy choice points at the enemy standing in this slot.
bool KingFight_IsChosen(double slot);
// Whether the player plays in English (else in Chinese).
bool KingFight_IsEnglish();
// Whether a shop upgrade (SHOP_ITEM_*) is equipped.
bool KingFight_IsEquipped(int item);
