/*
 * Turns drawings written as text into images and hands them out by "file#name" references.
 * ArtReader only collects pixel rows at first; the next block keyword or the end of the file makes
 * finish_block turn them into a frame, a patch or glyphs. The mode, the palette and the current
 * picture or sheet carry over from line to line, so the order of lines matters. ArtLibrary reads a
 * file when it is first asked for and answers later requests from its cache.
 */
#include "art.h"

#include "engine/data/utf8.h"
#include "source_error.h"
#include "text.h"

namespace assetgen {

// Hex digits must be lower case, and alpha is 255 unless given: "ff8000" gives 255, 128, 0, 255. A
// refused text leaves `out` untouched, since the bytes are collected apart.
bool parse_colour(std::string_view text, Rgba& out) {
    if (text == "none") {
        out = kClear;
        return true;
    }
    if (text.size() != 6 && text.size() != 8) return false;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (char c : text.substr(i, 2)) {
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(value);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

namespace {

// Reads one art file line by line; each keyword switches what the rows that follow mean.
class ArtReader {
public:
    ArtReader(std::string path) : path_(std::move(path)) {}

    ArtFile read() {
        for (const SourceLine& line : read_source_lines(path_, Comments::WholeLines)) {
            line_ = line.number;
            read_line(line.text);
        }
        // The last block has no keyword after it that would close it.
        finish_block();
        // The result is moved out, so a reader serves for one read.
        return std::move(art_);
    }

private:
    enum class Mode { None, Rows, Patch, Glyphs };

    [[noreturn]] void fail(const std::string& why) const { fail_at(path_, line_, why); }

    void read_line(const std::string& text) {
        auto words = split_words(text);
        const std::string& key = words[0];
        // A palette line does not close the open block. Colours are looked up when a block is
        // finished, so an entry given among its rows counts for all of them, while finished blocks
        // keep the colours they had.
        if (key == "palette") return read_palette(words);
        if (key == "picture" || key == "frame" || key == "patch" || key == "glyphs" ||
            key == "chars") {
            // Must come before the start functions: they replace the picture, sheet, characters or
            // patch position that the pending rows still belong to.
            finish_block();
            if (key == "picture") return start_picture(words);
            if (key == "frame") return start_frame(words);
            if (key == "patch") return start_patch(words);
            if (key == "glyphs") return start_glyphs(words);
            return start_chars(words);
        }
        if (mode_ == Mode::None) fail("pixel rows outside a picture or glyph sheet");
        rows_.push_back(text);
    }

    void read_palette(const std::vector<std::string>& w) {
        Rgba c;
        if (w.size() != 3 || w[1].size() != 1 || !parse_colour(w[2], c))
            fail("palette needs a character and a colour (rrggbb, rrggbbaa or none)");
        if (w[1] == "_") fail("'_' is kept for 'leave this pixel' in patches");
        palette_[w[1][0]] = c;
    }

    void start_picture(const std::vector<std::string>& w) {
        if (w.size() != 2) fail("picture needs a name");
        if (art_.pictures.count(w[1])) fail("picture " + w[1] + " is defined twice");
        picture_ = &art_.pictures[w[1]];
        sheet_ = nullptr;
        // An empty frame for finish_rows to fill; its zero width also says that the picture has no
        // size yet.
        picture_->frames.emplace_back();
        mode_ = Mode::Rows;
    }

    void start_frame(const std::vector<std::string>& w) {
        if (!picture_ || picture_->frames.front().width() == 0)
            fail("frame before the picture's first rows");
        bool copy = w.size() == 2 && w[1] == "copy";
        if (w.size() > 2 || (w.size() == 2 && !copy)) fail("frame takes nothing or 'copy'");
        // A copy is taken from the first frame, not from the one before. It is complete at once,
        // so mode None refuses rows until a patch opens.
        picture_->frames.push_back(copy ? picture_->frames.front() : Image());
        mode_ = copy ? Mode::None : Mode::Rows;
    }

    void start_patch(const std::vector<std::string>& w) {
        if (!picture_ || picture_->frames.back().width() == 0)
            fail("patch needs a frame to paint on");
        if (w.size() != 3 || !parse_int(w[1], patch_x_) || !parse_int(w[2], patch_y_))
            fail("patch needs x and y");
        mode_ = Mode::Patch;
    }

    void start_glyphs(const std::vector<std::string>& w) {
        if (w.size() != 2) fail("glyphs needs a name");
        if (art_.glyph_sheets.count(w[1])) fail("glyph sheet " + w[1] + " is defined twice");
        sheet_ = &art_.glyph_sheets[w[1]];
        // Without a current picture, a following frame or patch fails instead of changing the
        // earlier picture. start_picture clears the sheet for the same reason.
        picture_ = nullptr;
        mode_ = Mode::None;
    }

    void start_chars(const std::vector<std::string>& w) {
        if (!sheet_) fail("chars outside a glyph sheet");
        chars_.clear();
        for (size_t i = 1; i < w.size(); ++i) {
            std::u32string code;
            // A blank cannot stand as a word of its own, so it goes by name. Other entries must
            // decode to exactly one code point, which may take several bytes.
            if (w[i] == "space")
                code = U" ";
            else if (w[i] == "quote")
                code = U"\"";
            else if (!engine::decode_utf8_strict(w[i], code) || code.size() != 1)
                fail("'" + w[i] + "' is not one character");
            if (sheet_->glyphs.count(code[0])) fail("glyph '" + w[i] + "' is drawn twice");
            chars_.push_back(code[0]);
        }
        if (chars_.empty()) fail("chars lists no character");
        mode_ = Mode::Glyphs;
    }

    Rgba colour_of(char c) const {
        auto it = palette_.find(c);
        if (it == palette_.end()) fail(std::string("'") + c + "' is not in the palette");
        return it->second;
    }

    // One byte is one pixel and the first row sets the width: three rows of two characters make an
    // image 2 wide and 3 tall. The list must not be empty, which finish_rows and finish_glyphs
    // check beforehand.
    Image image_from_rows(const std::vector<std::string>& rows) const {
        Image img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (size_t y = 0; y < rows.size(); ++y) {
            if (rows[y].size() != rows[0].size()) fail("rows of one picture must be equally long");
            for (size_t x = 0; x < rows[y].size(); ++x)
                img.set(static_cast<int>(x), static_cast<int>(y), colour_of(rows[y][x]));
        }
        return img;
    }

    // An error found in here carries the line of the keyword that closed the block, or the last
    // line read at the end of the file.
    void finish_block() {
        if (mode_ == Mode::Rows)
            finish_rows();
        else if (mode_ == Mode::Patch)
            finish_patch();
        else if (mode_ == Mode::Glyphs)
            finish_glyphs();
        rows_.clear();
        mode_ = Mode::None;
    }

    void finish_rows() {
        if (rows_.empty()) fail("a frame without rows");
        Image img = image_from_rows(rows_);
        const Image& first = picture_->frames.front();
        // A width of 0 means the first frame itself is being filled, so it may have any size and
        // sets it for the rest.
        if (first.width() != 0 && (img.width() != first.width() || img.height() != first.height()))
            fail("every frame of a picture must have the size of its first");
        picture_->frames.back() = std::move(img);
    }

    void finish_patch() {
        Image& frame = picture_->frames.back();
        for (size_t y = 0; y < rows_.size(); ++y)
            for (size_t x = 0; x < rows_[y].size(); ++x) {
                // After "patch 3 2", the second character of the second row lands on 4, 3. The
                // bounds are tested before the '_' check, so even a pixel left alone must lie
                // inside the frame.
                int px = patch_x_ + static_cast<int>(x), py = patch_y_ + static_cast<int>(y);
                if (!frame.contains(px, py)) fail("the patch reaches outside the frame");
                if (rows_[y][x] != '_') frame.set(px, py, colour_of(rows_[y][x]));
            }
    }

    void finish_glyphs() {
        if (rows_.empty()) fail("chars without rows");
        int height = static_cast<int>(rows_.size());
        // Height 0 means no glyph is stored yet. Only the height is shared; each glyph may have
        // its own width.
        if (sheet_->height != 0 && sheet_->height != height)
            fail("every glyph of a sheet must be equally tall");
        sheet_->height = height;
        // Regroups the rows by character: under "chars a b", the rows "x. xx" and ".x x." give a
        // the rows "x." and ".x", and b the rows "xx" and "x.".
        std::vector<std::vector<std::string>> columns(chars_.size());
        for (const std::string& row : rows_) {
            auto parts = split_words(row);
            if (parts.size() != chars_.size()) fail("a glyph row must have one part per character");
            for (size_t i = 0; i < parts.size(); ++i) columns[i].push_back(parts[i]);
        }
        for (size_t i = 0; i < chars_.size(); ++i)
            sheet_->glyphs[chars_[i]] = image_from_rows(columns[i]);
    }

    std::string path_;
    int line_ = 0;
    ArtFile art_;
    std::map<char, Rgba> palette_;
    Mode mode_ = Mode::None;
    std::vector<std::string> rows_;
    Picture* picture_ = nullptr;
    GlyphSheet* sheet_ = nullptr;
    std::vector<char32_t> chars_;
    int patch_x_ = 0, patch_y_ = 0;
};

}  // namespace

ArtFile read_art_file(const std::string& path) {
    return ArtReader(path).read();
}

std::pair<std::string, std::string> split_reference(const std::string& reference) {
    // Splits at the first '#', so "a#b#c" gives the file "a" and the name "b#c". Either side being
    // empty is an error.
    auto hash = reference.find('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 == reference.size())
        throw SourceError("'" + reference + "' should be file#name");
    return {reference.substr(0, hash), reference.substr(hash + 1)};
}

const ArtFile& ArtLibrary::file(const std::string& stem) {
    auto it = files_.find(stem);
    if (it == files_.end())
        it = files_.emplace(stem, read_art_file(dir_ + "/" + stem + ".txt")).first;
    return it->second;
}

const Picture& ArtLibrary::picture(const std::string& reference) {
    auto [stem, name] = split_reference(reference);
    const ArtFile& art = file(stem);
    auto it = art.pictures.find(name);
    if (it == art.pictures.end()) throw SourceError("art/" + stem + ".txt has no picture " + name);
    return it->second;
}

const GlyphSheet& ArtLibrary::glyph_sheet(const std::string& reference) {
    auto [stem, name] = split_reference(reference);
    const ArtFile& art = file(stem);
    auto it = art.glyph_sheets.find(name);
    if (it == art.glyph_sheets.end())
        throw SourceError("art/" + stem + ".txt has no glyph sheet " + name);
    return it->second;
}

}  // namespace assetgen
