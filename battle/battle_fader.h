#pragma once
// A screen-sized veil over the battle at the faders' depth; it stays clear
// unless Battle_FadeFader darkens it.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_fader : public engine::Instance {
    WYRD_OBJECT(battle_fader, engine::Instance)
public:
    double color = 0;
    WYRD_FIELD(color);
    double alpha = 0;
    WYRD_FIELD(alpha);

    void on_create() override;
    void on_draw() override;
};
