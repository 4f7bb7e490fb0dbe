#pragma once
// The stand-alone spear's parry: it swings up by 15 degrees and back, and 15 frames after it
// begins a parry flash and one of the four parry sounds mark the blow.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class borvak_parryen : public engine::Instance {
    WYRD_OBJECT(borvak_parryen, engine::Instance)
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};
