#pragma once
// A small chip synthesiser: one oscillator per note (square with a duty cycle,
// triangle, saw, sine or clocked noise), an ADSR envelope, a pitch slide,
// vibrato and arpeggios. The sound effects and the music tracker share it.

#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Voice {
    Wave wave = Wave::Square;
    double duty = 0.5;  // squares only: the high part of each period
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds, sustain a level
    double volume = 0.3;
    double vibrato_rate = 0, vibrato_depth = 0;  // Hz and semitones
    double slide = 0;  // semitones gained over slide_time (or the held time)
    double slide_time = 0;
    double pan = 0;  // -1 left to 1 right
};

struct Note {
    double start = 0;   // seconds
    double hold = 0.1;  // seconds before the release begins
    double frequency = 440;
    std::vector<double> arpeggio;  // frequencies cycled every arpeggio_step seconds, when not empty
    double arpeggio_step = 0.05;
};

// Mono or stereo samples at kSampleRate; a stereo buffer interleaves left and right.
struct Samples {
    int channels = 1;
    std::vector<float> data;
    size_t frames() const { return data.size() / static_cast<size_t>(channels); }
};

// Mixes the note into out, which grows to fit unless wrap is set; then what runs past
// the end comes round to the start, so a loop joins without a gap.
void render_note(const Voice& voice, const Note& note, unsigned seed, Samples& out, bool wrap);

// "A4", "C#5", "Eb3": false for anything else.
bool note_frequency(const std::string& name, double& hz);

// Reads the voice options a sound or an instrument line shares (wave excepted); throws on bad
// values.
void read_voice_options(const Options& options, Voice& voice);
bool wave_from_name(const std::string& name, Wave& out);

}  // namespace assetgen
