#pragma once
// An OGG Vorbis file, decoded as it is consumed. Whatever goes wrong inside the
// stream (a damaged page, a chained part with another layout) ends it there.

#include <vorbis/vorbisfile.h>

#include "engine/audio/pcm_source.h"

namespace engine::audio {

class OggFile : public PcmSource {
public:
    // Null with the reason in error when the file is not OGG Vorbis.
    static std::unique_ptr<OggFile> open(const std::string& path, std::string& error);
    ~OggFile() override;
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    int sample_rate() const override { return sample_rate_; }
    int channels() const override { return channels_; }
    std::int64_t length() const override { return frames_; }
    std::int64_t position() const override { return position_; }
    std::size_t read(std::span<std::int16_t> out) override;
    bool seek(std::int64_t frame) override;

private:
    OggFile() = default;
    // One decoded packet's worth at most; 0 at the end or on an error.
    std::size_t read_some(std::span<std::int16_t> out);

    OggVorbis_File file_{};
    bool opened_ = false;
    int sample_rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t position_ = 0;
    bool ended_ = false;
};

}  // namespace engine::audio
