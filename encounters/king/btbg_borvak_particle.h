#pragma once
// An ember of the king's backdrop: made below the room's bottom edge, it rises
// with a slow sway, cools from yellow to a dark red and goes out.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class btbg_borvak_particle : public engine::Instance {
    WYRD_OBJECT(btbg_borvak_particle, engine::Instance)
public:
    double life = 0;      // frames lived
    double lifetime = 0;  // frames it glows, chosen at creation
    double size = 2;      // pixels square
    double phase = 0;     // of the sway
    WYRD_FIELD(life);
    WYRD_FIELD(lifetime);
    WYRD_FIELD(size);
    WYRD_FIELD(phase);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
