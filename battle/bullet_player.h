#pragma once
// The shooting heart's shot: it stretches as it flies and is gone once it leaves the room.
// It hurts nothing itself; the fireballs that can be shot look for it.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class bullet_player : public engine::Instance {
    WYRD_OBJECT(bullet_player, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};
