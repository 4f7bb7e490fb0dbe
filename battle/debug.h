#pragma once
// The cheat overlay of the CORE and practice fights: it keeps the player alive,
// lets keys change the game's speed, the turn and the king's spear and backdrop,
// and shows the turn, the speed and where the game image sits in the window.

#include "core/hook.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// What two of the keys turn in the king fight, which installs them: Space the king's spear,
// numpad 2 the mode of his backdrop.
inline constinit Hook<void(double by)> Debug_TurnSpear;
inline constinit Hook<void()> Debug_NextBackdrop;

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
