#pragma once
// A link to a room: clicking it with the pointer (`mouse`) goes to the room `room_id`.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class world_button : public engine::Instance {
    WYRD_OBJECT(world_button, engine::Instance)
public:
    double room_id = 0;
    WYRD_FIELD(room_id);
    std::string room_name = "WYRDFOLD";  // not shown: the button's picture carries its name
    WYRD_FIELD(room_name);
    double title_sprite = 165;  // not read
    WYRD_FIELD(title_sprite);

    void on_create() override;
    void on_step() override;
};
