#pragma once
// A decoded sound kept in memory, shared by every voice playing it.

#include "engine/audio/pcm_source.h"

namespace engine::audio {

class PcmClip : public PcmSource {
public:
    explicit PcmClip(std::shared_ptr<const Pcm> pcm) : pcm_(std::move(pcm)) {}

    int sample_rate() const override { return pcm_->sample_rate; }
    int channels() const override { return pcm_->channels; }
    std::int64_t length() const override { return pcm_->frames(); }
    std::int64_t position() const override { return position_; }
    std::size_t read(std::span<std::int16_t> out) override;
    bool seek(std::int64_t frame) override;

private:
    std::shared_ptr<const Pcm> pcm_;
    std::int64_t position_ = 0;
};

}  // namespace engine::audio
