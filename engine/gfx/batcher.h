#pragma once
// The GPU side's batching: draws collect vertices while the texture, blend and shader stay the
// same; any change, a new target or projection, or a read of the pixels sends what was collected
// as one batch to the backend's GPU, which makes it one draw call.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/backend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/texture_ref.h"
#include "engine/gfx/transform.h"

namespace engine::gfx {

struct GpuVertex {
    float x, y, u, v;
    std::uint32_t rgba;  // red in the low byte
};

// A blend as the GPU applies it. Off for draws that cover what is under them whatever it was:
// the pixels are then written without reading the target's, which the software renderer does
// far faster.
struct GpuBlend {
    Blend factors;
    bool enabled = true;
    bool operator==(const GpuBlend&) const = default;
};

struct DrawKey {
    TextureRef texture;
    GpuBlend blend;
    int shader = -1;  // -1: the default program
    bool operator==(const DrawKey&) const = default;
};

struct Batch {
    Target target;
    Affine to_pixels;  // the draws' coordinates to the target's pixels
    DrawKey key;
    std::span<const GpuVertex> vertices;
    std::span<const std::uint32_t> indices;  // three a triangle
};

// Where batches go.
class BatchSink {
public:
    virtual ~BatchSink() = default;
    virtual void draw_batch(const Batch& batch) = 0;
};

class Batcher {
public:
    explicit Batcher(BatchSink& sink);

    // The switch waits for the next draw, so going to a surface and back with nothing drawn in
    // between (a bullet drawing into the board and returning) keeps the batch whole. Switching
    // to no target at all sends what was collected at once, before the old target goes away.
    void set_target(const Target& target, const Affine& to_pixels);
    const Target& target() const { return wanted_target_; }
    const Affine& to_pixels() const { return wanted_to_pixels_; }

    // Room for quads × 4 vertices, drawn as two triangles each (corners in order around the quad).
    GpuVertex* quads(const DrawKey& key, int quads);
    // Vertices taken three at a time.
    GpuVertex* triangles(const DrawKey& key, int vertices);
    // Marks the end of one call of the drawing API.
    void end_draw() {
        if (one_call_per_draw_) flush();
    }
    void flush();
    void set_one_call_per_draw(bool on) { one_call_per_draw_ = on; }
    // Room for a batch of this many vertices without growing mid-frame.
    void reserve(std::size_t vertices);
    std::size_t capacity() const { return vertices_.capacity(); }

private:
    void make_room(const DrawKey& key, int vertices, int indices);

    BatchSink& sink_;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    DrawKey key_;
    Target target_;  // what the collected vertices are for
    Affine to_pixels_;
    Target wanted_target_;
    Affine wanted_to_pixels_;
    bool one_call_per_draw_ = false;
};

}  // namespace engine::gfx
