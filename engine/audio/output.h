#pragma once
// Where sound goes for the run. The platform starts it once; until then, and
// after stop, sound runs silently on the frame clock, as with AudioMode::Null.

#include "engine/platform/platform.h"

namespace engine::audio {

// Starting again ends every voice and queue of the previous output. When the device or
// loopback cannot be had, says why on the error stream, runs silently and returns false.
bool start(AudioMode mode);
void stop();
AudioMode current_mode();

}  // namespace engine::audio
