#pragma once
// Beside the ITEM menu's three-line window: a dot per item, the chosen one
// filled, and bobbing arrows while more items lie above or below the window.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_menu_item_scrollbar : public engine::Instance {
    WYRD_OBJECT(battle_menu_item_scrollbar, engine::Instance)
public:
    double _arrow = 0;  // how far the arrows stand out
    WYRD_FIELD(_arrow);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
};
