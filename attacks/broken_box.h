#pragma once
// A shard of the broken box (one frame of four): thrown by its creator with a speed and a spin,
// it falls under gravity and is gone once it has left the room. It hurts nothing.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class btbg_board_piece : public engine::Instance {
    WYRD_OBJECT(btbg_board_piece, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
};

// The box breaking apart at (x, y): four shards flung out, each spinning as it goes.
void BrokenBox_Shatter(double x, double y);
