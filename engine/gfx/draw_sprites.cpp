// Sprites: whole frames placed by their origin, parts, stretched frames and
// frames on four free corners.
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/frame_state.h"

namespace engine::gfx {
namespace {

// Shared by the sprite calls, which pass neutral values for what they lack: angle 0 for parts and
// stretched frames, scale 1 for free corners.
void log_sprite(const char* op, int sprite, double frame, double x, double y, double xs, double ys,
                double angle, int color, double alpha) {
    DrawRecord r = make_record(op, sprite, x, y);
    r.frame = frame, r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = color,
    r.alpha = alpha;
    log_draw(std::move(r));
}

// Names the sprite and frame without looking either up; the frame goes on as given, fraction
// included.
Picture sprite_picture(int sprite, double frame) {
    return {Picture::Kind::Sprite, sprite, frame};
}

}  // namespace

// White leaves the sprite's own colours as they are; the current draw colour is not used, though
// the current alpha is.
void draw_sprite(int sprite, double frame, double x, double y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, kWhite, draw_state().alpha);
}

void draw_sprite_ext(int sprite, double frame, double x, double y, double xs, double ys,
                     double angle, int color, double alpha) {
    if (logging()) log_sprite("sprite", sprite, frame, x, y, xs, ys, angle, color, alpha);
    if (frame_state().has_target())
        backend().draw_picture(sprite_picture(sprite, frame), {x, y, xs, ys, angle}, color, alpha);
}

void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width,
                          double height, double x, double y, double xs, double ys, int color,
                          double alpha) {
    // The log keeps the placement but not the source rectangle, so two different parts drawn at
    // one spot look the same in it.
    if (logging()) log_sprite("sprite_part", sprite, frame, x, y, xs, ys, 0, color, alpha);
    if (frame_state().has_target())
        backend().draw_picture_part(sprite_picture(sprite, frame), {left, top, width, height},
                                    {x, y, xs, ys, 0}, color, alpha);
}

void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h,
                               int color, double alpha) {
    // The log's scale fields carry the wanted width and height here, so a frame stretched to 64 by
    // 32 shows 64 and 32, not factors.
    if (logging()) log_sprite("sprite_stretched", sprite, frame, x, y, w, h, 0, color, alpha);
    if (frame_state().has_target())
        backend().draw_picture_stretched(sprite_picture(sprite, frame), {x, y, w, h}, color, alpha);
}

void draw_sprite_pos(int sprite, double frame, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4, double alpha) {
    // Only the first of the four corners reaches the log. White is logged because this call has no
    // colour to tint with.
    if (logging()) log_sprite("sprite_pos", sprite, frame, x1, y1, 1, 1, 0, kWhite, alpha);
    if (frame_state().has_target())
        backend().draw_picture_corners(sprite_picture(sprite, frame),
                                       {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}}, alpha);
}

}  // namespace engine::gfx
