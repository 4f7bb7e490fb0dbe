#pragma once
// Writes interleaved 16-bit PCM as a sound file, for the tools that make the
// game's sounds and for tests. Both say why in error when they fail.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

// The file's bytes; nothing, with the reason in error, for a layout it cannot hold.
std::optional<std::vector<std::uint8_t>> encode_wav(std::span<const std::int16_t> samples,
                                                    int sample_rate, int channels,
                                                    std::string& error);
std::optional<std::vector<std::uint8_t>> encode_ogg(std::span<const std::int16_t> samples,
                                                    int sample_rate, int channels, float quality,
                                                    std::string& error);

bool write_wav(const std::string& path, std::span<const std::int16_t> samples, int sample_rate,
               int channels, std::string& error);
// Vorbis at the given quality, from −0.1 (smallest) to 1 (best). Surround input is in WAV
// channel order and is stored in Vorbis order.
bool write_ogg(const std::string& path, std::span<const std::int16_t> samples, int sample_rate,
               int channels, float quality, std::string& error);

}  // namespace engine::audio
