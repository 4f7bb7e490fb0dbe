#pragma once
// How the runtime drives sound once per frame.

#include <vector>

#include "engine/runtime/instance.h"

namespace engine::audio {

// Advances the mixer clock by one frame of the given length and gathers what finished.
void update_frame(double seconds);
// Play-queue buffers that finished since the last call, in the order they finished.
std::vector<AudioAsyncEvent> take_async_events();

}  // namespace engine::audio
