#pragma once
// A slab of the old 640×480 screen's edge. The hard king's intro sizes it and tweens
// its speed, turn and gravity so that it flies off and tumbles away; it has no
// behaviour of its own.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class obj_wall : public engine::Instance {
    WYRD_OBJECT(obj_wall, engine::Instance)
public:
    void on_create() override;
};
