#pragma once
// What the sound tests share: sounds synthesised into a scratch asset folder,
// and each output (null, loopback) started fresh for a test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/frame.h"
#include "engine/audio/output.h"
#include "engine/audio/sound_writer.h"

namespace audio_test {

constexpr int kRate = 44100;
constexpr double kFrame = 1.0 / 60;

// A sine of the given frequency and amplitude (1 is full scale) in every channel.
inline std::vector<std::int16_t> sine(double hz, double seconds, int channels = 1,
                                      double amplitude = 0.5, int rate = kRate) {
    auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<std::int16_t> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        double v =
            amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(v));
    }
    return out;
}

// Noise from a fixed seed: it compresses badly, so an OGG of it is mostly audio pages.
inline std::vector<std::int16_t> noise(double seconds, int channels = 1, int rate = kRate) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(std::lround(seconds * rate)) * channels);
    std::uint32_t state = 12345;
    for (std::int16_t& s : out) {
        state = state * 1664525u + 1013904223u;
        s = static_cast<std::int16_t>(static_cast<int>(state >> 16) / 3 - 10922);
    }
    return out;
}

// A scratch folder that the asset table reads its sounds from; gone with the test.
class SoundFolder {
public:
    SoundFolder() {
        static int made = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("wyrdfold-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(dir_);
    }
    ~SoundFolder() {
        engine::Assets::get().clear();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    std::string path(const std::string& file) const { return (dir_ / file).string(); }

    void write_wav(const std::string& file, const std::vector<std::int16_t>& samples,
                   int channels = 1, int rate = kRate) const {
        std::string error;
        ASSERT_TRUE(engine::audio::write_wav(path(file), samples, rate, channels, error)) << error;
    }
    void write_ogg(const std::string& file, const std::vector<std::int16_t>& samples,
                   int channels = 1, int rate = kRate) const {
        std::string error;
        ASSERT_TRUE(engine::audio::write_ogg(path(file), samples, rate, channels, 0.5f, error))
            << error;
    }
    void write_bytes(const std::string& file, const std::string& bytes) const {
        std::ofstream(path(file), std::ios::binary) << bytes;
    }
    std::string read_bytes(const std::string& file) const {
        std::ifstream in(path(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Registers a file as the next sound asset and loads the table again; returns its number.
    int add(const std::string& file, bool music = false) {
        int number = next_++;
        rows_ += (music ? "music\t" : "sound\t") + std::to_string(number) + "\tsnd_" +
                 std::to_string(number) + "\t" + file + "\n";
        std::ofstream(path("assets.tsv")) << rows_;
        engine::Assets::get().clear();
        std::string error;
        EXPECT_TRUE(engine::Assets::get().load(dir_.string(), error)) << error;
        return number;
    }

private:
    std::filesystem::path dir_;
    std::string rows_;
    int next_ = 1;
};

inline void run_frames(int n) {
    for (int i = 0; i < n; ++i) engine::audio::update_frame(kFrame);
}

inline std::string mode_name(const testing::TestParamInfo<engine::AudioMode>& info) {
    return info.param == engine::AudioMode::Loopback ? "Loopback" : "Null";
}

// Runs each test on the null output and on OpenAL's loopback device, which is OpenAL Soft's own
// mixer and so can be made wherever the game's libraries are.
class OutputTest : public testing::TestWithParam<engine::AudioMode> {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::audio::start(GetParam()))
            << "OpenAL's loopback device cannot be made here";
    }
    void TearDown() override { engine::audio::stop(); }

    SoundFolder sounds_;
};

}  // namespace audio_test
