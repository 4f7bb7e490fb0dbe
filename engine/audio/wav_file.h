#pragma once
// A 16-bit PCM WAV file, read from disk as it is consumed.

#include <fstream>

#include "engine/audio/pcm_source.h"

namespace engine::audio {

class WavFile : public PcmSource {
public:
    // Null with the reason in error when the file is not a WAV this can play.
    static std::unique_ptr<WavFile> open(const std::string& path, std::string& error);

    int sample_rate() const override { return sample_rate_; }
    int channels() const override { return channels_; }
    std::int64_t length() const override { return frames_; }
    std::int64_t position() const override { return position_; }
    std::size_t read(std::span<std::int16_t> out) override;
    bool seek(std::int64_t frame) override;

private:
    WavFile() = default;
    bool read_header(std::string& error);
    bool read_format(std::uint32_t size, std::string& error);

    std::ifstream in_;
    int sample_rate_ = 0;
    int channels_ = 0;
    std::int64_t data_offset_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t position_ = 0;
    bool failed_ = false;
};

}  // namespace engine::audio
