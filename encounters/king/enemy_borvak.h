#pragma once
// The king, Borvak: the enemy of the king fight. He has no HP and is never
// spared; he picks the fight's numbered turns one by one, sets the battle up
// from the equipped shop upgrades, drains karma, heals on Q, dodges every
// FIGHT, breaks the MERCY button in a scene of his own, and draws himself in
// the pose (`state`, KING_POSE_*) that turns, bullets and text commands set.

#include <array>

#include "attacks/bullet_swipe.h"
#include "battle/battle_enemy.h"
#include "encounters/king/king_defs.h"

class enemy_Borvak : public battle_enemy, public SwipeWielder {
    WYRD_OBJECT(enemy_Borvak, battle_enemy)
public:
    static constexpr int kParts = 8;  // the normal pose's parts; the last is the head

    double bgm = 0;      // the fight's music, which the turns loop, pause and resume
    double bgm_var = 0;  // 1 while the music selector is equipped
    WYRD_FIELD(bgm);
    WYRD_FIELD(bgm_var);
    double state = KING_POSE_READY;
    WYRD_FIELD(state);
    double head = 1;
    WYRD_FIELD(head);
    double xs = 320, ys = 220, xsm = 320;  // anchors of the body and of the mirror image
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    WYRD_FIELD(xsm);
    double miryes = 0;
    WYRD_FIELD(miryes);
    double alpha1 = 1, alpha2 = 1;
    WYRD_FIELD(alpha1);
    WYRD_FIELD(alpha2);
    double shd_enable = 0;
    WYRD_FIELD(shd_enable);
    double moving = 0;
    WYRD_FIELD(moving);
    double swipe = 0;
    WYRD_FIELD(swipe);
    double angle_spear = -30;
    WYRD_FIELD(angle_spear);
    double single = 0;
    WYRD_FIELD(single);
    double dodge = 0;
    WYRD_FIELD(dodge);
    double fight = 0;
    WYRD_FIELD(fight);
    double desm = 0;
    WYRD_FIELD(desm);
    double isheal = 0, healtime = 5;
    WYRD_FIELD(isheal);
    WYRD_FIELD(healtime);
    std::array<double, kParts> partx{-48, 120, 54, 50, 168, 16, 0, 68};
    std::array<double, kParts> party{62, 229, 156, 130, 70, 70, 28, 0};
    std::array<double, kParts> part{};  // sprite numbers, set at creation
    WYRD_FIELD(partx);
    WYRD_FIELD(party);
    WYRD_FIELD(part);
    double fakeanim = 0, siner = 0, angle = 0;
    WYRD_FIELD(fakeanim);
    WYRD_FIELD(siner);
    WYRD_FIELD(angle);
    double t = 0, shadow = 0;
    WYRD_FIELD(t);
    WYRD_FIELD(shadow);
    double _shdtime = 0;
    WYRD_FIELD(_shdtime);

    void on_create() override;
    void on_user(int event) override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_step() override;
    void on_draw() override;
    void on_draw_gui() override;

    // His trident's swipes swing him.
    double swipe_mirror() const override { return miryes; }
    double swipe_pose() const override { return state; }
    void set_swipe_pose(double pose) override { state = pose; }
    void set_swipe_frame(double frame) override { swipe = frame; }

private:
    void init_in_slot();
    void answer_fight_display();
    void skip_broken_mercy();
    void answer_command();
    void create_turn();
    void drain_karma();
    void heal();
    void leave_after_images();

    void draw_labels() const;
    void draw_pose(double anchor, double alpha, bool mirror);
    void draw_normal(double anchor, double alpha, bool mirror);
    void drift();
    void draw_spear_in_arms(double anchor, double spear_angle, double alpha) const;
    void run_brandish_timer();

    // The MERCY-break scene, one step a timer.
    void begin_return();
    void brandish();
    void throw_spear();
    void break_mercy_button();
    void come_back();
};
