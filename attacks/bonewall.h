#pragma once
// A row of bones that rises behind a warning square, stands, and sinks again.

#include "battle/battle_bullet.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int BONEWALL_WARNING_SHOWN = 0;   // square drawn, exclamation, throw when it expires
constexpr int BONEWALL_WARNING_HIDDEN = 1;  // square neither drawn nor announced; throw at its end
constexpr int BONEWALL_WARNING_NONE = 2;    // no square and no sound

constexpr double BONEWALL_SPACING_PX = 10;

struct BoneWall {
    double x = 0, y = 0;  // the first bone
    double count = 0;     // bones, 10 px apart along angle - 90
    double length = 0;    // in bone units
    double warn = 0, rise = 0;
    double angle = 90;  // where the bones point
    double stay = 0;
    // Each read only when given: without a mute the square is shown; without a type the bones
    // stay white and of type 0.
    bool has_mute = false, has_type = false;
    double mute = BONEWALL_WARNING_SHOWN, type = BULLET_TYPE_NORMAL;
};
void cr_bonewall(const BoneWall& wall);

// The wall's warning: its alarm 0 is the warning time, after which it throws and goes.
class btbg_warning_square : public engine::Instance {
    WYRD_OBJECT(btbg_warning_square, engine::Instance)
public:
    double mute = BONEWALL_WARNING_SHOWN;
    WYRD_FIELD(mute);
    double w = 0;  // not read
    WYRD_FIELD(w);
    double h = 0;  // not read
    WYRD_FIELD(h);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

private:
    void throw_and_go();
};

// A bullet that only throws as it appears; nothing in the fight makes one.
class bullet_bonewall : public battle_bullet {
    WYRD_OBJECT(bullet_bonewall, battle_bullet)
public:
    void on_create() override;
};
