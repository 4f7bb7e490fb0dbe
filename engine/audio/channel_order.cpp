#include "engine/audio/channel_order.h"

#include <array>

namespace engine::audio {
namespace {

constexpr int kMaxMapped = 8;
using Order = std::array<int, kMaxMapped>;

// For each channel count, the Vorbis channel that goes to each WAV position.
// Mono, stereo and quadraphonic agree and are missing here.
constexpr std::array<Order, kMaxMapped + 1> kFromVorbis = {{
    {},
    {},
    {},
    {0, 2, 1},
    {},
    {0, 2, 1, 3, 4},
    {0, 2, 1, 5, 3, 4},
    {0, 2, 1, 6, 5, 3, 4},
    {0, 2, 1, 7, 5, 6, 3, 4},
}};

bool needs_reorder(int channels) {
    return channels == 3 || (channels >= 5 && channels <= kMaxMapped);
}

}  // namespace

int vorbis_channel_of(int wav_channel, int channels) {
    return needs_reorder(channels) ? kFromVorbis[channels][wav_channel] : wav_channel;
}

void vorbis_to_wav_order(std::span<std::int16_t> frames, int channels) {
    if (!needs_reorder(channels)) return;
    const Order& order = kFromVorbis[channels];
    std::array<std::int16_t, kMaxMapped> frame{};
    for (std::size_t at = 0; at + channels <= frames.size(); at += channels) {
        for (int c = 0; c < channels; ++c) frame[c] = frames[at + c];
        for (int c = 0; c < channels; ++c) frames[at + c] = frame[order[c]];
    }
}

}  // namespace engine::audio
