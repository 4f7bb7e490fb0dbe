#pragma once
// The one controller of the whole game: it builds every module at game start,
// runs the per-frame services, and frees the modules at game end.

#include "core/hook.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// Modules of the layers above that join the start-up and the shutdown, each at its place in the
// order: the battle's encounter table after the flags, the text's dialog queue after the music.
struct WorldModule {
    Hook<bool()> init, uninit;
};
inline constinit WorldModule World_EncounterTable, World_DialogQueue;
// The text's closed captions, made after the camera, the fader and the border.
inline constinit Hook<void()> World_CreateCaptions;
// Whether the battle uses the mouse (the yellow soul aims with it), so the pointer shows.
inline constinit Hook<bool()> World_BattleUsesMouse;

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
