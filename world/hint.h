#pragma once
// Invisible room markers: arrival points for warps, the room's border picture,
// its music, and the camera's scale. Markers read the settings a room gives
// them one frame after they are made, once the room's code has run.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class hint_landmark : public engine::Instance {
    WYRD_OBJECT(hint_landmark, engine::Instance)
public:
    double landmark_id = -1;
    WYRD_FIELD(landmark_id);
    void on_draw() override {}
};

class hint_border : public engine::Instance {
    WYRD_OBJECT(hint_border, engine::Instance)
public:
    double sprite = -1;
    WYRD_FIELD(sprite);
    void on_create() override { alarm[0] = 1; }
    void on_alarm(int n) override;
    void on_draw() override {}
};

class hint_bgm : public engine::Instance {
    WYRD_OBJECT(hint_bgm, engine::Instance)
public:
    double bgm_slot = 0;
    WYRD_FIELD(bgm_slot);
    double bgm = -1;
    WYRD_FIELD(bgm);
    double pitch = 1;
    WYRD_FIELD(pitch);
    void on_create() override { alarm[0] = 1; }
    void on_alarm(int n) override;
    void on_draw() override {}
};

class hint_half_size : public engine::Instance {
    WYRD_OBJECT(hint_half_size, engine::Instance)
public:
    void on_create() override { alarm[0] = 1; }
    void on_alarm(int n) override;
    void on_draw() override {}
};
