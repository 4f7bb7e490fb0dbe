#pragma once
// OpenAL's names for the sample layouts the engine plays.

#include <AL/al.h>

namespace engine::audio {

// 16-bit mono, stereo or 5.1; 0 for any other channel count, or 5.1 where OpenAL lacks it.
ALenum al_format(int channels);

}  // namespace engine::audio
