/*
 * Stores pictures as rows of four-byte RGBA pixels and derives new pictures from them. Pixel
 * access goes through at and set, which tolerate coordinates outside the picture, so drawing clips
 * itself and neighbour lookups need no edge checks. The free functions leave their source alone
 * and return a new Image.
 */
#include "image.h"

#include <cstdlib>
#include <string>

#include "source_error.h"

namespace assetgen {

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4) {
    fill_rect(0, 0, width, height, fill);
}

Rgba Image::at(int x, int y) const {
    if (!contains(x, y)) return kClear;
    // Widening to size_t before multiplying keeps the offset from overflowing int. In a picture 10
    // wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba c) {
    if (!contains(x, y)) return;
    std::uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::fill_rect(int x, int y, int w, int h, Rgba c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, c);
}

void Image::draw(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            Rgba c = src.at(sx, sy);
            // Pixels with any alpha above 0 replace what is there, alpha included; nothing is
            // blended.
            if (c.a != 0) set(x + sx, y + sy, c);
        }
}

// Bresenham's line in whole numbers, with both end points drawn. From (0, 0) to (2, 1), err starts
// at 2 - 1 = 1 and the pixels are (0, 0), (1, 1) and (2, 1).
void Image::draw_line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        // Both tests use this saved value, as the first step already changes err; passing both
        // moves diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

Image tinted(const Image& src, Rgba c) {
    Image out(src.width(), src.height());
    auto mul = [](std::uint8_t a, std::uint8_t b) {
        // Adding 127 rounds to the nearest value, and 255 leaves a channel as it is: 200 times 100
        // gives 20127 / 255 = 78.
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Rgba p = src.at(x, y);
            out.set(x, y, {mul(p.r, c.r), mul(p.g, c.g), mul(p.b, c.b), mul(p.a, c.a)});
        }
    return out;
}

Image scaled(const Image& src, int factor) {
    Image out(src.width() * factor, src.height() * factor);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.fill_rect(x * factor, y * factor, factor, factor, src.at(x, y));
    return out;
}

Image outlined(const Image& src, Rgba c) {
    Image out(src.width() + 2, src.height() + 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            bool near_opaque = false;
            for (int dy = -1; dy <= 1 && !near_opaque; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near_opaque |= src.at(x - 1 + dx, y - 1 + dy).a != 0;
            if (near_opaque) out.set(x, y, c);
        }
    // Drawn last, since the loop also puts c beneath the opaque pixels.
    out.draw(src, 1, 1);
    return out;
}

Image mirrored(const Image& src, bool horizontal, bool vertical) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.set(horizontal ? src.width() - 1 - x : x, vertical ? src.height() - 1 - y : y,
                    src.at(x, y));
    return out;
}

Image rotated(const Image& src, int quarter_turns) {
    // Brings negative turns into 0 to 3: -1 becomes 3.
    int turns = ((quarter_turns % 4) + 4) % 4;
    if (turns == 0) return src;
    if (turns == 2) return mirrored(src, true, true);
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // A clockwise quarter turn sends (x, y) to (h - 1 - y, x); three send it back the other
            // way.
            int ox = turns == 1 ? src.height() - 1 - y : y;
            int oy = turns == 1 ? x : src.width() - 1 - x;
            out.set(ox, oy, src.at(x, y));
        }
    return out;
}

Image oriented(const Image& src, std::string_view flip, int rotate_degrees) {
    if (flip != "" && flip != "x" && flip != "y" && flip != "xy")
        throw SourceError("flip=" + std::string(flip) + " should be x, y or xy");
    if (rotate_degrees % 90 != 0)
        throw SourceError("rotate=" + std::to_string(rotate_degrees) +
                          " should be a multiple of 90");
    // The flip comes before the turn; swapping them would change the result for a single-axis flip
    // with a quarter turn.
    Image flipped = flip.empty()
                        ? src
                        : mirrored(src, flip.find('x') != flip.npos, flip.find('y') != flip.npos);
    return rotated(flipped, rotate_degrees / 90);
}

}  // namespace assetgen
