/*
 * Synthesises single notes and adds them into a sample buffer. For each sample, render_note asks
 * frequency_at for the pitch, advances a running phase by it, takes a value from the oscillator or
 * the noise register, and scales that by the envelope, volume and pan. The remaining functions
 * turn text into note frequencies, waves and voice settings. read_voice_options also enforces the
 * ranges the rendering divides by and relies on, so voices built from text should pass through it
 * first.
 */
#include "synth.h"

#include <cmath>
#include <numbers>

#include "source_error.h"
#include "text.h"

namespace assetgen {
namespace {

// Level from 0 to 1 at t seconds into the note. With attack 0.1, decay 0.2 and sustain 0.5, t =
// 0.2 lies halfway through the decay and gives 1 - 0.5 * 0.5 = 0.75.
double envelope(const Voice& v, double hold, double t) {
    auto level_while_held = [&](double u) {
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) return 1 - (1 - v.sustain) * (u / v.decay);
        return v.sustain;
    };
    if (t < hold) return level_while_held(t);
    double released = t - hold;
    if (released >= v.release) return 0;
    // The release fades from the level reached at hold, not from sustain, so a note let go during
    // its attack or decay does not jump.
    return level_while_held(hold) * (1 - released / v.release);
}

// The 15-bit shift register of old sound chips: noise with a pitch, and the same every build.
class NoiseRegister {
public:
    // Setting the lowest bit keeps the register from starting at zero, a state it could never
    // leave.
    explicit NoiseRegister(unsigned seed) : bits_((seed & 0x7fff) | 1) {}
    double next() {
        // The XOR of the two lowest bits re-enters at bit 14 after the shift. From 1 the register
        // becomes 16384, whose low bit is 0, so next() returns -1.
        unsigned feedback = (bits_ ^ (bits_ >> 1)) & 1;
        bits_ = (bits_ >> 1) | (feedback << 14);
        return (bits_ & 1) ? 1.0 : -1.0;
    }

private:
    unsigned bits_;
};

// Expects phase from 0 up to but not including 1. The triangle rises from -1 to 1 at phase 0.5 and
// falls back.
double oscillator(Wave wave, double phase, double duty) {
    switch (wave) {
        case Wave::Square: return phase < duty ? 1.0 : -1.0;
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
        case Wave::Noise: return 0;  // clocked separately
    }
    return 0;
}

double frequency_at(const Voice& v, const Note& n, double t) {
    double base = n.frequency;
    if (!n.arpeggio.empty()) {
        auto step = static_cast<size_t>(t / n.arpeggio_step);
        // With a step of 0.06, t = 0.13 picks index 2. Past the end the last note keeps sounding,
        // which covers a longer hold and the release.
        base = n.arpeggio[std::min(step, n.arpeggio.size() - 1)];
    }
    double semitones = 0;
    if (v.slide != 0) {
        // Without a slide_time the slide takes the whole hold. The cap at 1 keeps the final pitch
        // through the release.
        double span = v.slide_time > 0 ? v.slide_time : n.hold;
        semitones += v.slide * std::min(1.0, t / span);
    }
    if (v.vibrato_depth != 0)
        semitones += v.vibrato_depth * std::sin(2 * std::numbers::pi * v.vibrato_rate * t);
    // Slide and vibrato add up in semitones, and 12 of them double the frequency.
    return base * std::pow(2.0, semitones / 12);
}

double note_length_seconds(const Voice& voice, const Note& note) {
    return note.hold + voice.release;
}

}  // namespace

