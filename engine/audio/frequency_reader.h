#pragma once
// Reads an OGG Vorbis file a tick at a time for a music visualiser: the next
// samples as 16-bit PCM to play, and the spectrum of those same samples.
//
// Spectrum scale: value k is the amplitude of the frequency k × sample rate / n in the
// samples of the tick (the channels averaged, under a Hann window), where a full-scale
// sine reads kZeroDbMagnitude; so −20 · log10(v / kZeroDbMagnitude) is its level below full
// scale in decibels, and half the amplitude reads half the value (about 6 dB down).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

class OggFile;

class SpectrumReader {
public:
    static constexpr double kZeroDbMagnitude = 3'000'000;
    // Tick results below zero.
    static constexpr std::int64_t kEnded = -1;       // nothing left; nothing was written
    static constexpr std::int64_t kBadRequest = -2;  // n below 1, or spans too short for it

    // Null with the reason in error when the file is not OGG Vorbis.
    static std::unique_ptr<SpectrumReader> open(const std::string& path, std::string& error);
    ~SpectrumReader();
    SpectrumReader(const SpectrumReader&) = delete;
    SpectrumReader& operator=(const SpectrumReader&) = delete;

    int sample_rate() const;
    int channels() const;
    std::int64_t total_samples() const;  // per channel; 0 when the file does not say

    // Writes the next n samples per channel, interleaved, into the first n × channels() of pcm
    // (silence past the end of the stream) and n / 2 (rounded down) spectrum values into
    // spectrum, and returns the sample position reached. Nothing is ever written past
    // n × channels() or n / 2. A damaged or cut-off file ends the stream where it breaks.
    std::int64_t tick(std::span<std::int16_t> pcm, std::span<float> spectrum, int n);

private:
    struct Fft;
    explicit SpectrumReader(std::unique_ptr<OggFile> file);
    void transform(std::span<const std::int16_t> pcm, std::span<float> spectrum, int n);

    std::unique_ptr<OggFile> file_;
    std::unique_ptr<Fft> fft_;
};

}  // namespace engine::audio
