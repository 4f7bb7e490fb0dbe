#pragma once
// Draws everything after it through the shimmer shader `Shader1`, its "time" the seconds since
// it was made.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class shader_borvak : public engine::Instance {
    WYRD_OBJECT(shader_borvak, engine::Instance)
public:
    double time = 0;
    WYRD_FIELD(time);

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};
