/*
 * Gathers triangles that share a target, transform and draw key into one vertex and index list,
 * and hands them to the sink as a single batch. A change in any of these flushes what was gathered
 * under the old ones before new geometry is added.
 */
#include "engine/gfx/batcher.h"

#include <algorithm>

namespace engine::gfx {
namespace {

// At 4096 of 4096 used, four more reserve 8192, not 4100.
template <class T>
void grow_for(std::vector<T>& v, size_t more) {
    if (v.size() + more > v.capacity()) v.reserve(std::max(v.capacity() * 2, v.size() + more));
}

}  // namespace

Batcher::Batcher(BatchSink& sink) : sink_(sink) {
    reserve(4096);
}

void Batcher::reserve(std::size_t vertices) {
    vertices_.reserve(vertices);
    // A quad takes four vertices and six indices, so 4096 vertices go with 6144 indices.
    indices_.reserve(vertices / 2 * 3);
}

// A new target is only noted here and takes effect at the next draw, so switching away and back
// without drawing splits no batch. Kind None flushes at once, while the old target is still set.
void Batcher::set_target(const Target& target, const Affine& to_pixels) {
    wanted_target_ = target;
    wanted_to_pixels_ = to_pixels;
    if (target.kind != Target::Kind::None) return;
    flush();
    target_ = target;
    to_pixels_ = to_pixels;
}

// Must run before the callers read the vertex count for their indices, since a flush empties the
// list and restarts numbering at 0.
void Batcher::make_room(const DrawKey& key, int vertices, int indices) {
    if (!(wanted_target_ == target_) || !(wanted_to_pixels_ == to_pixels_)) {
        flush();
        target_ = wanted_target_;
        to_pixels_ = wanted_to_pixels_;
    }
    if (!(key == key_)) {
        flush();
        key_ = key;
    }
    // Growing by exactly what a draw needs would copy the whole batch for every quad past the
    // first reserve; the vectors' own growth doubles, so a long batch costs in step with its size.
    grow_for(vertices_, static_cast<size_t>(vertices));
    grow_for(indices_, static_cast<size_t>(indices));
}

// Returns room for the caller to fill, four corners per quad in order around it. The pointer holds
// only until the next call that adds or flushes. The second quad of a batch gets indices 4, 5, 6,
// 4, 6, 7.
GpuVertex* Batcher::quads(const DrawKey& key, int quads) {
    make_room(key, quads * 4, quads * 6);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int q = 0; q < quads; ++q, base += 4)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + corner);
    vertices_.resize(vertices_.size() + static_cast<size_t>(quads) * 4);
    return &vertices_[vertices_.size() - static_cast<size_t>(quads) * 4];
}

// Each vertex is used once, in order, so vertices should be a multiple of three.
GpuVertex* Batcher::triangles(const DrawKey& key, int vertices) {
    make_room(key, vertices, vertices);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < vertices; ++i) indices_.push_back(base + static_cast<std::uint32_t>(i));
    vertices_.resize(vertices_.size() + static_cast<size_t>(vertices));
    return &vertices_[vertices_.size() - static_cast<size_t>(vertices)];
}

// Geometry gathered without a target is dropped. Clearing keeps the vectors' capacity, so later
// batches reuse the memory.
void Batcher::flush() {
    if (!indices_.empty() && target_.kind != Target::Kind::None)
        sink_.draw_batch({target_, to_pixels_, key_, vertices_, indices_});
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::gfx
