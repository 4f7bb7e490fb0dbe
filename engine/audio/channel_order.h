#pragma once
// Vorbis lays out surround channels differently from WAV files and OpenAL
// (centre second rather than third, LFE last); this puts them in WAV order.

#include <cstdint>
#include <span>

namespace engine::audio {

// Reorders whole interleaved frames in place; layouts that already agree are left alone.
void vorbis_to_wav_order(std::span<std::int16_t> frames, int channels);
// Where a channel at this WAV position goes in a Vorbis file of that many channels.
int vorbis_channel_of(int wav_channel, int channels);

}  // namespace engine::audio
