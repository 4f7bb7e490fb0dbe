#pragma once
// On-screen touch buttons: pressing one with the pointer simulates a key, so
// the bindings pick it up like a real key. `mouse` is the pointer they feel.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int CONTROLLER_EVENT_PRESS = 0;
constexpr int CONTROLLER_EVENT_HOLD = 1;

class mouse : public engine::Instance {
    WYRD_OBJECT(mouse, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
};

class Controller : public engine::Instance {
    WYRD_OBJECT(Controller, engine::Instance)
public:
    double key_memory = 0;
    WYRD_FIELD(key_memory);
    void on_step() override;  // presses and holds while the pointer is on the button
};
