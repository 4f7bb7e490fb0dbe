#pragma once
// What the five practice turns share: the shopkeeper's bubbles beside him and the depth his
// bullets fly at. Each lesson opens with its soul through turn_tools::change_soul.

#include "battle/battle_turn_kit.h"

inline constexpr double WENDRAKE_BULLET_DEPTH = -1000;
inline constexpr double WENDRAKE_BUBBLE_DEPTH = -200;

// His bubbles: the default shape, his own voice, font group 6; the tutorial is written in
// Chinese, and the English game shows the same words.
inline constexpr TurnSpeaker kWendrakeHigh{440, 120, BUBBLE_TEMPLATE_RIGHT, 0, 6, 6, 2, 2};
inline constexpr TurnSpeaker kWendrakeLow{440, 160, BUBBLE_TEMPLATE_RIGHT, 0, 6, 6, 2, 2};

// A bubble of his, at his bubbles' depth.
void Wendrake_Say(const TurnSpeaker& where, const char* chinese, const char* english = nullptr);
