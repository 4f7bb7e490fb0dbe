#include "text/typer_metrics.h"

#include "engine/gfx/draw.h"

namespace {

namespace gfx = engine::gfx;

// Measuring goes through the draw state's font, which belongs to whoever draws next.
class FontScope {
public:
    explicit FontScope(int font) : saved_(gfx::get_font()) { gfx::set_font(font); }
    ~FontScope() { gfx::set_font(saved_); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    int saved_;
};

}  // namespace

double Typer_CharWidth(int font, std::string_view utf8) {
    FontScope scope(font);
    return gfx::string_width(utf8);
}

double Typer_BlankWidth(int font) {
    return Typer_CharWidth(font, " ");
}

double Typer_BlankHeight(int font) {
    FontScope scope(font);
    return gfx::string_height(" ");
}
