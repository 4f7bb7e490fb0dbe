#pragma once
// Faces that draw a line of text into a picture, white on clear, for labels
// baked into sprites: our own glyph sheets, or a Debian font drawn without
// smoothing so that its letters keep hard pixel edges.

#include <memory>
#include <string>

#include "art.h"
#include "image.h"

namespace assetgen {

class TextFace {
public:
    virtual ~TextFace() = default;
    virtual Image render(const std::u32string& text) const = 0;
};

// "glyphs:file#sheet", optionally "@N" for N-fold pixels, or "file:/path/to/font.otf@16"
// (the pixel size after '@'). Glyph sheets leave letter_spacing clear pixels between letters.
std::unique_ptr<TextFace> open_text_face(const std::string& face, ArtLibrary& art,
                                         int letter_spacing = 1);

}  // namespace assetgen
