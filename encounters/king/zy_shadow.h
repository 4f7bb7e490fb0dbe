#pragma once
// An object that trails its last ten places behind it, fading with age. Nothing in the fight
// makes one yet; it draws whatever sprite its maker gives it.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class zy_shadow : public engine::Instance {
    WYRD_OBJECT(zy_shadow, engine::Instance)
public:
    double shadow_num = 10;  // places kept
    WYRD_FIELD(shadow_num);
    std::vector<double> shadow_arr;  // x, y pairs, the newest first
    WYRD_FIELD(shadow_arr);
    double shadow_tim = 1;  // frames between two places
    WYRD_FIELD(shadow_tim);

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};
