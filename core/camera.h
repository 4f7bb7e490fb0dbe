#pragma once
// The screen services that live for the whole run: the camera behind view 0,
// the full-screen fader, the border that presents the game image, and the
// shaker that jitters any field.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int DEPTH_FADER = -400;
constexpr double FADER_ALPHA_CURRENT = -1;
constexpr int CAMERA_EVENT_RESET = 0;

// One frame of one shaking value: after its wait, a kick to +amplitude or (losing the
// decrease first) to -amplitude in turn, or to a random offset within ±amplitude.
void Shake_Kick(double& amplitude, double speed, double random, double decrease, double& pos,
                double& time, double& positive);

class camera : public engine::Instance {
    WYRD_OBJECT(camera, engine::Instance)
public:
    double width = 640, height = 480;
    WYRD_FIELD(width);
    WYRD_FIELD(height);
    double scale_x = 1, scale_y = 1;
    WYRD_FIELD(scale_x);
    WYRD_FIELD(scale_y);
    double angle = 0;
    WYRD_FIELD(angle);
    double target = engine::kNoInstance;
    WYRD_FIELD(target);
    double shake_x = 0, shake_y = 0;
    WYRD_FIELD(shake_x);
    WYRD_FIELD(shake_y);
    double shake_speed_x = 0, shake_speed_y = 0;
    WYRD_FIELD(shake_speed_x);
    WYRD_FIELD(shake_speed_y);
    double shake_random_x = 0, shake_random_y = 0;
    WYRD_FIELD(shake_random_x);
    WYRD_FIELD(shake_random_y);
    double shake_decrease_x = 1, shake_decrease_y = 1;
    WYRD_FIELD(shake_decrease_x);
    WYRD_FIELD(shake_decrease_y);
    double _shake_pos_x = 0, _shake_pos_y = 0;
    WYRD_FIELD(_shake_pos_x);
    WYRD_FIELD(_shake_pos_y);
    double _shake_time_x = 0, _shake_time_y = 0;
    WYRD_FIELD(_shake_time_x);
    WYRD_FIELD(_shake_time_y);
    double _shake_positive_x = 1, _shake_positive_y = 1;
    WYRD_FIELD(_shake_positive_x);
    WYRD_FIELD(_shake_positive_y);

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_user(int event) override;  // 0: reset

private:
    void drive_view();
};

class fader : public engine::Instance {
    WYRD_OBJECT(fader, engine::Instance)
public:
    double color = 0;
    WYRD_FIELD(color);
    double alpha = 0;
    WYRD_FIELD(alpha);
    double w = 640, h = 480;
    WYRD_FIELD(w);
    WYRD_FIELD(h);
    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

class fader_leave : public fader {
    WYRD_OBJECT(fader_leave, fader)
public:
    // A leaving fade covers the room it was made in and goes with it.
    void on_create() override {
        fader::on_create();
        persistent = false;
    }
    void on_step() override { alpha += 0.003; }
};

class border : public engine::Instance {
    WYRD_OBJECT(border, engine::Instance)
public:
    double _enabled = 0;
    WYRD_FIELD(_enabled);
    double _sprite = -1, _sprite_previous = -1;
    WYRD_FIELD(_sprite);
    WYRD_FIELD(_sprite_previous);
    double _alpha = 1;
    WYRD_FIELD(_alpha);
    double window_x = 640, window_y = 480;
    WYRD_FIELD(window_x);
    WYRD_FIELD(window_y);
    void on_create() override { persistent = true; }
    void on_step() override;
    void on_draw() override {}
    void on_post_draw() override;  // presents the game image
};

class shaker : public engine::Instance {
    WYRD_OBJECT(shaker, engine::Instance)
public:
    double target = engine::kNoInstance;
    WYRD_FIELD(target);
    std::string var_name;
    WYRD_FIELD(var_name);
    double shake_distance = 0, shake_speed = 0, shake_random = 0, shake_decrease = 1;
    WYRD_FIELD(shake_distance);
    WYRD_FIELD(shake_speed);
    WYRD_FIELD(shake_random);
    WYRD_FIELD(shake_decrease);
    double _shake_base = 0;
    bool _has_base = false;
    double _shake_pos = 0, _shake_time = 0, _shake_positive = 1;
    WYRD_FIELD(_shake_base);
    WYRD_FIELD(_shake_pos);
    WYRD_FIELD(_shake_time);
    WYRD_FIELD(_shake_positive);
    void on_step() override;
};

bool Camera_Shake(double x, double y, double speed_x = 0, double speed_y = 0, double random_x = 0,
                  double random_y = 0, double decrease_x = 1, double decrease_y = 1);
bool Fader_Fade(double start, double target, double time, double delay = 0);
bool Border_SetEnabled(bool on);
bool Border_SetSprite(double sprite, bool fade = true, double time = 60);
double Border_GetSprite();
bool Border_IsEnabled();

// The camera and fader of the run (nullptr before start-up creates them).
camera* the_camera();
fader* the_fader();
border* the_border();
