/*
 * Picks a file reader from the first four bytes of a sound file, and drains a source into memory.
 * The file name's extension plays no part in the choice.
 */
#include "engine/audio/pcm_source.h"

#include <array>
#include <fstream>

#include "engine/audio/ogg_file.h"
#include "engine/audio/wav_file.h"

namespace engine::audio {
namespace {

// A short file gives fewer characters, and an empty or unopenable one gives none, which
// open_sound_file reports as unreadable.
std::string first_bytes(const std::string& path) {
    std::array<char, 4> magic{};
    std::ifstream in(path, std::ios::binary);
    in.read(magic.data(), magic.size());
    return std::string(magic.data(), static_cast<std::size_t>(in.gcount()));
}

}  // namespace

std::unique_ptr<PcmSource> open_sound_file(const std::string& path, std::string& error) {
    std::string magic = first_bytes(path);
    if (magic == "RIFF") return WavFile::open(path, error);
    if (magic == "OggS") return OggFile::open(path, error);
    error = magic.empty() ? "cannot read " + path : path + " is neither WAV nor OGG";
    return nullptr;
}

Pcm read_all(PcmSource& source) {
    constexpr std::size_t kChunkFrames = 16384;
    Pcm pcm{source.sample_rate(), source.channels(), {}};
    if (pcm.channels <= 0) return pcm;
    const std::size_t chunk = kChunkFrames * pcm.channels;
    std::size_t used = 0;
    while (true) {
        // Grows by a chunk before each read, since length() may be 0 or wrong, and the excess is
        // trimmed after the last.
        pcm.samples.resize(used + chunk);
        std::size_t frames = source.read(std::span(pcm.samples).subspan(used));
        if (frames == 0) break;
        used += frames * pcm.channels;
    }
    pcm.samples.resize(used);
    pcm.samples.shrink_to_fit();
    return pcm;
}

}  // namespace engine::audio
