/*
 * Wraps vorbisfile as a PcmSource giving 16-bit samples in WAV channel order. read gathers small
 * decoded pieces from read_some until the request is met or the stream ends, then reorders them
 * and moves the position. The end is remembered in ended_, which only a successful seek clears.
 */
#include "engine/audio/ogg_file.h"

#include <algorithm>

#include "engine/audio/channel_order.h"

namespace engine::audio {
namespace {

std::string open_error(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not Vorbis audio";
        case OV_EVERSION: return "an unknown Vorbis version";
        case OV_EBADHEADER: return "a damaged Vorbis header";
        case OV_EREAD: return "a read error";
        default: return "a damaged OGG file";
    }
}

}  // namespace

std::unique_ptr<OggFile> OggFile::open(const std::string& path, std::string& error) {
    std::unique_ptr<OggFile> ogg(new OggFile());
    int code = ov_fopen(path.c_str(), &ogg->file_);
    if (code != 0) {
        // ov_fopen returns -1 when the file itself cannot be opened; other codes concern its
        // contents.
        error = code == -1 ? "cannot read " + path : path + ": " + open_error(code);
        return nullptr;
    }
    // Set only after success, so the destructor calls ov_clear on the early returns below but not
    // on a file that failed to open.
    ogg->opened_ = true;
    const vorbis_info* info = ov_info(&ogg->file_, -1);
    if (!info || info->channels < 1 || info->rate < 1 || info->rate > kMaxSampleRate) {
        error = path + ": no playable audio layout";
        return nullptr;
    }
    ogg->channels_ = info->channels;
    ogg->sample_rate_ = static_cast<int>(info->rate);
    ogg_int64_t total = ov_pcm_total(&ogg->file_, -1);
    // A stream whose total is unknown gives a negative code, stored as 0.
    ogg->frames_ = total > 0 ? total : 0;
    return ogg;
}

OggFile::~OggFile() {
    if (opened_) ov_clear(&file_);
}

std::size_t OggFile::read(std::span<std::int16_t> out) {
    const std::size_t wanted = out.size() / channels_;
    std::size_t frames = 0;
    while (frames < wanted) {
        std::size_t got = read_some(out.subspan(frames * channels_, (wanted - frames) * channels_));
        if (got == 0) break;
        frames += got;
    }
    vorbis_to_wav_order(out.first(frames * channels_), channels_);
    position_ += static_cast<std::int64_t>(frames);
    return frames;
}

std::size_t OggFile::read_some(std::span<std::int16_t> out) {
    if (ended_) return 0;
    constexpr std::size_t kMaxRequest = 1 << 20;
    int link = 0;
    const int request = static_cast<int>(std::min(out.size_bytes(), kMaxRequest));
    long bytes = ov_read(&file_, reinterpret_cast<char*>(out.data()), request, 0, 2, 1, &link);
    // Zero bytes means the end and a negative count an error; both leave info null and end the
    // stream.
    const vorbis_info* info = bytes > 0 ? ov_info(&file_, link) : nullptr;
    // A chained part in another layout cannot continue this stream.
    if (!info || info->channels != channels_ || info->rate != sample_rate_) {
        ended_ = true;
        return 0;
    }
    // Two bytes per sample: 4096 bytes of stereo are 1024 frames.
    return static_cast<std::size_t>(bytes) / (2 * static_cast<std::size_t>(channels_));
}

bool OggFile::seek(std::int64_t frame) {
    ended_ = frame < 0 || ov_pcm_seek(&file_, frame) != 0;
    // A failed seek leaves the file at its end, so reads give 0 until a seek succeeds.
    position_ = ended_ ? frames_ : frame;
    return !ended_;
}

}  // namespace engine::audio
