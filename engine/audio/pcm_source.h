#pragma once
// Where a voice's samples come from: a sound file read as it plays, or a clip
// decoded once and kept in memory. Samples are interleaved signed 16-bit, in
// the channel order of WAV files (front left, front right, centre, LFE, rear).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

// Files that claim more are refused: nothing real records faster, and the rate sizes buffers.
constexpr int kMaxSampleRate = 384000;

class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual int sample_rate() const = 0;
    virtual int channels() const = 0;
    // Frames (samples per channel) in the whole stream; 0 when the file does not say.
    virtual std::int64_t length() const = 0;
    // The frame the next read starts at.
    virtual std::int64_t position() const = 0;
    // Fills out with whole frames and returns how many; 0 once the stream has ended or a
    // decode error ended it early.
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    // False when the stream cannot go there; it has then ended.
    virtual bool seek(std::int64_t frame) = 0;
};

// Opens a WAV (16-bit PCM) or OGG Vorbis file, told apart by its first bytes; null with the
// reason in error when it cannot be read.
std::unique_ptr<PcmSource> open_sound_file(const std::string& path, std::string& error);

struct Pcm {
    int sample_rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    std::int64_t frames() const {
        return channels ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// Everything from the source's position to its end.
Pcm read_all(PcmSource& source);

}  // namespace engine::audio
