#pragma once
// Samples into file bytes: 16-bit PCM WAV for sound effects, Ogg Vorbis for music.

#include "output_files.h"
#include "synth.h"

namespace assetgen {

Bytes encode_wav(const Samples& samples);
Bytes encode_ogg(const Samples& samples);

}  // namespace assetgen
