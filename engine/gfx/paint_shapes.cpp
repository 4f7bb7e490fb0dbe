// Untextured shapes as quads and triangles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {
namespace {

const Source kFlat{};

// Shapes carry colours but no alpha of their own, so the current draw state supplies it.
std::uint32_t with_state_alpha(int color) {
    return pack_rgba(color, draw_state().alpha);
}

// The corners exactly where they are asked for, so rectangles that share an edge meet on it.
Quad flat_rect(double x1, double y1, double x2, double y2, const CornerColors& c) {
    return {
        {{x1, y1, 0, 0, c[0]}, {x2, y1, 1, 0, c[1]}, {x2, y2, 1, 1, c[2]}, {x1, y2, 0, 1, c[3]}}};
}

// A band of the given width along a segment, coloured c1 at its start and c2 at its end.
Quad band(double x1, double y1, double x2, double y2, double width, std::uint32_t c1,
          std::uint32_t c2) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // The offset from the middle line to each side, at first straight down for a segment without
    // length. From (0, 0) to (10, 0) at width 4 it is (0, 2), so the band spans y from -2 to 2.
    double nx = 0, ny = width / 2;
    if (len > 0) nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return {{{x1 + nx, y1 + ny, 0, 0, c1},
             {x2 + nx, y2 + ny, 0, 0, c2},
             {x2 - nx, y2 - ny, 0, 0, c2},
             {x1 - nx, y1 - ny, 0, 0, c1}}};
}

void paint_line(Painter& painter, double x1, double y1, double x2, double y2, double width,
                std::uint32_t c1, std::uint32_t c2) {
    // A dot where the ends meet still shows, as a pixel-wide square.
    if (x1 == x2 && y1 == y2) {
        // Only y moves to the pixel centre, as the band spreads both ways from there. At width 1 a
        // dot at (2, 5) covers x 2 to 3 and y 5 to 6.
        painter.quad(kFlat, band(x1, y1 + 0.5, x1 + 1, y1 + 0.5, width, c1, c2));
        return;
    }
    // Both ends move to pixel centres, so a level line of width 1 at y = 5 fills exactly the row
    // from 5 to 6.
    painter.quad(kFlat, band(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, width, c1, c2));
}

}  // namespace

void Painter::rectangle(double x1, double y1, double x2, double y2, const FourColors& colors,
                        bool outline) {
    // The colours run clockwise from the top left.
    int c1 = colors[0], c2 = colors[1], c3 = colors[2], c4 = colors[3];
    // Swapping the sides swaps their colours too, so each colour stays at the point it was given
    // for. The size test below also relies on x1 <= x2 and y1 <= y2.
    if (x1 > x2) std::swap(x1, x2), std::swap(c1, c2), std::swap(c4, c3);
    if (y1 > y2) std::swap(y1, y2), std::swap(c1, c4), std::swap(c2, c3);
    CornerColors c{with_state_alpha(c1), with_state_alpha(c2), with_state_alpha(c3),
                   with_state_alpha(c4)};
    // At 2 pixels or less there is no inside left between opposite edges, so the outline is simply
    // filled.
    if (!outline || x2 - x1 <= 2 || y2 - y1 <= 2) {
        quad(kFlat, flat_rect(x1, y1, x2, y2, c));
        return;
    }
    // Four edges; each takes the colours of the corners it joins.
    quad(kFlat, flat_rect(x1, y1, x2, y1 + 1, {c[0], c[1], c[1], c[0]}));
    quad(kFlat, flat_rect(x1, y2 - 1, x2, y2, {c[3], c[2], c[2], c[3]}));
    // The side edges leave out the rows of the top and bottom ones, since a pixel drawn twice
    // would show when the colour is translucent. In a box from 0 to 10 they run from 1 to 9.
    quad(kFlat, flat_rect(x1, y1 + 1, x1 + 1, y2 - 1, {c[0], c[0], c[3], c[3]}));
    quad(kFlat, flat_rect(x2 - 1, y1 + 1, x2, y2 - 1, {c[1], c[1], c[2], c[2]}));
}

void Painter::line(double x1, double y1, double x2, double y2, double width, int c1, int c2) {
    paint_line(*this, x1, y1, x2, y2, width, with_state_alpha(c1), with_state_alpha(c2));
}

// The circle is a polygon with as many sides as the draw state's precision. Filled, it blends from
// the centre colour to the rim colour; as an outline it uses the rim colour alone.
void Painter::circle(double x, double y, double r, int centre, int rim, bool outline) {
    int n = draw_state().circle_precision;
    std::uint32_t cc = with_state_alpha(centre), rc = with_state_alpha(rim);
    std::vector<Corner> tris;
    tris.reserve(static_cast<size_t>(n) * 3);
    auto rim_point = [&](int i) {
        double a = 2 * M_PI * i / n;
        return Corner{x + r * std::cos(a), y + r * std::sin(a), 0, 0, rc};
    };
    for (int i = 0; i < n; ++i) {
        // The last side ends at i = n, a full turn, which brings it back to the first point.
        Corner p = rim_point(i), q = rim_point(i + 1);
        if (outline) {
            // The band lies half a pixel to each side of the polygon's edge, without the shift to
            // pixel centres that lines get.
            quad(kFlat, band(p.x, p.y, q.x, q.y, 1, rc, rc));
            continue;
        }
        tris.push_back({x, y, 0, 0, cc});
        tris.push_back(p);
        tris.push_back(q);
    }
    // The filled slices go out together as one draw, while an outline makes one for each side.
    if (!outline) triangles(kFlat, tris);
}

void Painter::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       bool outline) {
    // No colour is passed in, so both colour and alpha come from the draw state.
    std::uint32_t c = with_state_alpha(draw_state().color);
    if (outline) {
        // The edges go through paint_line() and get its half-pixel shift; the filled triangle
        // keeps its corners exactly as given.
        paint_line(*this, x1, y1, x2, y2, 1, c, c);
        paint_line(*this, x2, y2, x3, y3, 1, c, c);
        paint_line(*this, x3, y3, x1, y1, 1, c, c);
        return;
    }
    const Corner corners[3] = {{x1, y1, 0, 0, c}, {x2, y2, 0, 0, c}, {x3, y3, 0, 0, c}};
    triangles(kFlat, corners);
}

}  // namespace engine::gfx
