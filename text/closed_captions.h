#pragma once
// Captions for sounds or speech in a translucent rounded box near the bottom
// of the screen: each is a typer laid out at once that fades in, stacks above
// the newer ones, and fades out when its time is over, while the box grows and
// shrinks with its content. Created once at start-up; lives for the whole game.

#include <deque>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class closed_captions : public engine::Instance {
    WYRD_OBJECT(closed_captions, engine::Instance)
public:
    double _x = 320, _y = 400;  // centre and bottom edge of the caption area (GUI layer)
    WYRD_FIELD(_x);
    WYRD_FIELD(_y);
    double _up = 20, _down = 0;
    WYRD_FIELD(_up);
    WYRD_FIELD(_down);
    double _left = 250, _right = 250;
    WYRD_FIELD(_left);
    WYRD_FIELD(_right);
    double _color = 0;
    WYRD_FIELD(_color);
    double _alpha = 0;
    WYRD_FIELD(_alpha);
    double _alpha_base = 0.6;
    WYRD_FIELD(_alpha_base);
    std::deque<std::string> _queue_text;
    std::deque<double> _queue_duration;
    std::vector<double> _list_inst, _list_time;  // showing captions, oldest first
    WYRD_FIELD(_list_inst);
    WYRD_FIELD(_list_time);
    std::vector<double> _list_destroy_inst, _list_destroy_time;  // fading out
    WYRD_FIELD(_list_destroy_inst);
    WYRD_FIELD(_list_destroy_time);
    bool _showed = false;
    WYRD_FIELD(_showed);
    double _up_previous = 20;
    WYRD_FIELD(_up_previous);

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_game_end() override;

private:
    void take_in();
    void count_down();
    void expire();
    double content_height() const;
    void aim_height(double content);
    void lay_out(double content);
    void finish_fading();
    void show_or_hide();
    void draw_corners(int corner, double w, double h, int color, double alpha) const;
};

// Queues a caption for `time` frames; false (nothing stored) without the overlay.
bool CC_Add(const std::string& text, double time = 60);
