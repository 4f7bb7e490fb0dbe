#pragma once
// The king's dodge of a FIGHT: he splits into two translucent jittering images
// that part by 120 px each way and rejoin, then it removes itself.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class borvak_dodgen : public engine::Instance {
    WYRD_OBJECT(borvak_dodgen, engine::Instance)
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};
