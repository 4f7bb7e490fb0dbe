#pragma once
// An enemy's speech bubble: a white box with a black outline, rounded corners
// and a spike, anchored at the instance's position, in which a typer types the
// line. It takes its shape one frame after creation and goes when its text ends.

#include <string>

#include "battle/battle_defs.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_dialog_enemy : public engine::Instance {
    WYRD_OBJECT(battle_dialog_enemy, engine::Instance)
public:
    std::string text;
    WYRD_FIELD(text);
    // Reached by name as `template`, a word C++ keeps for itself.
    double bubble_template = BUBBLE_TEMPLATE_RIGHT;
    static inline const engine::FieldRegistration<Self> wyrd_field_template_{
        "template", &Self::bubble_template};
    double dir = 180;
    WYRD_FIELD(dir);
    double show_spike = 1, wide_spike = 1;
    WYRD_FIELD(show_spike);
    WYRD_FIELD(wide_spike);
    double up = 0, down = 0, left = 0, right = 0;
    WYRD_FIELD(up);
    WYRD_FIELD(down);
    WYRD_FIELD(left);
    WYRD_FIELD(right);
    double text_offset_x = 0, text_offset_y = 0;
    WYRD_FIELD(text_offset_x);
    WYRD_FIELD(text_offset_y);
    double fast = 0;
    WYRD_FIELD(fast);
    double _inst = engine::kNoInstance;  // the bubble's typer
    WYRD_FIELD(_inst);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_cleanup() override;

private:
    void apply_template();
};
