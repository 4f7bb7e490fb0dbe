#pragma once
// One of the king's short random set-ups: ten small attacks, one drawn at creation, each putting
// up its own soul, box and soul position at once (no tweens) and giving its own length in frames
// in `_time`. Every set-up opens with 10 frames in which the soul can neither move nor be hit.
// The set-up sequence of the king's turns (setup_sequence_turn.h) runs them one after another
// between black cuts and removes each when its `_time` has run out.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int RAND_SETUP_COUNT = 10;
// `_time` of a set-up that has not yet said how long it lasts.
constexpr double RAND_SETUP_UNTIMED = 999;

class rand_0 : public engine::Instance {
    WYRD_OBJECT(rand_0, engine::Instance)
public:
    double _type = 0;  // which set-up runs, 0 to 9
    WYRD_FIELD(_type);
    double tl1 = 0;  // frames run, raised at the end of every step
    WYRD_FIELD(tl1);
    double ran1 = 1;  // -1 or 1: the side of set-ups 0 and 1
    WYRD_FIELD(ran1);
    double _time = RAND_SETUP_UNTIMED;  // frames left, lowered at the end of every step
    WYRD_FIELD(_time);
    double startx = 0;  // set-up 6: where the box began
    WYRD_FIELD(startx);
    double ran7 = 0;  // set-up 7: the free row
    WYRD_FIELD(ran7);
    double _time_off = 0;  // set-up 7: extra frames for the way to the free row
    WYRD_FIELD(_time_off);

    void on_create() override;
    void on_step() override;
    // A set-up cut short takes its maze generator with it.
    void on_cleanup() override;

    // Set-up 9's maze generator while it stands.
    engine::InstanceId maze = engine::kNoInstance;
};
