#pragma once
// Sound effects described as text under assets/sounds/: a "sound NAME" line,
// then one "tone WAVE option=value ..." line per layer, all layers mixed:
//
//   sound hurt
//   tone square freq=330>110 time=0.15 duty=0.5 decay=0.15 sustain=0 vol=0.5
//   tone noise freq=6000 time=0.05 delay=0.02 vol=0.2
//
// freq=A>B slides from A to B Hz over the tone; notes=C5,E5,G5 with step=SECONDS
// plays an arpeggio instead; time is the held time, delay the start. The other
// options are the voice options of synth.h (duty, attack, decay, sustain,
// release, vol, vib=rate,depth).

#include <map>
#include <string>
#include <vector>

#include "synth.h"

namespace assetgen {

struct Tone {
    Voice voice;
    Note note;
};

using SoundEffect = std::vector<Tone>;

class SoundLibrary {
public:
    explicit SoundLibrary(std::string dir) : dir_(std::move(dir)) {}
    // "file#sound", mixed to mono samples.
    Samples render(const std::string& reference);

private:
    const std::map<std::string, SoundEffect>& file(const std::string& stem);
    std::string dir_;
    std::map<std::string, std::map<std::string, SoundEffect>> files_;
};

}  // namespace assetgen
