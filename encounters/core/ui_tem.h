#pragma once
// The CORE's thermometer: a glass tube whose red column rises 1.29 px a degree from
// its bulb. It reads the CORE's temperature and goes when the CORE is gone.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class ui_tem : public engine::Instance {
    WYRD_OBJECT(ui_tem, engine::Instance)
public:
    void on_step() override;
    void on_draw() override;
};
