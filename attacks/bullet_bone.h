#pragma once
// The bone: a white or coloured bar with a cap at each end, 6 px long per unit of
// its vertical scale, centred on its position. It can spin, hold a length or pulse
// in length while the engine moves it, and hurts by its colour code.

#include "battle/battle_bullet.h"

constexpr double BONE_UNIT_PX = 6;

constexpr int BONE_TINT_WHITE = 16777215;
constexpr int BONE_TINT_ORANGE = 4235519;  // rgb 255, 160, 64
constexpr int BONE_TINT_AQUA = 16776960;   // rgb 0, 255, 255

// The tint that shows a colour code: orange, aqua or white by the code modulo 3.
int Bone_TintForType(double code);

// The bone's three sprite parts, each turned by the angle: a cap at either end of a shaft of
// `length` units. `width` scales the caps across (the shaft is three times as wide).
void Bone_Draw(double x, double y, double length, double angle, int tint, double alpha,
               double width = 1);

class bullet_bone : public battle_bullet {
    WYRD_OBJECT(bullet_bone, battle_bullet)
public:
    double len = 0;  // resting length in units; held every frame while above 0 and no pulse
    WYRD_FIELD(len);
    double spin = 0;  // degrees a frame
    WYRD_FIELD(spin);
    double am = 0;  // pulse amplitude, a fraction of len
    WYRD_FIELD(am);
    double am_time = 0;  // pulse period in frames
    WYRD_FIELD(am_time);

    // Unlike other bullets the bone takes its depth from its creator.
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_draw() override;

protected:
    // The three parts of the step, for variants that keep some of them.
    void touch_by_colour() { touch_soul(kBulletColours, _type); }
    void turn_by_spin() { image_angle += spin; }
    void apply_length();
    // The three-part draw on the layer `show` picks; nothing at length 0.
    void draw_bone(int tint, double width = 1);
    // Into the board whatever `show` says, also at length 0, as the ring and ray bones draw.
    void draw_into_board(int tint);

private:
    double pulse_clock_ = 0;
};
