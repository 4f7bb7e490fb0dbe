#pragma once
// The hard variant of the king, alone in the demonstration fight. He needs more
// room than the usual screen: his intro grows the window, border, camera and
// game surface from 640×480 to 880×660, and when the fight is over he puts them
// back as he found them. At the intro's end he starts his music visualiser and
// hands the fight to the menu; after one command comes the demo turn.

#include <array>
#include <string>

#include "battle/battle_enemy.h"

inline constexpr double HGB_WINDOW_W = 880, HGB_WINDOW_H = 660;
inline constexpr double HGB_GROWTH_FRAMES = 100;
inline constexpr double HGB_INTRO_END = 622;

class enemy_HG_Borvak : public battle_enemy {
    WYRD_OBJECT(enemy_HG_Borvak, battle_enemy)
public:
    double state = -3;  // pose: nothing is drawn until the walls fall
    WYRD_FIELD(state);
    double tl0 = 0, tl1 = -1;  // tl1: frames since creation, 0 in the first step
    WYRD_FIELD(tl0);
    WYRD_FIELD(tl1);
    double xs = 320, ys = 210;
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    double fight = 0;  // 1 after FIGHT
    WYRD_FIELD(fight);
    std::array<double, 4> button_x{}, button_y{};  // where the command buttons rest after the intro
    WYRD_FIELD(button_x);
    WYRD_FIELD(button_y);

    void on_create() override;
    void on_user(int event) override;
    void on_step() override;
    void on_draw() override {}
    void on_cleanup() override;

private:
    void init_in_slot();
    void answer_command();
    void create_turn();
    void grow_window(double f);
    void finish_growth();
    void end_intro();
    void jitter_buttons();
    void restore_screen();

    // The screen as it was before the fight.
    std::string caption_before_;
    double window_w_before_ = 640, window_h_before_ = 480;
    double camera_w_before_ = 640, camera_h_before_ = 480;
    double border_w_before_ = 640, border_h_before_ = 480;
    int surface_w_before_ = 640, surface_h_before_ = 480;
};
