#pragma once
// The settings room: nothing can be set yet, so it says so and cancel leads
// back to the title (without it, only a restart left the room).

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class settings_back : public engine::Instance {
    WYRD_OBJECT(settings_back, engine::Instance)
public:
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};
