#pragma once
// A wall: solid for overworld characters, and, with its push switched on, a
// side of the battle box that shoves the soul back inside during a turn.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class block : public engine::Instance {
    WYRD_OBJECT(block, engine::Instance)
public:
    double block_enabled = 1;
    WYRD_FIELD(block_enabled);
    double pushSoulEnabled = 0;
    WYRD_FIELD(pushSoulEnabled);
    double pushSoulDirection = 270;
    WYRD_FIELD(pushSoulDirection);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}

private:
    bool pushing() const;
    void push_souls();
};
