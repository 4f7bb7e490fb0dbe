/*
 * Decides whether instances' shapes overlap each other, a point, a rectangle or a line. Shape
 * against shape or rectangle starts with a cheap test of upright boxes; what passes is settled by
 * separating axes when both sides are rectangles, and otherwise by sampling pixel centres through
 * Shape::contains(). The instance queries wrap these tests in first_of(), which walks the target's
 * instances and returns the first match or null. Corners and contains() use the same transform in
 * opposite directions, so a change to one needs the same change in the other.
 */
#include "engine/runtime/collision.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// Strict comparisons keep neighbours apart: a box ending at 10 and one starting at 10 don't touch.
bool boxes_touch(const Instance::Box& a, const Instance::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Corners follow the outline, so entries i and i + 1 always form an edge; quads_overlap() relies
// on that.
struct Corners {
    double x[4], y[4];
};

// The mask rectangle's corners in the room: top-left, top-right, bottom-right, bottom-left.
Corners corners_of(const Shape& s) {
    const Sprite& sp = *s.sprite;
    // bbox_right and bbox_bottom name the last pixel inside, hence the + 1. A bbox from 0 to 15
    // with origin 8 and scale 2 runs from -16 to 16.
    double l = (sp.bbox_left - sp.origin_x) * s.xscale,
           r = (sp.bbox_right + 1 - sp.origin_x) * s.xscale;
    double t = (sp.bbox_top - sp.origin_y) * s.yscale,
           b = (sp.bbox_bottom + 1 - sp.origin_y) * s.yscale;
    double lx[4] = {l, r, r, l}, ly[4] = {t, t, b, b};
    Corners c;
    for (int i = 0; i < 4; ++i) {
        // Room y grows downwards, so a positive angle turns counterclockwise on screen: with cos 0
        // and sin 1, a point to the right of the origin ends up above it.
        c.x[i] = s.x + lx[i] * s.cos_a + ly[i] * s.sin_a;
        c.y[i] = s.y - lx[i] * s.sin_a + ly[i] * s.cos_a;
    }
    return c;
}

// Separating axes of two convex quadrilaterals; touching edges do not overlap.
bool quads_overlap(const Corners& a, const Corners& b) {
    // Two edges of each shape are enough, because opposite sides are parallel and give the same
    // axis.
    for (const Corners* q : {&a, &b})
        for (int i = 0; i < 2; ++i) {
            // The edge's normal, left unscaled: both shapes are projected on the same axis, so its
            // length doesn't affect the comparison.
            double ax = -(q->y[i + 1] - q->y[i]), ay = q->x[i + 1] - q->x[i];
            double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
            for (int k = 0; k < 4; ++k) {
                double pa = a.x[k] * ax + a.y[k] * ay, pb = b.x[k] * ax + b.y[k] * ay;
                amin = std::min(amin, pa), amax = std::max(amax, pa);
                bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
            }
            if (amax <= bmin || bmax <= amin) return false;
        }
    return true;
}

// Liang–Barsky clipping of the segment against the box.
bool segment_hits_box(double x1, double y1, double x2, double y2, const Instance::Box& b) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    // Each p and q pair is one side of the box, crossed at t = q / p. From (0,5) to (10,5) against
    // x 4 to 6 and y 0 to 10, the segment enters at 0.4 and leaves at 0.6, so it hits.
    double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is no crossing to divide for; the segment is either
        // outside it altogether or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool is_rect(const Shape& s) {
    return s.sprite->mask == MaskKind::Rectangle;
}

// Samples the pixel centres of a room-space rectangle, as pixel-mask engines do.
template <class F>
bool any_pixel(double left, double top, double right, double bottom, F&& hit) {
    // The first centre can lie before the edge, which the test inside drops: with left at 3.7, 3.5
    // is skipped and 4.5 is the first one tried. An empty rectangle gives false.
    for (double py = std::floor(top) + 0.5; py < bottom; py += 1)
        for (double px = std::floor(left) + 0.5; px < right; px += 1)
            if (px >= left && py >= top && hit(px, py)) return true;
    return false;
}

template <class Test>
Instance* first_of(double target, const Instance* notme, Test&& test) {
    Instance* found = nullptr;
    rt().for_each(target, [&](Instance& other) {
        // The walk isn't stopped after a match; checking found first just spares the remaining
        // instances the costly test. A null notme excludes nobody.
        if (!found && &other != notme && test(other)) found = &other;
    });
    return found;
}

}  // namespace

bool Shape::contains(double px, double py) const {
    // Takes the room point back into sprite pixels: undo the move, the turn and the scale, then
    // add the origin. The range test uses the same + 1 as corners_of().
    double dx = px - x, dy = py - y;
    double lx = dx * cos_a - dy * sin_a, ly = dx * sin_a + dy * cos_a;
    double fx = lx / xscale + sprite->origin_x, fy = ly / yscale + sprite->origin_y;
    if (fx < sprite->bbox_left || fx >= sprite->bbox_right + 1 || fy < sprite->bbox_top ||
        fy >= sprite->bbox_bottom + 1)
        return false;
    if (sprite->mask == MaskKind::Rectangle) return true;
    return sprite->solid_at(frame, static_cast<int>(std::floor(fx)),
                            static_cast<int>(std::floor(fy)));
}

