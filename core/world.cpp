#include "core/world.h"

#include <cstdint>

#include "core/anim.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/demo.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/lang.h"
#include "core/touch_controls.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(world, 1050);

namespace {

namespace in = engine::input;

void bind_keys() {
    const struct {
        int input, key;
    } bindings[] = {{INPUT_CONFIRM, in::kEnter}, {INPUT_CONFIRM, 'Z'},
                    {INPUT_CANCEL, in::kShift},  {INPUT_CANCEL, 'X'},
                    {INPUT_MENU, in::kCtrl},     {INPUT_MENU, 'C'},
                    {INPUT_UP, in::kUp},         {INPUT_DOWN, in::kDown},
                    {INPUT_LEFT, in::kLeft},     {INPUT_RIGHT, in::kRight}};
    for (const auto& b : bindings) Input_Bind(b.input, INPUT_BIND_KEYBOARD, 0, b.key);
}

// The system's pointer shows only where the mouse does something: over the shop and the
// touch controls (the `mouse` pointer object they feel for) and while the yellow soul aims.
bool mouse_in_use() {
    return engine::rt().count(mouse::type_number()) > 0 || World_BattleUsesMouse();
}

// The GPU is readied for every kind of draw while the logo and the title show, so that no frame
// of the game waits for a texture upload or a shader build. It begins once the logo's first frame
// is out: its second context and its uploads hold up the frames drawn meanwhile, and the first
// of them is the launch itself. The run's first frames upload what they draw on their own.
constexpr std::uint64_t kWarmUpFrame = 3;

}  // namespace

void world::on_create() {
    persistent = true;
    _time = 0;
    _frame_skip = 0;
}

void world::on_game_start() {
    Anim_Init();
    Console_Init();
    Console_SetStatusNumber(3);
    Console_SetStatusRatio(0, 0.18181818181818182);
    Console_SetStatusRatio(1, 0.7272727272727273);
    Console_SetStatusRatio(2, 1);
    Input_Init();
    bind_keys();
    Lang_Init();
    Lang_LoadList();
    Lang_LoadString(0);
    Lang_LoadSprite(0);  // before the fonts: a sprite font names a loaded sprite
    Lang_LoadFont(0);
    Flag_Init();
    World_EncounterTable.init();
    BGM_Init();
    World_DialogQueue.init();
    Demo_Init();
    engine::rt().create_at_depth<camera>(0, 0, 0);
    engine::rt().create_at_depth<fader>(0, 0, 0);
    engine::rt().create_at_depth<border>(0, 0, 0);
    World_CreateCaptions();
    engine::gfx::application_surface_draw_enable(false);
    for (const char* line : {"wyrdfold", "A game of bones, a king and a small brave heart.",
                             "Made with our own engine and our own art.", "Thank you for playing.",
                             "Engine Version: v0.6.0", "Game Version: v0.0.2"})
        Console_OutputLine(line);
    global().kr = 0;
    engine::rt().goto_next_room();
}

void world::on_step() {
    Anim_Step();
    BGM_Step();
    if (_time >= 60) {
        Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_TIME,
                 Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_TIME, 0).number() + 1);
        _time = 0;
    } else {
        _time += 1;
    }
    double skip = Game_GetFrameSkip();
    if (skip > 0) {
        bool draw = _frame_skip >= skip;
        _frame_skip = draw ? 0 : _frame_skip + 1;
        engine::rt().set_draw_enabled(draw);
    } else {
        engine::rt().set_draw_enabled(true);
    }
    if (in::key_pressed(in::kF2)) engine::rt().restart_game();
    if (in::key_pressed(in::kBackquote)) Console_SetVisible(!Console_IsVisible());
    const engine::RoomDef* room = engine::rt().room_def();
    Console_SetStatusText(0, "FPS: " + engine::format_number(engine::rt().fps()));
    Console_SetStatusText(
        1, "Room: " + std::to_string(engine::rt().room()) + " (" + (room ? room->name : "") + ")");
    Console_SetStatusText(2, "InstC: " + std::to_string(engine::rt().live_count()));
    Console_Step();
    if (in::key_pressed(in::kF4) && !in::key_down(in::kAlt) && !in::key_down(in::kCtrl) &&
        !in::key_down(in::kShift))
        engine::window::set_fullscreen(!engine::window::fullscreen());
    engine::window::set_cursor_visible(mouse_in_use());
    if (engine::rt().frame() == kWarmUpFrame) engine::gfx::warm_up_gpu();
}

void world::on_room_start() {
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, engine::rt().room());
    engine::rt().set_room_persistent(engine::rt().room(), false);
}

void world::on_game_end() {
    Anim_Uninit();
    World_DialogQueue.uninit();
    Flag_Uninit();
    World_EncounterTable.uninit();
    Lang_Uninit();
    Input_Uninit();
    Console_Uninit();
    Demo_Uninit();
    engine::gfx::shader_reset();
    // The slots forget their voices with the run, so what still plays could never be
    // stopped, and the next run would start its music over it.
    engine::audio::stop_all();
}
