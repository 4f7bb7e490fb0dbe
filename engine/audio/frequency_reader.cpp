/*
 * Pulls PCM from an OggFile one tick at a time and turns the same samples into a magnitude
 * spectrum. A tick reads first, fills any shortfall with silence, then averages the channels,
 * applies the window and runs the FFT. The FFT state is built on the first tick that gets samples
 * and reused until the length changes.
 */
#include "engine/audio/frequency_reader.h"

#include <kiss_fft.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/ogg_file.h"

namespace engine::audio {

// The transform of one length, with its window, kept while ticks keep that length.
struct SpectrumReader::Fft {
    explicit Fft(int n)
        : length(n), config(kiss_fft_alloc(n, 0, nullptr, nullptr)), in(n), out(n), window(n) {
        // For n = 4 the weights are 0, 0.5, 1, 0.5 and sum to 2. For n = 1 the only weight is 0,
        // so the sum is 0 and the scale must not divide by it.
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
            sum += window[i];
        }
        // A sine of amplitude A under the window peaks at A · sum / 2; full scale is 32,768.
        scale = sum > 0 ? static_cast<float>(kZeroDbMagnitude * 2 / (32768.0 * sum)) : 0;
    }
    ~Fft() { kiss_fft_free(config); }
    // The config is a raw pointer freed in the destructor, so a copy would free it twice.
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    int length;
    kiss_fft_cfg config;
    std::vector<kiss_fft_cpx> in, out;
    std::vector<float> window;
    float scale = 0;
};

SpectrumReader::SpectrumReader(std::unique_ptr<OggFile> file) : file_(std::move(file)) {}
SpectrumReader::~SpectrumReader() = default;

std::unique_ptr<SpectrumReader> SpectrumReader::open(const std::string& path, std::string& error) {
    std::unique_ptr<OggFile> file = OggFile::open(path, error);
    if (!file) return nullptr;
    return std::unique_ptr<SpectrumReader>(new SpectrumReader(std::move(file)));
}

int SpectrumReader::sample_rate() const {
    return file_->sample_rate();
}
int SpectrumReader::channels() const {
    return file_->channels();
}
std::int64_t SpectrumReader::total_samples() const {
    return file_->length();
}

std::int64_t SpectrumReader::tick(std::span<std::int16_t> pcm, std::span<float> spectrum, int n) {
    const std::size_t samples = static_cast<std::size_t>(n) * channels();
    const std::size_t values = static_cast<std::size_t>(n) / 2;
    if (n < 1 || pcm.size() < samples || spectrum.size() < values) return kBadRequest;
    std::span<std::int16_t> out = pcm.first(samples);
    std::size_t frames = file_->read(out);
    if (frames == 0) return kEnded;
    // With n = 1024 and 300 frames left, the last 724 frames are zeroed; the returned position
    // moves on by 300 and the next tick returns kEnded.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * channels()), out.end(),
              std::int16_t{0});
    transform(out, spectrum.first(values), n);
    return file_->position();
}

void SpectrumReader::transform(std::span<const std::int16_t> pcm, std::span<float> spectrum,
                               int n) {
    if (!fft_ || fft_->length != n) fft_ = std::make_unique<Fft>(n);
    Fft& f = *fft_;
    const int ch = channels();
    for (int i = 0; i < n; ++i) {
        float sum = 0;
        for (int c = 0; c < ch; ++c) sum += pcm[static_cast<std::size_t>(i) * ch + c];
        f.in[i] = {sum / ch * f.window[i], 0};
    }
    kiss_fft(f.config, f.in.data(), f.out.data());
    // The input is real, so the upper half of the output mirrors the lower and is not read.
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        spectrum[k] = std::hypot(f.out[k].r, f.out[k].i) * f.scale;
}

}  // namespace engine::audio