Shape Shape::moved_to(double nx, double ny) const {
    Shape s = *this;
    double dx = nx - x, dy = ny - y;
    s.x = nx, s.y = ny;
    // A move changes neither turn nor scale, so shifting the finished box is enough.
    s.box = {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
    return s;
}

bool shape_of(const Instance& inst, double at_x, double at_y, Shape& out) {
    const Shape* s = inst.shape();
    if (!s) return false;
    out = at_x == inst.x && at_y == inst.y ? *s : s->moved_to(at_x, at_y);
    return true;
}

bool shapes_overlap(const Shape& a, const Shape& b) {
    if (!boxes_touch(a.box, b.box)) return false;
    // Any other pairing is sampled over the part the two boxes share. contains() handles both
    // kinds of mask, so a rectangle against a pixel mask needs no case of its own.
    if (is_rect(a) && is_rect(b)) return quads_overlap(corners_of(a), corners_of(b));
    double left = std::max(a.box.left, b.box.left), right = std::min(a.box.right, b.box.right);
    double top = std::max(a.box.top, b.box.top), bottom = std::min(a.box.bottom, b.box.bottom);
    return any_pixel(left, top, right, bottom, [&](double px, double py) {
        return a.contains(px, py) && b.contains(px, py);
    });
}

bool shape_overlaps_rect(const Shape& s, double x1, double y1, double x2, double y2) {
    // Corners may come in either order, and the far pixel counts as inside: x1 = x2 = 10 covers 10
    // up to 11.
    Instance::Box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    if (!boxes_touch(s.box, r)) return false;
    if (is_rect(s)) {
        Corners q{{r.left, r.right, r.right, r.left}, {r.top, r.top, r.bottom, r.bottom}};
        return quads_overlap(corners_of(s), q);
    }
    return any_pixel(std::max(s.box.left, r.left), std::max(s.box.top, r.top),
                     std::min(s.box.right, r.right), std::min(s.box.bottom, r.bottom),
                     [&](double px, double py) { return s.contains(px, py); });
}

bool shape_overlaps_line(const Shape& s, double x1, double y1, double x2, double y2) {
    double len = std::hypot(x2 - x1, y2 - y1);
    // Samples lie at most half a pixel apart: a length of 10 gives 20 steps and 21 points, both
    // ends included. The minimum of 1 keeps a zero-length line from dividing by zero.
    int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        if (s.contains(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return true;
    }
    return false;
}

// a is usually the one of many (a bullet) and b the one they all test (the soul): a's turned
// shape is only worked out when its reach comes near b.
bool instances_overlap(const Instance& a, const Instance& b) {
    Instance::Box reach;
    // The reach has to enclose the whole turned shape, or real hits would be dropped here.
    if (!a.reach_box(reach)) return false;
    const Shape* sb = b.shape();
    if (!sb || !boxes_touch(reach, sb->box)) return false;
    const Shape* sa = a.shape();
    return sa && shapes_overlap(*sa, *sb);
}

Instance* instance_place(const Instance& self, double x, double y, double target) {
    Shape mine;
    // Tests self as if it stood at x, y without moving it; the others are tested where they are.
    if (!shape_of(self, x, y, mine)) return nullptr;
    return first_of(target, &self, [&](Instance& other) {
        Shape theirs;
        return shape_of(other, other.x, other.y, theirs) && shapes_overlap(mine, theirs);
    });
}

bool place_meeting(const Instance& self, double x, double y, double target) {
    return instance_place(self, x, y, target) != nullptr;
}

Instance* collision_point(double x, double y, double target, bool precise, const Instance* notme) {
    return first_of(target, notme, [&](Instance& other) {
        Shape s;
        if (!shape_of(other, other.x, other.y, s)) return false;
        if (!precise)
            return x >= s.box.left && x < s.box.right && y >= s.box.top && y < s.box.bottom;
        return s.contains(x, y);
    });
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, double target,
                              bool precise, const Instance* notme) {
    return first_of(target, notme, [&](Instance& other) {
        Shape s;
        if (!shape_of(other, other.x, other.y, s)) return false;
        if (!precise)
            return boxes_touch(s.box, {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                                       std::max(y1, y2) + 1});
        return shape_overlaps_rect(s, x1, y1, x2, y2);
    });
}

Instance* collision_line(double x1, double y1, double x2, double y2, double target, bool precise,
                         const Instance* notme) {
    return first_of(target, notme, [&](Instance& other) {
        Shape s;
        if (!shape_of(other, other.x, other.y, s)) return false;
        // The box is clipped exactly and its edges count as hit, while the precise test samples
        // points along the line.
        if (!precise) return segment_hits_box(x1, y1, x2, y2, s.box);
        return shape_overlaps_line(s, x1, y1, x2, y2);
    });
}

Instance* instance_position(double x, double y, double target) {
    return collision_point(x, y, target, true, nullptr);
}

}  // namespace engine
