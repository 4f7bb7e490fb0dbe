#pragma once
// A white fader of the king's, clear, at the faders' depth; nothing in the fight uses it yet.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class fader_borvak : public engine::Instance {
    WYRD_OBJECT(fader_borvak, engine::Instance)
public:
    double color = 16777215, alpha = 0;
    WYRD_FIELD(color);
    WYRD_FIELD(alpha);

    void on_create() override;
    void on_draw() override {}
};
