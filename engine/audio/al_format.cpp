/*
 * Maps a channel count to an OpenAL format; the 5.1 value belongs to an extension, so it is looked
 * up at run time.
 */
#include "engine/audio/al_format.h"

namespace engine::audio {

ALenum al_format(int channels) {
    switch (channels) {
        case 1: return AL_FORMAT_MONO16;
        case 2: return AL_FORMAT_STEREO16;
        case 6:
            return alIsExtensionPresent("AL_EXT_MCFORMATS") ? alGetEnumValue("AL_FORMAT_51CHN16")
                                                            : 0;
        default: return 0;
    }
}

}  // namespace engine::audio
