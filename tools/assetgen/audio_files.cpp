#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>

#include "source_error.h"

namespace assetgen {
namespace {

// Loud passages round off instead of wrapping around.
float limited(float x) {
    return std::tanh(x);
}

void put_u32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_text(Bytes& b, const char* four) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(four[i]));
}

void append_page(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis encoder's state, released in one place whatever happens.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    explicit VorbisEncoder(int channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, 0.4f) != 0) {
            vorbis_info_clear(&info);
            throw SourceError("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed stream serial keeps the file the same from build to build.
        ogg_stream_init(&stream, 0x57594644);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    void flush_pages(Bytes& out, bool force) {
        ogg_page page;
        while (force ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
            append_page(out, page);
    }

    void drain_blocks(Bytes& out) {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                flush_pages(out, false);
            }
        }
    }
};

}  // namespace

Bytes encode_wav(const Samples& s) {
    Bytes b;
    auto data_size = static_cast<std::uint32_t>(s.data.size() * 2);
    put_text(b, "RIFF");
    put_u32(b, 36 + data_size);
    put_text(b, "WAVE");
    put_text(b, "fmt ");
    put_u32(b, 16);
    put_u16(b, 1);  // PCM
    put_u16(b, static_cast<std::uint16_t>(s.channels));
    put_u32(b, kSampleRate);
    put_u32(b, static_cast<std::uint32_t>(kSampleRate * s.channels * 2));
    put_u16(b, static_cast<std::uint16_t>(s.channels * 2));
    put_u16(b, 16);
    put_text(b, "data");
    put_u32(b, data_size);
    for (float x : s.data)
        put_u16(b, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(limited(x) * 32767))));
    return b;
}

Bytes encode_ogg(const Samples& s) {
    VorbisEncoder enc(s.channels);
    Bytes out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &comments);
    ogg_stream_packetin(&enc.stream, &codebooks);
    enc.flush_pages(out, true);
    const size_t chunk = 4096;
    size_t frames = s.frames();
    for (size_t first = 0; first < frames; first += chunk) {
        size_t n = std::min(chunk, frames - first);
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < s.channels; ++c)
                buffer[c][i] = limited(s.data[(first + i) * s.channels + c]);
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        enc.drain_blocks(out);
    }
    vorbis_analysis_wrote(&enc.dsp, 0);
    enc.drain_blocks(out);
    enc.flush_pages(out, true);
    return out;
}

}  // namespace assetgen
