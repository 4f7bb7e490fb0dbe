#pragma once
// An enemy's HP bar beside its row of the FIGHT target list: red for the whole,
// green for what is left. Nothing in the game makes one; a fight with enemy HP
// would place one per enemy when the list opens.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_menu_fight_hp_bar : public engine::Instance {
    WYRD_OBJECT(battle_menu_fight_hp_bar, engine::Instance)
public:
    double enemy_slot = -1;
    WYRD_FIELD(enemy_slot);
    double width = 101;
    WYRD_FIELD(width);
    double hp_max = 0, hp = 0;
    WYRD_FIELD(hp_max);
    WYRD_FIELD(hp);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
