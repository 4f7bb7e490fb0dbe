/*
 * Gives the shop's controls a common hover test, click test and look. A control passes itself in:
 * its overlap with the mouse instance decides hovering, its bounding box sets the panel's size,
 * and its image_blend colours the frame, so a caller sets the blend before drawing. Nothing is
 * remembered between calls.
 */
#include "world/shop_panel.h"

#include "assets/asset_ids.h"
#include "core/lang.h"
#include "core/touch_controls.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/collision.h"

namespace {

namespace gfx = engine::gfx;

constexpr double kFrame = 3;           // the lit frame's width, in screen pixels
constexpr int kInside = 0x1A0F12;      // the ruin's darkest stone (blue in the high byte)
constexpr int kInsideLine = 0x48306C;  // a thin line of stone inside the frame

}  // namespace

int ShopPanel_Font(bool chinese) {
    return chinese ? Font_chinese0
                   : static_cast<int>(Lang_GetFont(Lang_GetString("font.menu.0"), font_main));
}

bool ShopPanel_IsHovered(const engine::Instance& control) {
    // Tested at the control's own position. With no mouse instance in the room the result is null,
    // which counts as not hovered.
    return engine::instance_place(control, control.x, control.y, mouse::type_number()) != nullptr;
}

// Knows nothing of where the pointer is, so a control must check ShopPanel_IsHovered as well or it
// would react to clicks anywhere.
bool ShopPanel_IsClicked() {
    return engine::input::mouse_pressed(engine::input::kMouseLeft);
}

void ShopPanel_Draw(const engine::Instance& control) {
    const engine::Box b = control.bbox();
    const int old = gfx::get_color();
    gfx::set_color(control.image_blend);
    gfx::draw_rectangle(b.left, b.top, b.right - 1, b.bottom - 1, false);
    gfx::set_color(kInside);
    gfx::draw_rectangle(b.left + kFrame, b.top + kFrame, b.right - 1 - kFrame,
                        b.bottom - 1 - kFrame, false);
    gfx::set_color(kInsideLine);
    gfx::draw_rectangle(b.left + kFrame + 2, b.top + kFrame + 2, b.right - 3 - kFrame,
                        b.bottom - 3 - kFrame, true);
    gfx::set_color(old);
}

void ShopPanel_DrawText(double x, double y, std::string_view text, bool chinese, double scale) {
    gfx::set_font(ShopPanel_Font(chinese));
    gfx::set_halign(gfx::HAlign::Center);
    gfx::set_valign(gfx::VAlign::Top);
    gfx::draw_text_ext_transformed_color(x, y, text, -1, -1, scale, scale, 0, SHOP_COLOR_WHITE,
                                         SHOP_COLOR_WHITE, SHOP_COLOR_WHITE, SHOP_COLOR_WHITE, 1);
    gfx::set_halign(gfx::HAlign::Left);
}

void ShopPanel_DrawLines(const engine::Instance& control, const std::vector<ShopLine>& lines,
                         bool chinese) {
    // dy may be negative, which puts a line above the control's y; an empty list draws nothing.
    for (const ShopLine& line : lines)
        ShopPanel_DrawText(control.x, control.y + line.dy, line.text, chinese, line.scale);
}
