#pragma once
// What the shop's controls share: each is a panel, the square sprite spr_shop_panel scaled to
// the control's size, that lights up while the pointer `mouse` rests on it and acts on a
// left click; the texts on it are white, centred, in the shop's two fonts.

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/instance.h"

inline constexpr int SHOP_COLOR_WHITE = 16777215;
inline constexpr int SHOP_COLOR_YELLOW = 65535;
inline constexpr int SHOP_COLOR_RED = 255;

// The pointer overlaps the control's panel.
bool ShopPanel_IsHovered(const engine::Instance& control);
// The left button went down this frame.
bool ShopPanel_IsClicked();
// The panel as a frame in its blend colour around a dark inside, filling the sprite's box.
void ShopPanel_Draw(const engine::Instance& control);
// A text centred on x, in Font_chinese0 for Chinese and the menu font of the locale for English.
void ShopPanel_DrawText(double x, double y, std::string_view text, bool chinese, double scale = 1);
int ShopPanel_Font(bool chinese);

// One line a control shows on its panel: its top `dy` below the control's y.
struct ShopLine {
    double dy;
    std::string text;
    double scale = 1;
};
void ShopPanel_DrawLines(const engine::Instance& control, const std::vector<ShopLine>& lines,
                         bool chinese);
