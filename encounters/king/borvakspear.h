#pragma once
// The king's spear on its own, held in two arms stretched from his shoulders: it bobs, turns
// on the B key, and with the debug overlay open turns on numpad 4 and leaves after-images on
// numpad 5.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class borvakspear : public engine::Instance {
    WYRD_OBJECT(borvakspear, engine::Instance)
public:
    double angle = -25;
    WYRD_FIELD(angle);
    double siner = 0;
    WYRD_FIELD(siner);

    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    void leave_after_images();
};
