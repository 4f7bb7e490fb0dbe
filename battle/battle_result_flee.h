#pragma once
// A successful flight: the heart runs off to the left, and once it is out of the
// room the screen and the battle music fade and the flight text goes, which lets
// the battle's result state end the battle.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_result_flee : public engine::Instance {
    WYRD_OBJECT(battle_result_flee, engine::Instance)
public:
    double _ended = 0;  // 1 once the heart has left the room
    WYRD_FIELD(_ended);

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_alarm(int n) override;
};
