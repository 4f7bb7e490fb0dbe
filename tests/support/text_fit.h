#pragma once
// Whether the texts the game shows fit the box, bubble or panel they are shown in: each
// typer's pages are measured, glyph by glyph in their real fonts and scales, once a page
// is typed, and held against the box of whoever owns the typer.

#include <optional>
#include <string>
#include <vector>

#include "text/text_typer.h"

struct TextArea {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool holds(const TextArea& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
};

struct TextOverflow {
    std::string owner, text;
    TextArea glyphs, box;
};
std::string describe(const TextOverflow& o);

// The pixels the typer's glyphs cover; nothing when it shows no glyph.
std::optional<TextArea> TextFit_GlyphArea(const text_typer& typer);

// The box the typer's text must stay in, by who owns it: a speech bubble, the dialog box,
// the battle's text slots, the title menu, the in-game menu, the save screen. The owner's
// name goes into `owner`.
std::optional<TextArea> TextFit_OwnerBox(const text_typer& typer, std::string& owner);

class TextFitWatch {
public:
    // Every typer with a page typed that was not looked at yet; call it every frame.
    void look();
    // A text laid out on its own at a typer's set-up, page by page, against a box.
    void lay_out(const std::string& owner, const std::string& text, double x, double y,
                 const TextArea& box);
    // A line drawn straight in a font (no typer), centred on x, against a box.
    void draw_centred(const std::string& owner, const std::string& text, int font, double scale,
                      double x, double y, const TextArea& box);

    std::vector<TextOverflow> overflows;
    std::vector<std::string> unowned;  // texts shown where no box is known
    int pages = 0;

private:
    void check(const text_typer& typer, const std::string& owner, const TextArea& box);
    std::vector<std::pair<double, double>> seen_;  // typer id, cursor
};
