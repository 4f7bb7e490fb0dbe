#pragma once
// The shopkeeper in the practice fight: no HP, no mercy, no flight. He heals the player every
// frame, dodges every FIGHT that lands, and answers every command with the next of his five
// lessons, turn_wdr_0 to turn_wdr_4; F3 shows or hides the debug overlay.

#include <string>

#include "battle/battle_enemy.h"

inline constexpr double WENDRAKE_HEAL_PER_FRAME = 2;
inline constexpr double WENDRAKE_DODGE = 100, WENDRAKE_DODGE_FRAMES = 30, WENDRAKE_DODGE_HOLD = 60;
inline constexpr int WENDRAKE_ACTIONS = 4;
inline constexpr double WENDRAKE_ACT_CHECK = 0, WENDRAKE_ACT_URGE = 1;

class enemy_wendrake : public battle_enemy {
    WYRD_OBJECT(enemy_wendrake, battle_enemy)
public:
    double moving = 1;  // he bobs; the time stop holds him still
    WYRD_FIELD(moving);
    double siner = 0;
    WYRD_FIELD(siner);
    double xss = 320, ys = 0;  // his drawing's place; the dodge moves xss
    WYRD_FIELD(xss);
    WYRD_FIELD(ys);
    double legs = 0, body = 0, head = 0;  // part frames; wface sets head
    WYRD_FIELD(legs);
    WYRD_FIELD(body);
    WYRD_FIELD(head);
    std::string dialog;  // his reply to the last command
    WYRD_FIELD(dialog);
    double run = 0;
    WYRD_FIELD(run);

    void on_create() override;
    void on_user(int event) override;
    void on_step() override;
    void on_draw() override;
    void set_time_running(bool running) override { moving = running ? 1 : 0; }

private:
    void init_in_slot();
    void answer_fight_display();
    void answer_command();
    void create_turn();
};
