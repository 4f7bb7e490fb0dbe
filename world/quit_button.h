#pragma once
// The shop's way out: a click stops every sound and goes to the room `room_id`.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "world/shop_panel.h"

class quit_button : public engine::Instance {
    WYRD_OBJECT(quit_button, engine::Instance)
public:
    double room_id = 0;  // Room_Final
    WYRD_FIELD(room_id);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    std::vector<ShopLine> shown_lines() const;
};
