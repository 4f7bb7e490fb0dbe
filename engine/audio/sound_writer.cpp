/*
 * Turns interleaved 16-bit samples into the bytes of a WAV or Ogg Vorbis file, built whole in
 * memory before anything touches the disk. Both encoders first pass their layout through
 * bad_layout. WAV is a fixed header followed by the samples, while Vorbis goes through
 * VorbisEncoder, whose headers must be written before encode is called, once. The write functions
 * hand the encoder's result to write_file, where an empty optional means that error already holds
 * the reason.
 */
#include "engine/audio/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/audio/channel_order.h"

namespace engine::audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& out, const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), p, p + n);
}

void put_u16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 becomes 78 56 34 12 whatever the host's byte order.
void put_u32(Bytes& out, std::uint32_t v) {
    put_u16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put_u16(out, static_cast<std::uint16_t>(v >> 16));
}

// True means refused. The channel count is checked before the remainder is taken, so 0 never
// divides; 5 samples in stereo are refused as half a frame over.
bool bad_layout(std::span<const std::int16_t> samples, int sample_rate, int channels,
                std::string& error) {
    if (channels < 1 || channels > 8 || sample_rate < 1 || samples.size() % channels != 0)
        return error = "bad layout: " + std::to_string(channels) + " channels at " +
                       std::to_string(sample_rate) + " Hz for " + std::to_string(samples.size()) +
                       " samples",
               true;
    return false;
}

// libvorbis's encoder state, torn down in the order it was built.
class VorbisEncoder {
public:
    VorbisEncoder(int sample_rate, int channels, float quality) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, channels, sample_rate, quality) == 0;
        // A refused setup leaves only info_ to clear, and ok_ tells the destructor so.
        if (!ok_) return;
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
    }
    ~VorbisEncoder() {
        if (ok_) {
            // Cleared in reverse of their setup, since block_ refers to dsp_ and dsp_ to info_,
            // which therefore goes last.
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
            vorbis_comment_clear(&comment_);
        }
        vorbis_info_clear(&info_);
    }
    // The libvorbis structs point at one another, so a copy would refer into the original and free
    // its memory twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    bool ok() const { return ok_; }

    // A Vorbis stream must open with these three packets in this order. Flushing, rather than
    // waiting for full pages, makes the audio start on a fresh page, as the format requires.
    void write_headers(Bytes& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) write_page(page, out);
    }

    void encode(std::span<const std::int16_t> samples, int channels, Bytes& out) {
        constexpr std::size_t kChunkFrames = 1024;
        const std::size_t frames = samples.size() / channels;
        for (std::size_t at = 0; at < frames; at += kChunkFrames) {
            // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
            const std::size_t n = std::min(kChunkFrames, frames - at);
            float** planes = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (int c = 0; c < channels; ++c) {
                // Input channel c goes to the plane that holds it in Vorbis order. Dividing by
                // 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
                float* plane = planes[vorbis_channel_of(c, channels)];
                for (std::size_t i = 0; i < n; ++i)
                    plane[i] = samples[(at + i) * channels + c] / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            drain(out);
        }
        // A count of 0 marks the end of the stream; without it the encoder would hold back the
        // last samples and the final page would lack its end mark.
        vorbis_analysis_wrote(&dsp_, 0);
        drain(out);
    }

private:
    // Fixed, so the same sound always makes the same file.
    static constexpr int kSerial = 0x57594644;

    static void write_page(const ogg_page& page, Bytes& out) {
        put(out, page.header, static_cast<std::size_t>(page.header_len));
        put(out, page.body, static_cast<std::size_t>(page.body_len));
    }

    void drain(Bytes& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // With no packet given, the block goes through the bitrate manager, which hands back
            // the finished packets. A page comes out once enough of them have gathered, or at the
            // end of the stream.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) write_page(page, out);
            }
        }
    }

    bool ok_ = false;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

bool write_file(const std::string& path, const std::optional<Bytes>& bytes, std::string& error) {
    if (!bytes) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    if (!out) return error = "cannot write " + path, false;
    return true;
}

}  // namespace

std::optional<Bytes> encode_wav(std::span<const std::int16_t> samples, int sample_rate,
                                int channels, std::string& error) {
    if (bad_layout(samples, sample_rate, channels, error)) return std::nullopt;
    Bytes out;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size_bytes());
    put(out, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 100 stereo frames are 400 data
    // bytes, so 436 here in a file of 444.
    put_u32(out, 36 + data_bytes);
    put(out, "WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, static_cast<std::uint16_t>(channels));
    put_u32(out, static_cast<std::uint32_t>(sample_rate));
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44100 Hz.
    put_u32(out, static_cast<std::uint32_t>(sample_rate * channels * 2));
    put_u16(out, static_cast<std::uint16_t>(channels * 2));
    put_u16(out, 16);
    put(out, "data", 4);
    put_u32(out, data_bytes);
    for (std::int16_t v : samples) put_u16(out, static_cast<std::uint16_t>(v));
    return out;
}

std::optional<Bytes> encode_ogg(std::span<const std::int16_t> samples, int sample_rate,
                                int channels, float quality, std::string& error) {
    if (bad_layout(samples, sample_rate, channels, error)) return std::nullopt;
    VorbisEncoder encoder(sample_rate, channels, quality);
    if (!encoder.ok()) return error = "Vorbis cannot encode that layout or quality", std::nullopt;
    Bytes out;
    encoder.write_headers(out);
    encoder.encode(samples, channels, out);
    return out;
}

bool write_wav(const std::string& path, std::span<const std::int16_t> samples, int sample_rate,
               int channels, std::string& error) {
    return write_file(path, encode_wav(samples, sample_rate, channels, error), error);
}

bool write_ogg(const std::string& path, std::span<const std::int16_t> samples, int sample_rate,
               int channels, float quality, std::string& error) {
    return write_file(path, encode_ogg(samples, sample_rate, channels, quality, error), error);
}

}  // namespace engine::audio
