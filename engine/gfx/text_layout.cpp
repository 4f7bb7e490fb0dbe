/*
 * Turns UTF-8 text into lines of glyphs with their pen offsets. layout_text gathers characters up
 * to each newline, and LineBuilder splits that paragraph at the wrap width and appends the lines
 * to one shared block. The block points at the font's own glyphs, so it must not outlive them.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>

#include "engine/data/utf8.h"

namespace engine::gfx {
namespace {

struct Item {
    char32_t code;
    const Glyph* glyph;
    double advance;
};

class LineBuilder {
public:
    explicit LineBuilder(TextBlock& block) : block_(block) {}

    void add_paragraph(const std::vector<Item>& items, double wrap) {
        size_t start = 0;
        // An empty paragraph still passes through emit once, so a blank line takes up its height.
        while (true) {
            size_t end = wrap > 0 ? wrap_end(items, start, wrap) : items.size();
            emit(items, start, end);
            if (end >= items.size()) break;
            start =
                items[end].code == U' ' ? end + 1 : end;  // the space a line breaks at is dropped
            // A paragraph that breaks at its very last space ends here, without an extra empty
            // line.
            if (start >= items.size()) break;
        }
    }

private:
    // One past the last item of the line that starts at start.
    static size_t wrap_end(const std::vector<Item>& items, size_t start, double wrap) {
        double width = 0;
        size_t last_space = SIZE_MAX;
        for (size_t i = start; i < items.size(); ++i) {
            if (items[i].code == U' ') last_space = i;
            // The first item is always accepted, even if wider than the wrap, so each line makes
            // progress.
            if (width + items[i].advance > wrap && i > start) {
                if (items[i].code == U' ') return i;
                // With advances of 10 and a wrap of 35, "ab cd" breaks at the space, while "abcde"
                // has none and splits into "abc" and "de".
                return last_space != SIZE_MAX && last_space > start ? last_space : i;
            }
            width += items[i].advance;
        }
        return items.size();
    }

    void emit(const std::vector<Item>& items, size_t start, size_t end) {
        TextLine line;
        line.first = block_.glyphs.size();
        double pen = 0;
        for (size_t i = start; i < end; ++i) {
            if (items[i].glyph) block_.glyphs.push_back({items[i].glyph, pen});
            pen += items[i].advance;
        }
        line.count = block_.glyphs.size() - line.first;
        line.width = pen;
        block_.width = std::max(block_.width, pen);
        block_.lines.push_back(line);
    }

    TextBlock& block_;
};

}  // namespace

TextBlock layout_text(Font& font, std::string_view utf8, double separation, double wrap_width,
                      bool with_pixels) {
    TextBlock block;
    // Zero is a real step that stacks all lines together; only a negative value means the font's
    // height.
    block.line_step = separation >= 0 ? separation : font.line_height();
    LineBuilder builder(block);
    std::vector<Item> paragraph;
    std::u32string codes = decode_utf8(utf8);
    font.prepare(codes, with_pixels);
    for (char32_t c : codes) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            builder.add_paragraph(paragraph, wrap_width);
            paragraph.clear();
            continue;
        }
        const Glyph* g = font.glyph(c, with_pixels);
        // A character without a glyph keeps its place at no width, so a space can still break the
        // line.
        paragraph.push_back({c, g, g ? g->advance : 0});
    }
    builder.add_paragraph(paragraph, wrap_width);
    return block;
}

}  // namespace engine::gfx
