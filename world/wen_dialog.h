#pragma once
// A talk topic on the shop's lower row: a click (while no dialog box is open) opens its text;
// a topic that ends in a three-way choice answers the confirmed choice once the question has
// closed. The shop fills in the four topics; the greeting is chosen by the hour it opens.

#include <array>
#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "world/shop_panel.h"

inline constexpr int WEN_DIALOG_CHOICES = 3;

class wen_dialog : public engine::Instance {
    WYRD_OBJECT(wen_dialog, engine::Instance)
public:
    std::string title;  // shown while hovered
    WYRD_FIELD(title);
    std::string dialog;  // the text a click opens
    WYRD_FIELD(dialog);
    double is_choice = 0;
    WYRD_FIELD(is_choice);
    std::array<std::string, WEN_DIALOG_CHOICES> choice_text;  // the answer per choice
    WYRD_FIELD(choice_text);
    double active = 0;  // its text is open
    WYRD_FIELD(active);
    double color = SHOP_COLOR_WHITE;
    WYRD_FIELD(color);
    double col = 0;
    WYRD_FIELD(col);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // The title while hovered, always in the Chinese font.
    std::vector<ShopLine> shown_lines() const;

private:
    void click();
    void answer();
};

// The topics as the shop lays them out in the current language, and the greeting for an hour.
struct WenTopic {
    double x;
    std::string title, dialog;
    bool is_choice;
    std::array<std::string, WEN_DIALOG_CHOICES> answers;
    int color;
};
std::array<WenTopic, 4> WenDialog_Topics(int hour);
std::string WenDialog_Greeting(int hour, bool english);
