/*
 * Shows a bubble at WENDRAKE_BUBBLE_DEPTH, using the Chinese text for both languages when english
 * is null.
 */
#include "encounters/wendrake/wendrake_lesson.h"

#include "encounters/turn_tools.h"

void Wendrake_Say(const TurnSpeaker& where, const char* chinese, const char* english) {
    turn_tools::say_at_depth({where, {chinese, english ? english : chinese}},
                             WENDRAKE_BUBBLE_DEPTH);
}
