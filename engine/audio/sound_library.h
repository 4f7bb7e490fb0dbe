#pragma once
// The sound assets as the mixer sees them: what each file holds, read once, and
// where a voice's samples come from. Music streams from its file; every other
// sound is decoded on its first play and kept, so effects cost no disk reads.
// A file that cannot be read is reported once and then refused quietly.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/pcm_source.h"

namespace engine::audio {

struct SoundInfo {
    int sample_rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    double seconds() const { return sample_rate ? static_cast<double>(frames) / sample_rate : 0; }
};

class SoundLibrary {
public:
    // Null when the asset is missing or its file cannot be played.
    const SoundInfo* info(int sound);
    // Null under the same conditions as info.
    std::unique_ptr<PcmSource> open(int sound);

private:
    struct Entry {
        std::string path;
        bool music = false;
        bool failed = false;
        SoundInfo info;
        std::shared_ptr<const Pcm> clip;
    };
    // The entry of the asset as it is now, read again when the asset table changed its file.
    Entry* entry(int sound);
    bool probe(int sound, Entry& e);

    std::unordered_map<int, Entry> entries_;
};

}  // namespace engine::audio
