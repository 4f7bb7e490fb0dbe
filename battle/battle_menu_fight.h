#pragma once
// The FIGHT objects: the base the battle creates when the aim menu opens and
// tells of the slash (user event 0), the damage (1) and the end of the command
// (2); the knife, whose cursor sweeps across a target board in the box until
// the player stops it; and the knife's slash on the enemy.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int BATTLE_MENU_FIGHT_EVENT_ANIM = 0;
constexpr int BATTLE_MENU_FIGHT_EVENT_DAMAGE = 1;
constexpr int BATTLE_MENU_FIGHT_EVENT_END = 2;

class battle_menu_fight : public engine::Instance {
    WYRD_OBJECT(battle_menu_fight, engine::Instance)
public:
    void on_create() override;
    void on_draw() override;
};

class battle_menu_fight_knife : public battle_menu_fight {
    WYRD_OBJECT(battle_menu_fight_knife, battle_menu_fight)
public:
    double _dir = 0;  // 180 sweeps from right to left, 0 from left to right
    WYRD_FIELD(_dir);
    double _input_acceptable = 1;
    WYRD_FIELD(_input_acceptable);
    double _aim_x = 0;
    WYRD_FIELD(_aim_x);
    double _aim_image = 0;
    WYRD_FIELD(_aim_image);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int event) override;
    void on_draw() override;

private:
    bool ran_out() const;
    void hit();
};

class battle_menu_fight_anim_knife : public engine::Instance {
    WYRD_OBJECT(battle_menu_fight_anim_knife, engine::Instance)
public:
    void on_create() override;
    void on_animation_end() override;
};

// The knife's damage: (ATK − DEF + roll), doubled and a little more within 12 px of the
// centre, falling off towards the board's edge beyond; at least 1.
double knife_damage(double atk, double def, double roll, double distance, double half_width);
