#pragma once
// The shopkeeper's tail: a chain of 40 links hung from a root by pins, swinging in the shop's
// physics world above the `ground`. Once the tail upgrade is worn, holding the left button
// near its tip pulls the tip toward the pointer.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

inline constexpr int WENTAIL_LINKS = 40;
inline constexpr double WENTAIL_LINK_GAP = 3;

// The shop's floor: a still body along the room's width that the tail rests on; it draws the
// physics world's outlines under the tail.
class ground : public engine::Instance {
    WYRD_OBJECT(ground, engine::Instance)
public:
    void on_create() override;
    void on_draw() override;
};

class obj_wentail_start : public engine::Instance {
    WYRD_OBJECT(obj_wentail_start, engine::Instance)
public:
    double all_chain = WENTAIL_LINKS;
    WYRD_FIELD(all_chain);
    double state = 0;  // 1 once the chain is built
    WYRD_FIELD(state);
    double hanged_obj = 11;  // the last link's object
    WYRD_FIELD(hanged_obj);
    double index = 0;
    WYRD_FIELD(index);
    std::vector<double> allobj;  // the links it made
    WYRD_FIELD(allobj);

    void on_create() override;
    void on_step() override;
    void on_draw() override {}

private:
    void build_chain();
};

class obj_wentail : public engine::Instance {
    WYRD_OBJECT(obj_wentail, engine::Instance)
public:
    double next_tail = engine::kNoInstance;
    WYRD_FIELD(next_tail);
    double joint_id = -1;  // the pin to the link before
    WYRD_FIELD(joint_id);

    void on_create() override;
};

class obj_wentail_end : public obj_wentail {
    WYRD_OBJECT(obj_wentail_end, obj_wentail)
public:
    void on_create() override;
    void on_step() override;
};

// The pull on the tip for a pointer at (px, py): toward the pointer, weaker the farther the
// pointer is from the tail's resting spot, nothing beyond 30 px of the tip.
struct WentailPull {
    double fx = 0, fy = 0;
};
WentailPull Wentail_Pull(double tip_x, double tip_y, double px, double py);
