#pragma once
// RGBA pictures in memory: what every sprite maker produces and the atlas packs.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = kClear);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba c);  // outside the picture: ignored
    void fill_rect(int x, int y, int w, int h, Rgba c);
    // Copies the opaque pixels of src with its top-left at (x, y).
    void draw(const Image& src, int x, int y);
    void draw_line(int x0, int y0, int x1, int y1, Rgba c);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

// Every pixel's colour multiplied by c (alpha too), as a blend colour would.
Image tinted(const Image& src, Rgba c);
// Each pixel becomes a factor × factor block, keeping the hard pixel edges.
Image scaled(const Image& src, int factor);
// One pixel larger on every side, with c around the opaque pixels.
Image outlined(const Image& src, Rgba c);
// Mirrored left to right and/or top to bottom.
Image mirrored(const Image& src, bool horizontal, bool vertical);
// Turned clockwise by a whole number of quarter turns.
Image rotated(const Image& src, int quarter_turns);
// The options sprites and tiles share: flip= "x", "y" or "xy" (or empty), then rotate= a
// multiple of 90 degrees clockwise. Throws SourceError on any other value.
Image oriented(const Image& src, std::string_view flip, int rotate_degrees);

}  // namespace assetgen
