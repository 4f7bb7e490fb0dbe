/*
 * Caches one entry per sound number, holding its resolved path, its format and, for sounds that
 * are not music, the decoded samples. Both info and open go through entry, which probes a file on
 * first use and again when the asset's path or music flag changes. Probing keeps only the format;
 * decoding waits for the first open.
 */
#include "engine/audio/sound_library.h"

#include <iostream>

#include "engine/assets/assets.h"
#include "engine/audio/pcm_clip.h"

namespace engine::audio {
namespace {

bool playable_channels(int channels) {
    return channels == 1 || channels == 2 || channels == 6;
}

std::string resolve(const std::string& file) {
    if (file.empty() || file[0] == '/') return file;
    return Assets::get().dir() + "/" + file;
}

void report(int sound, const std::string& why) {
    std::cerr << "sound " << sound << ": " << why << "\n";
}

}  // namespace

SoundLibrary::Entry* SoundLibrary::entry(int sound) {
    const SoundAsset* asset = Assets::get().sound(sound);
    if (!asset) return nullptr;
    std::string path = resolve(asset->file);
    auto it = entries_.find(sound);
    if (it == entries_.end() || it->second.path != path || it->second.music != asset->music) {
        // Replacing the entry drops its clip, but voices still playing it hold their own share of
        // the samples.
        Entry e{path, asset->music, false, {}, nullptr};
        // A failure is kept in the entry, so the file is not opened again until its path or music
        // flag changes.
        e.failed = !probe(sound, e);
        it = entries_.insert_or_assign(sound, std::move(e)).first;
    }
    return it->second.failed ? nullptr : &it->second;
}

bool SoundLibrary::probe(int sound, Entry& e) {
    std::string error;
    std::unique_ptr<PcmSource> file = open_sound_file(e.path, error);
    if (!file) return report(sound, error), false;
    e.info = {file->sample_rate(), file->channels(), file->length()};
    if (!playable_channels(e.info.channels))
        return report(sound, e.path + ": " + std::to_string(e.info.channels) +
                                 " channels cannot be played"),
               false;
    return true;
}

const SoundInfo* SoundLibrary::info(int sound) {
    Entry* e = entry(sound);
    return e ? &e->info : nullptr;
}

std::unique_ptr<PcmSource> SoundLibrary::open(int sound) {
    Entry* e = entry(sound);
    if (!e) return nullptr;
    std::string error;
    if (e->music) {
        // Each call opens the file anew, so two voices on the same music keep separate positions.
        std::unique_ptr<PcmSource> file = open_sound_file(e->path, error);
        if (!file) report(sound, error);
        return file;
    }
    if (!e->clip) {
        std::unique_ptr<PcmSource> file = open_sound_file(e->path, error);
        if (!file) return report(sound, error), nullptr;
        e->clip = std::make_shared<const Pcm>(read_all(*file));
        // The decoded length is the true one, whatever the header claimed.
        e->info.frames = e->clip->frames();
    }
    return std::make_unique<PcmClip>(e->clip);
}

}  // namespace engine::audio
