/*
 * Starts the king and skeleton swaying when a turn opens, and at its close restores the red soul
 * before clearing out leftover set-ups.
 */
#include "encounters/king/late_turn.h"

#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/rand_0.h"
#include "engine/runtime/runtime.h"

void LateTurn_Begin(double skeleton_face) {
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) { king.moving = 1; });
    engine::rt().with<enemy_Rell>([&](enemy_Rell& skeleton) {
        skeleton.moving = 1;
        skeleton.heads = skeleton_face;
    });
}

void LateTurn_Finish() {
    Battle_SetSoul(battle_soul_red::type_number());
    // A set-up destroyed early also takes down the maze generator it may still hold.
    for (engine::Instance* setup : engine::rt().list(rand_0::type_number())) engine::rt().destroy(setup);
}
