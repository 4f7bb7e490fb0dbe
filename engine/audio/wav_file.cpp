/*
 * Reads 16-bit PCM out of a RIFF file without loading it whole. open walks the chunks until it
 * finds the samples, notes their offset and frame count, and leaves the stream at the first frame.
 * After that read and seek keep position_ and the stream in step, while failed_ holds reads at 0
 * frames after a short read or a bad seek until a good seek clears it.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine::audio {
namespace {

static_assert(std::endian::native == std::endian::little,
              "WAV samples are read straight into memory");

constexpr int kMaxChannels = 8;
constexpr std::uint16_t kFormatPcm = 1;
// Extensible files keep their real format tag in the sub-format field, which read_format looks up.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32(const unsigned char* p) {
    // Each byte is widened before its shift, since a top byte of 0x80 or more would overflow a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct ChunkHeader {
    std::string id;
    std::uint32_t size = 0;
};

bool read_chunk_header(std::ifstream& in, ChunkHeader& out) {
    std::array<unsigned char, 8> raw{};
    if (!in.read(reinterpret_cast<char*>(raw.data()), raw.size())) return false;
    out.id.assign(reinterpret_cast<const char*>(raw.data()), 4);
    out.size = u32(raw.data() + 4);
    return true;
}

// Puts the stream back at the start, where read_header expects it.
std::int64_t file_size(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    std::int64_t size = in.tellg();
    in.seekg(0);
    return size;
}

}  // namespace

std::unique_ptr<WavFile> WavFile::open(const std::string& path, std::string& error) {
    std::unique_ptr<WavFile> wav(new WavFile());
    wav->in_.open(path, std::ios::binary);
    if (!wav->in_) {
        error = "cannot read " + path;
        return nullptr;
    }
    if (!wav->read_header(error)) {
        error = path + ": " + error;
        return nullptr;
    }
    return wav;
}

bool WavFile::read_header(std::string& error) {
    const std::int64_t size = file_size(in_);
    std::array<char, 12> riff{};
    if (!in_.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return error = "not a RIFF WAVE file", false;
    ChunkHeader chunk;
    while (read_chunk_header(in_, chunk)) {
        // The next chunk is found from here, so it does not matter how much of this one
        // read_format consumed.
        const std::int64_t body = in_.tellg();
        if (chunk.id == "fmt " && !read_format(chunk.size, error)) return false;
        if (chunk.id == "data") {
            if (channels_ == 0) return error = "the sample data comes before its format", false;
            data_offset_ = body;
            // A file cut short holds only the frames that are really there.
            std::int64_t bytes = std::min<std::int64_t>(chunk.size, size - body);
            // A partial frame at the end is dropped: 402 bytes of stereo give 100 frames.
            frames_ = bytes / (2 * channels_);
            in_.seekg(data_offset_);
            return true;
        }
        // Chunks are padded to an even length.
        in_.seekg(body + chunk.size + (chunk.size & 1));
    }
    return error = channels_ ? "no sample data" : "no format chunk", false;
}

bool WavFile::read_format(std::uint32_t size, std::string& error) {
    // 26 bytes reach just past the sub-format's first two; the rest of a longer chunk is skipped
    // by read_header.
    std::array<unsigned char, 26> fmt{};
    if (size < 16 ||
        !in_.read(reinterpret_cast<char*>(fmt.data()), std::min<std::uint32_t>(size, fmt.size())))
        return error = "short format chunk", false;
    std::uint16_t tag = u16(&fmt[0]);
    if (tag == kFormatExtensible && size >= fmt.size())
        tag = u16(&fmt[24]);  // the sub-format's first bytes
    const int channels = u16(&fmt[2]);
    const std::uint32_t rate = u32(&fmt[4]);
    const int bits = u16(&fmt[14]);
    if (tag != kFormatPcm || bits != 16)
        return error = "only 16-bit PCM WAV files can be played", false;
    if (channels < 1 || channels > kMaxChannels)
        return error = std::to_string(channels) + " channels", false;
    if (rate < 1 || rate > kMaxSampleRate)
        return error = "sample rate " + std::to_string(rate), false;
    // Set only once every check has passed, so a nonzero channels_ tells read_header that a usable
    // format was found.
    channels_ = channels;
    sample_rate_ = static_cast<int>(rate);
    return true;
}

std::size_t WavFile::read(std::span<std::int16_t> out) {
    std::int64_t frames = std::min<std::int64_t>(static_cast<std::int64_t>(out.size()) / channels_,
                                                 frames_ - position_);
    if (failed_ || frames <= 0) return 0;
    in_.read(reinterpret_cast<char*>(out.data()), frames * channels_ * 2);
    std::int64_t got = in_.gcount() / (2 * channels_);
    if (got < frames) failed_ = true;
    position_ += got;
    return static_cast<std::size_t>(got);
}

bool WavFile::seek(std::int64_t frame) {
    // A stream that has run past its end refuses to move until its error state is cleared.
    in_.clear();
    // Going to frames_ itself is allowed and leaves nothing to read.
    failed_ = frame < 0 || frame > frames_;
    position_ = std::clamp<std::int64_t>(frame, 0, frames_);
    in_.seekg(data_offset_ + position_ * channels_ * 2);
    return !failed_;
}

}  // namespace engine::audio
