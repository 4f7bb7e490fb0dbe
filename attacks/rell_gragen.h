#pragma once
// The gravity slam: `cr_grav` turns the soul blue, gives it a new up and throws it toward its
// feet, while the skeleton plays the matching strike (`rell_gragen`), which turns also play
// on their own, without a slam.

#include "core/hook.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// The one who strikes, the skeleton, as the gesture moves him.
class Striker {
public:
    // The strike pose, showing frame `frame` of the strike sprite, with the head back in place.
    virtual void strike_begin(double sprite, double frame) = 0;
    virtual void strike_advance(double frames) = 0;
    virtual void strike_nudge_head(bool vertical, double offset) = 0;

protected:
    ~Striker() = default;
};
// The skeleton in the fight, or nothing; the king fight installs it, and a gesture without him
// only counts its steps.
inline constinit Hook<Striker*()> Gesture_Striker;

// The skeleton's strike toward `dir` (0, 90, 180 or 270): every `level` frames the strike
// sprite moves one frame on and the head is nudged; it leaves him in the strike pose.
class rell_gragen : public engine::Instance {
    WYRD_OBJECT(rell_gragen, engine::Instance)
public:
    double dir = 0;
    WYRD_FIELD(dir);
    double level = 4;  // frames per step of the strike
    WYRD_FIELD(level);
    double _count = 0;  // steps taken
    WYRD_FIELD(_count);
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_step() override;

private:
    void begin();
    void advance();
};

// Makes the soul blue (unless it is), sets its up to dir and slams it down, and plays the
// skeleton's strike toward the slam with `level` frames a step.
void cr_grav(double dir, double level);
