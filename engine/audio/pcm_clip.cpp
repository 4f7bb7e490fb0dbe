/*
 * Copies whole frames out of a shared decoded sound while keeping its own position, so several
 * clips can play the same samples at once.
 */
#include "engine/audio/pcm_clip.h"

#include <algorithm>

namespace engine::audio {

std::size_t PcmClip::read(std::span<std::int16_t> out) {
    const int ch = channels();
    if (ch <= 0) return 0;
    // Rounds down to whole frames: room for 5 samples in stereo takes 2 frames.
    std::int64_t frames =
        std::min<std::int64_t>(static_cast<std::int64_t>(out.size()) / ch, length() - position_);
    if (frames <= 0) return 0;
    auto first = pcm_->samples.begin() + position_ * ch;
    std::copy(first, first + frames * ch, out.begin());
    position_ += frames;
    return static_cast<std::size_t>(frames);
}

bool PcmClip::seek(std::int64_t frame) {
    position_ = std::clamp<std::int64_t>(frame, 0, length());
    return frame >= 0 && frame <= length();
}

}  // namespace engine::audio
