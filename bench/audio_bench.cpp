// What sound costs a frame: mixing many voices, and the visualiser's decode and spectrum.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/frame.h"
#include "engine/audio/frequency_reader.h"
#include "engine/audio/output.h"
#include "engine/audio/sound_writer.h"

namespace {

constexpr int kRate = 44100;
// One frame's worth of samples per channel at 60 frames a second: 44100 / 60.
constexpr int kTick = 735;

// The folder is made on the first call and its path kept for later ones. The process id in the
// name keeps benchmarks running side by side out of each other's files.
std::filesystem::path scratch_dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("wyrdfold-audio-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Interleaved stereo with the same value in both channels: 0.5 s gives 22050 frames, so 44100
// samples. The two sines peak at 8000 each, so their sum stays within 16000 and fits 16 bits.
std::vector<std::int16_t> music(double seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate) * 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t frame = i / 2;  // two channels per frame
        double t = static_cast<double>(frame) / kRate;
        out[i] = static_cast<std::int16_t>(8000 * (std::sin(2 * std::numbers::pi * 220 * t) +
                                                   std::sin(2 * std::numbers::pi * 1337 * t)));
    }
    return out;
}

std::string write_ogg(const std::string& name, double seconds) {
    std::string path = (scratch_dir() / name).string(), error;
    if (!engine::audio::write_ogg(path, music(seconds), kRate, 2, 0.4f, error)) std::abort();
    return path;
}

// One sound asset, a short stereo effect, registered from the scratch folder.
int effect_sound() {
    std::string error;
    if (!engine::audio::write_wav((scratch_dir() / "effect.wav").string(), music(0.5), kRate, 2,
                                  error))
        std::abort();
    // The temporary stream closes at the end of this statement, so the row is on disk before load
    // reads it.
    std::ofstream(scratch_dir() / "assets.tsv") << "sound\t1\tsnd_effect\teffect.wav\n";
    // mix_frame comes here on every run, so the assets of the run before are dropped first.
    engine::Assets::get().clear();
    if (!engine::Assets::get().load(scratch_dir().string(), error)) std::abort();
    // The number given to the sound in the row written above.
    return 1;
}

void mix_frame(benchmark::State& state, engine::AudioMode mode) {
    if (!engine::audio::start(mode)) return state.SkipWithError("the output cannot be opened");
    int sound = effect_sound();
    // All voices are started before the timed loop, which then measures only the frame updates.
    // The last argument differs by 0.01 from voice to voice.
    for (int i = 0; i < state.range(0); ++i) engine::audio::play_sound(sound, 1, true, i * 0.01);
    for (auto _ : state) {
        engine::audio::update_frame(1.0 / 60);
        benchmark::DoNotOptimize(engine::audio::take_async_events());
    }
    engine::audio::stop();
}

void BM_NullFrame(benchmark::State& state) {
    mix_frame(state, engine::AudioMode::Null);
}
void BM_LoopbackFrame(benchmark::State& state) {
    mix_frame(state, engine::AudioMode::Loopback);
}
BENCHMARK(BM_NullFrame)->Arg(1)->Arg(32)->Arg(64);
BENCHMARK(BM_LoopbackFrame)->Arg(1)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

// One frame of the visualiser: decode a tick of music, its spectrum, and queue it.
void BM_VisualiserTick(benchmark::State& state) {
    // Static because the library may enter this function several times; the 20 s file is encoded
    // once, outside the timed loop.
    static const std::string path = write_ogg("music.ogg", 20);
    std::string error;
    auto reader = engine::audio::SpectrumReader::open(path, error);
    // Two channels of kTick samples, while the spectrum holds 735 / 2 = 367 values.
    std::vector<std::int16_t> pcm(kTick * 2);
    std::vector<float> spectrum(kTick / 2);
    for (auto _ : state) {
        // A negative result means no tick was delivered, so the file is opened again with the
        // clock paused. At 735 samples a tick, 20 s of music lasts about 1200 iterations.
        if (reader->tick(pcm, spectrum, kTick) < 0) {
            state.PauseTiming();
            reader = engine::audio::SpectrumReader::open(path, error);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(spectrum.data());
    }
}
BENCHMARK(BM_VisualiserTick)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the scratch folder can be removed, which has to
// wait until every benchmark has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch_dir());
}
