// Primitives of free vertices, plain or textured by a sprite frame or a surface.
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/frame_state.h"

namespace engine::gfx {
namespace {

// The first vertex stands for the whole primitive in the log; an empty list is logged at (0, 0).
void log_primitive(const char* op, int asset, std::span<const Vertex> v, double frame) {
    DrawRecord r = make_record(op, asset, v.empty() ? 0 : v[0].x, v.empty() ? 0 : v[0].y);
    r.frame = frame;
    log_draw(std::move(r));
}

}  // namespace

void draw_primitive(Primitive kind, std::span<const Vertex> v) {
    if (logging()) log_primitive("primitive", -1, v, 0);
    // Logging comes before the target test and does not depend on it, so a draw with nowhere to go
    // is still seen by tests.
    if (frame_state().has_target()) backend().draw_vertices(kind, v, nullptr);
}

void draw_primitive_sprite(Primitive kind, std::span<const Vertex> v, int sprite, double frame) {
    if (logging()) log_primitive("primitive", sprite, v, frame);
    // The picture lives on this call's stack, so the pointer passed on is good only until
    // draw_vertices returns.
    const Picture picture{Picture::Kind::Sprite, sprite, frame};
    if (frame_state().has_target()) backend().draw_vertices(kind, v, &picture);
}

void draw_primitive_surface(Primitive kind, std::span<const Vertex> v, int surface) {
    if (logging()) log_primitive("primitive_surface", surface, v, 0);
    const Picture picture{Picture::Kind::Surface, surface};
    if (frame_state().has_target()) backend().draw_vertices(kind, v, &picture);
}

}  // namespace engine::gfx
