#pragma once
// The hard variant of the king, alone in the demonstration fight. He needs more
// room than the usual screen: his intro grows the window, border, camera, room and
// game surface from 640×480 to 880×660 while the old screen's edges fall away, and
// when the fight is over he puts them back as he found them. Out of a wall of fire
// he brandishes and throws his trident; at the intro's end he starts his music
// visualiser and hands the fight to the menu; after one command comes the demo turn.
//
// He is drawn from six body parts about his anchor (`xs`, `ys`) at scale 2: 0 head,
// 1 torso, 2 right arm, 3 left arm, 4 robe and 5 cape, the last two hanging from
// the floor so that his breathing stretches them.

#include <array>
#include <string>

#include "battle/battle_enemy.h"

inline constexpr double HGB_WINDOW_W = 880, HGB_WINDOW_H = 660;
inline constexpr double HGB_GROWTH_FRAMES = 100;
inline constexpr double HGB_DECLARATION = 120;
inline constexpr double HGB_INTRO_END = 622;
inline constexpr double HGB_SECOND_CLOCK = 322;  // tl1 counts from this frame
inline constexpr int HGB_PARTS = 6;

// Poses (`state`).
inline constexpr double HGB_POSE_NONE = -3, HGB_POSE_CLOAKED = -2, HGB_POSE_BRANDISH = -1,
                        HGB_POSE_STAND = 0;

class enemy_HG_Borvak : public battle_enemy {
    WYRD_OBJECT(enemy_HG_Borvak, battle_enemy)
public:
    double state = HGB_POSE_NONE;  // nothing is drawn until the walls fall
    WYRD_FIELD(state);
    double tl0 = 0;   // frames since creation, 0 in the first step
    double tl1 = -1;  // tl0 - 322 from frame 322 on
    WYRD_FIELD(tl0);
    WYRD_FIELD(tl1);
    double xs = 320, ys = 210;
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    std::array<double, HGB_PARTS> group_spr{}, group_x{}, group_y{}, group_scale_x{},
        group_scale_y{};
    WYRD_FIELD(group_spr);
    WYRD_FIELD(group_x);
    WYRD_FIELD(group_y);
    WYRD_FIELD(group_scale_x);
    WYRD_FIELD(group_scale_y);
    double kface = 1;  // his own face
    WYRD_FIELD(kface);
    double trident_y = -40;
    WYRD_FIELD(trident_y);
    std::array<double, 6> fireoffset{-50,  -60,  -78,
                                     -102, -108, -108};  // the fire's lift by its frame
    WYRD_FIELD(fireoffset);
    double fakeanim = -1;  // fire frame; none below 0
    WYRD_FIELD(fakeanim);
    double eyeindex = -1;  // flashing eyes frame; none below 0
    WYRD_FIELD(eyeindex);
    double shadow_index = 0;  // the summoned trident's frame; -2 once it is there
    WYRD_FIELD(shadow_index);
    double handindex = 0, pindex = 0;  // the right arm's and the cape's frames when he brandishes
    WYRD_FIELD(handindex);
    WYRD_FIELD(pindex);
    double siner = 0;  // breathing
    WYRD_FIELD(siner);
    double fight = 0;  // 1 after FIGHT
    WYRD_FIELD(fight);
    std::array<double, 4> button_x{}, button_y{};  // where the command buttons rest after the intro
    WYRD_FIELD(button_x);
    WYRD_FIELD(button_y);
    double thrown = -1;  // the thrown trident
    WYRD_FIELD(thrown);

    void on_create() override;
    void on_user(int event) override;
    void on_step() override;
    void on_draw() override;
    void on_cleanup() override;

    // The intro's moments, each on its frame.
    void grow_window();
    void finish_growth();
    void declare();
    void light_eye();
    void flare();
    void brandish();
    void throw_trident();
    void trace_trident();
    void slam();
    void end_intro();
    void jitter_buttons();

private:
    void init_in_slot();
    void answer_command();
    void create_turn();
    void restore_screen();
    void draw_part(int part, double frame, double lift = 0, double alpha = -1) const;
    void draw_fire(double lift) const;
    void draw_cloaked() const;
    void draw_brandish() const;
    void draw_standing();

    // The screen as it was before the fight.
    std::string caption_before_;
    double window_w_before_ = 640, window_h_before_ = 480;
    double camera_w_before_ = 640, camera_h_before_ = 480;
    double border_w_before_ = 640, border_h_before_ = 480;
    double fader_w_before_ = 640, fader_h_before_ = 480;
    int surface_w_before_ = 640, surface_h_before_ = 480;
};
