#pragma once
// A half of the broken MERCY button: the left or right half of the button's
// picture (frame 0 or 1), thrown off spinning and falling.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class break_mercy : public engine::Instance {
    WYRD_OBJECT(break_mercy, engine::Instance)
public:
    double button_sprite = -1;  // the picture the button showed
    WYRD_FIELD(button_sprite);

    // Two halves where the button stands, thrown apart.
    static void shatter(const engine::Instance& button);
    void on_draw() override;
    void on_outside_room() override;
};
