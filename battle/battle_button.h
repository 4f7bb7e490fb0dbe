#pragma once
// The four command buttons under the status line. The chosen one lights up
// while the player picks a command and, on the button menu, holds the soul.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_button : public engine::Instance {
    WYRD_OBJECT(battle_button, engine::Instance)
public:
    double _button_slot = -1;  // the BATTLE_COMMAND_* it stands for
    WYRD_FIELD(_button_slot);

    void on_create() override;
    void on_step() override;

protected:
    // The slot and the localised picture of a command.
    void become(double slot, const char* sprite_key);
};

class battle_button_fight : public battle_button {
    WYRD_OBJECT(battle_button_fight, battle_button)
public:
    void on_create() override;
};

class battle_button_act : public battle_button {
    WYRD_OBJECT(battle_button_act, battle_button)
public:
    void on_create() override;
};

// Greyed out while the inventory is empty.
class battle_button_item : public battle_button {
    WYRD_OBJECT(battle_button_item, battle_button)
public:
    void on_create() override;
    void on_step() override;

private:
    void pick_sprite();
};

class battle_button_mercy : public battle_button {
    WYRD_OBJECT(battle_button_mercy, battle_button)
public:
    void on_create() override;
};
