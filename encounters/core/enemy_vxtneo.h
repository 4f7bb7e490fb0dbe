#pragma once
// The CORE: a hot machine the player walks through while chasing the robot star. It
// has no attacks and cannot be beaten, spared or fled from; the player presses on with
// "Move forward", the narration follows the distance covered and the dawdling, the
// star phones in three times, and a thermometer shows the heat. Only a restart (F2)
// leaves it, and the screen says so.

#include "battle/battle_enemy.h"

inline constexpr double CORE_TEM_START = 10, CORE_TEM_MIN = 5, CORE_TEM_MAX = 100;
inline constexpr double CORE_ATK = 30;
inline constexpr int CORE_ACTION_CHECK = 0, CORE_ACTION_MOVE = 1, CORE_ACTION_HEAL = 2;
inline constexpr int CORE_LAST_TURN = 11;  // turn objects stand for 0 to 11

class enemy_VXTNEO : public battle_enemy {
    WYRD_OBJECT(enemy_VXTNEO, battle_enemy)
public:
    double tem = CORE_TEM_START;  // the temperature the thermometer shows
    WYRD_FIELD(tem);
    double dia = 0;  // commands since the last "Move forward"
    WYRD_FIELD(dia);
    double tl1 = 0, dir = 0;
    WYRD_FIELD(tl1);
    WYRD_FIELD(dir);
    double dis = 1072;  // the distance still to go; falls while the player walks
    WYRD_FIELD(dis);

    void on_create() override;
    void on_user(int event) override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_room_end() override;

private:
    void init_in_slot();
    void answer_command();
    void move_forward();
    void phone_in();
    void set_narration();
    void cool_down();
    void draw_walls() const;
    void draw_exit_hint() const;

    double atk_before_ = 0;  // the player's ATK before the CORE set its own
};

// The CORE of the fight, or nothing; its thermometer and its bullet last only as long as it.
enemy_VXTNEO* the_core();
