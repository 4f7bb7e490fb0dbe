/*
 * Converts float samples to 16-bit PCM, hands them to the engine's WAV or Ogg encoder and turns a
 * failed encoding into a SourceError.
 */
#include "audio_files.h"

#include <cmath>
#include <string>

#include "engine/audio/sound_writer.h"
#include "source_error.h"

namespace assetgen {
namespace {

// Loud passages round off instead of wrapping around.
std::vector<std::int16_t> to_pcm(const Samples& s) {
    // tanh bends values into -1 to 1, so the scaled result fits 16 bits: 1.0 becomes 24955 and not
    // full scale.
    std::vector<std::int16_t> pcm;
    pcm.reserve(s.data.size());
    for (float x : s.data)
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::tanh(x) * 32767)));
    return pcm;
}

// Taking error by reference matters: the text is read after the encoder has filled it, in whatever
// order the arguments are evaluated.
Bytes checked(std::optional<Bytes> bytes, const std::string& error) {
    if (!bytes) throw SourceError("cannot encode the sound: " + error);
    return std::move(*bytes);
}

}  // namespace

Bytes encode_wav(const Samples& s) {
    std::string error;
    return checked(engine::audio::encode_wav(to_pcm(s), kSampleRate, s.channels, error), error);
}

Bytes encode_ogg(const Samples& s) {
    std::string error;
    return checked(engine::audio::encode_ogg(to_pcm(s), kSampleRate, s.channels, 0.4f, error),
                   error);
}

}  // namespace assetgen
