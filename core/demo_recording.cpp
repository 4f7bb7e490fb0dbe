/*
 * Converts a DemoRecording to and from base64 text; reader and writer must keep the same field
 * order and widths.
 */
#include "core/demo_recording.h"

#include "engine/data/byte_buffer.h"

std::optional<DemoRecording> read_demo_recording(std::string_view text) {
    auto bytes = engine::ByteBuffer::from_base64(text);
    if (!bytes) return std::nullopt;
    DemoRecording r;
    auto seed = bytes->read_u32();
    auto count = bytes->read_u8();
    if (!seed || !count) return std::nullopt;
    r.seed = *seed;
    // The ids must be read before the size check below, since their number sets frame_size.
    for (int i = 0; i < *count; ++i) {
        auto id = bytes->read_u8();
        if (!id) return std::nullopt;
        r.inputs.push_back(*id);
    }
    auto frames = bytes->read_u32();
    if (!frames) return std::nullopt;
    r.frames = *frames;
    // Counted in 64 bits: 2^32 frames of 256 bytes each do not fit a 32-bit size.
    std::uint64_t need = std::uint64_t(r.frames) * r.frame_size();
    if (bytes->remaining() < need) return std::nullopt;
    auto from = bytes->bytes().begin() + static_cast<std::ptrdiff_t>(bytes->tell());
    r.samples.assign(from, from + static_cast<std::ptrdiff_t>(need));
    return r;
}

// Expects at most 255 inputs and exactly frames × frame_size samples, and checks neither. Two
// inputs over 100 frames give 4 + 1 + 2 + 4 + 300 = 311 bytes before encoding.
std::string write_demo_recording(const DemoRecording& r) {
    engine::ByteBuffer out;
    out.write_u32(r.seed);
    out.write_u8(static_cast<std::uint8_t>(r.inputs.size()));
    for (std::uint8_t id : r.inputs) out.write_u8(id);
    out.write_u32(r.frames);
    for (std::uint8_t b : r.samples) out.write_u8(b);
    return out.to_base64();
}
