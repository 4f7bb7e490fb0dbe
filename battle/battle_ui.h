#pragma once
// The status line under the battle box: the player's name and LV, the HP bar
// with the karma that is still draining, and the HP readout.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_ui : public engine::Instance {
    WYRD_OBJECT(battle_ui, engine::Instance)
public:
    void on_create() override;
    void on_draw() override;
};
