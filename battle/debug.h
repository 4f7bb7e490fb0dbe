#pragma once
// The cheat overlay of the CORE and practice fights: it keeps the player alive,
// lets keys change the game's speed, the turn and the king's spear and backdrop,
// and shows the turn, the speed and where the game image sits in the window.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class debug : public engine::Instance {
    WYRD_OBJECT(debug, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    void keep_player_alive();
    void read_keys();
};