// Mixes one note into out. Without wrap the buffer is lengthened to fit; with wrap its length is
// kept and whatever runs past the end is added at the beginning, as a loop needs.
void render_note(const Voice& v, const Note& n, unsigned seed, Samples& out, bool wrap) {
    auto first = static_cast<size_t>(std::llround(n.start * kSampleRate));
    auto count = static_cast<size_t>(std::ceil(note_length_seconds(v, n) * kSampleRate));
    size_t needed = (first + count) * static_cast<size_t>(out.channels);
    if (!wrap && out.data.size() < needed) out.data.resize(needed, 0.0f);
    size_t frames = out.frames();
    // An empty buffer would make the modulo below divide by zero.
    if (frames == 0) return;
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The factor sqrt2 gives both channels
    // a gain of 1 at the centre, where cosine and sine are equal. Mono ignores pan.
    double angle = (v.pan + 1) * std::numbers::pi / 4;
    double gains[2] = {out.channels == 2 ? std::cos(angle) * std::numbers::sqrt2 : 1.0,
                       std::sin(angle) * std::numbers::sqrt2};
    NoiseRegister noise(seed);
    double phase = 0, noise_value = noise.next();
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hz = frequency_at(v, n, t);
        // Summing phase step by step keeps the wave continuous while the pitch changes; computing
        // it from t * hz would make it jump.
        phase += hz / kSampleRate;
        double sample = 0;
        if (v.wave == Wave::Noise) {
            // The register is clocked once per full cycle, so hz sets how long each noise value
            // lasts: at a quarter of the sample rate, four samples. Above the sample rate, it may
            // step several times per sample.
            for (; phase >= 1; phase -= 1) noise_value = noise.next();
            sample = noise_value;
        } else {
            phase -= std::floor(phase);
            sample = oscillator(v.wave, phase, v.duty);
        }
        sample *= envelope(v, n.hold, t) * v.volume;
        // Without wrap the buffer already reaches the note's end, so the modulo changes nothing.
        size_t at = (first + i) % frames;
        for (int c = 0; c < out.channels; ++c)
            out.data[at * out.channels + c] += static_cast<float>(sample * gains[c]);
    }
}

// Reads a letter A to G, an optional # or b, and an octave from 0 to 9. hz is left alone on
// failure.
bool note_frequency(const std::string& name, double& hz) {
    static const int semitone_of[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semitone = semitone_of[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    if (!parse_int(name.substr(i), octave) || octave < 0 || octave > 9) return false;
    // A4 gives 5 * 12 + 9 = 69, the 440 Hz reference. The octave starts at C, so Cb4 is 59, the
    // same as B3.
    int midi = (octave + 1) * 12 + semitone;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

bool wave_from_name(const std::string& name, Wave& out) {
    static const std::pair<const char*, Wave> names[] = {{"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"sine", Wave::Sine},
                                                         {"noise", Wave::Noise}};
    for (auto [n, w] : names)
        if (name == n) return out = w, true;
    return false;
}

// Current values serve as the fallbacks, so options not given keep what the caller set, such as a
// slide derived from freq=A>B; an explicit slide= replaces it.
void read_voice_options(const Options& o, Voice& v) {
    v.duty = o.real("duty", v.duty);
    v.attack = o.real("attack", v.attack);
    v.decay = o.real("decay", v.decay);
    v.sustain = o.real("sustain", v.sustain);
    v.release = o.real("release", v.release);
    v.volume = o.real("vol", v.volume);
    v.slide = o.real("slide", v.slide);
    v.slide_time = o.real("slide_time", v.slide_time);
    v.pan = o.real("pan", v.pan);
    if (o.has("vib")) {
        std::string vib = o.text("vib", "");
        auto comma = vib.find(',');
        if (comma == std::string::npos || !parse_double(vib.substr(0, comma), v.vibrato_rate) ||
            !parse_double(vib.substr(comma + 1), v.vibrato_depth))
            throw SourceError("vib=" + vib + " should be rate,depth (Hz, semitones)");
    }
    // Duty excludes both ends because a square wave would then never change sign, while sustain
    // may be exactly 0 or 1.
    if (v.attack < 0 || v.decay < 0 || v.release < 0 || v.sustain < 0 || v.sustain > 1 ||
        v.duty <= 0 || v.duty >= 1 || v.pan < -1 || v.pan > 1)
        throw SourceError(
            "envelope times must be 0 or more, sustain and duty between 0 and 1, pan -1 to 1");
    // A zero-length ramp would divide by zero; one sample is as sharp as it gets.
    v.attack = std::max(v.attack, 1.0 / kSampleRate);
    v.decay = std::max(v.decay, 1.0 / kSampleRate);
    v.release = std::max(v.release, 1.0 / kSampleRate);
}

}  // namespace assetgen
