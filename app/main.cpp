// wyrdfold: the game, in a window, at its own speed (60 steps a second unless it changes it).
#include <cstdio>

#include "engine/platform/frame_clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"

int main() {
    engine::PlatformOptions options;
    options.video = engine::VideoMode::Window;
    options.audio = engine::AudioMode::Device;
    engine::Platform platform(options);
    if (!platform.video_ok()) {
        engine::window::show_message("The game's window could not be opened:\n" +
                                     platform.video_error());
        return 1;
    }
    if (!platform.assets_ok()) {
        engine::window::show_message("The game's assets could not be read:\n" +
                                     platform.asset_error());
        return 1;
    }
    engine::Runtime runtime({});
    runtime.start();
    engine::FrameClock clock(runtime.room_speed());
    while (!runtime.ended() && platform.pump_events()) {
        clock.set_rate(runtime.room_speed());  // the game may change its own speed
        int due = clock.steps_due();
        runtime.set_measured_fps(clock.measured_rate());
        for (int i = 0; i < due && !runtime.ended(); ++i) runtime.step();
        if (due == 0) clock.wait_for_next();
    }
    return 0;
}
