#include "encounters/wendrake/wendrake_lesson.h"

#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "engine/runtime/runtime.h"

void Wendrake_Say(const TurnSpeaker& where, const char* chinese, const char* english) {
    const double bubble = Turn_Say({where, {chinese, english ? english : chinese}});
    if (engine::Instance* b = engine::rt().find_id(bubble)) b->depth = WENDRAKE_BUBBLE_DEPTH;
}

void Wendrake_SetSoul(double soul) {
    battle_util::play_sound("snd_change");
    Battle_SetSoul(soul);
}
