#pragma once
// The one controller of the whole game: it builds every module at game start,
// runs the per-frame services, and frees the modules at game end.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class world : public engine::Instance {
    WYRD_OBJECT(world, engine::Instance)
public:
    double _time = 0;  // frames towards the next tick of the play-time clock
    WYRD_FIELD(_time);
    double _frame_skip = 0;  // frames skipped since the last drawn one
    WYRD_FIELD(_frame_skip);

    void on_create() override;
    void on_game_start() override;
    void on_step() override;
    void on_room_start() override;
    void on_game_end() override;
    void on_draw() override {}
};
