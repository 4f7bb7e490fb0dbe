/*
 * Moves items between two lists as a small state machine: on_create() locks the player and waits,
 * the first step without a dialog box builds the texts, and each later step acts on one key at
 * most. The names are typers, rebuilt when an item crosses, while the panel, rules, red lines and
 * heart are drawn afresh from the item data and the choice fields. Cleanup destroys the texts and
 * releases the lock.
 */
#include "world/ui_box.h"

#include <string>

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/item.h"
#include "core/lang.h"
#include "core/phone.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/escape.h"
#include "text/ui_dialog.h"
#include "world/char.h"
#include "world/ui_screen.h"

WYRD_REGISTER_OBJECT(ui_box, 1332);

namespace {

namespace gfx = engine::gfx;

constexpr double kPanelX = 16, kPanelY = 16, kPanelW = 610, kPanelH = 450;
constexpr double kRowGap = 32;
// The two columns: where their names stand, the red line under an empty row, and the heart.
struct Column {
    double text_x, line_x, cursor_x;
};
// Indexed by UI_BOX_INVENTORY (0) and UI_BOX_BOX (1), so the order matters. In both columns the
// red line starts 12 px right of the names and the heart stands 19 px left of them.
constexpr Column kColumns[] = {{68, 80, 49}, {370, 382, 351}};
constexpr double kTextY = 72, kLineY = 93, kLineW = 180, kCursorY = 91;
// The double rule between the columns.
constexpr double kRuleX[] = {321, 323};
constexpr double kRuleY = 94, kRuleH = 300;

const int kRed = gfx::make_color(255, 0, 0);

void fill(double x, double y, double w, double h) {
    gfx::draw_rectangle(x, y, x + w, y + h, false);
}

// The menu and the save screen lock the player through fields of their own, so letting go of this
// one leaves theirs as they are.
void set_lock(double value) {
    engine::rt().with<char_player>([&](char_player& p) { p._moveable_box = value; });
}

// One name a line, an empty line for an empty slot.
template <class ItemAt>
std::string name_lines(int rows, ItemAt&& item_at) {
    // Slots holding A, nothing and C give "A&&C&": the break is added even for an empty slot, so a
    // name's line matches its row.
    std::string lines;
    for (int row = 0; row < rows; ++row) {
        const double item = item_at(row);
        if (Item_IsValid(item)) lines += Text_EscapePlain(Item_GetName(item));
        lines += "&";
    }
    return lines;
}

}  // namespace

void ui_box::on_create() {
    depth = DEPTH_UI_SCREEN;
    // Written at creation, so a box_slot chosen by the creator has to be set afterwards, before
    // open() reads the box.
    box_slot = 0;
    _state = -1;
    set_lock(0);
}

void ui_box::on_cleanup() {
    for (double* t :
         {&_inst_inventory, &_inst_box, &_inst_item_inventory, &_inst_item_box, &_inst_finish})
        UI_DestroyText(*t);
    set_lock(1);
}

double ui_box::box_item(double row) const {
    // Ten flags to a box: row 3 of box 1 is FLAG_STATIC_BOX + 13. If UI_BOX_BOX_ROWS grew past 10,
    // one box would run into the next.
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_BOX + 10 * box_slot + row, 0).number();
}

void ui_box::open() {
    _state = 0;
    const std::string prefix = UI_ScreenPrefix();
    _inst_inventory = UI_Text(104, 30, prefix + Lang_GetString("ui.box.inventory"));
    _inst_box = UI_Text(448, 30, prefix + Lang_GetString("ui.box.box"));
    _inst_finish = UI_Text(200, 406, prefix + Lang_GetString("ui.box.finish"));
    build_lists();
}

void ui_box::build_lists() {
    UI_DestroyText(_inst_item_inventory);
    UI_DestroyText(_inst_item_box);
    const std::string prefix = UI_ScreenPrefix();
    _inst_item_inventory =
        UI_Text(kColumns[UI_BOX_INVENTORY].text_x, kTextY,
                prefix + name_lines(UI_BOX_INVENTORY_ROWS, [](int row) { return Item_Get(row); }));
    _inst_item_box =
        UI_Text(kColumns[UI_BOX_BOX].text_x, kTextY,
                prefix + name_lines(UI_BOX_BOX_ROWS, [this](int row) { return box_item(row); }));
}

void ui_box::on_step() {
    if (_state == -1) {
        // Opening ends the step, so the key press that closed the dialog box is not also taken as
        // a move here.
        if (engine::rt().count(ui_dialog::type_number()) == 0) open();
        return;
    }
    steer();
}

// One key a frame, the first of up, down, right, left, confirm and cancel that is pressed.
void ui_box::steer() {
    const double rows = _choice_mode == UI_BOX_BOX ? UI_BOX_BOX_ROWS : UI_BOX_INVENTORY_ROWS;
    if (Input_IsPressed(INPUT_UP)) {
        if (_choice_item > 0) _choice_item -= 1;
    } else if (Input_IsPressed(INPUT_DOWN)) {
        if (_choice_item < rows - 1) _choice_item += 1;
    } else if (Input_IsPressed(INPUT_RIGHT)) {
        _choice_mode = UI_BOX_BOX;
    } else if (Input_IsPressed(INPUT_LEFT)) {
        _choice_mode = UI_BOX_INVENTORY;
        // The box has two more rows than the inventory: from row 9 the heart lands on row 7, the
        // last one here.
        if (_choice_item > UI_BOX_INVENTORY_ROWS - 1) _choice_item = UI_BOX_INVENTORY_ROWS - 1;
    } else if (Input_IsPressed(INPUT_CONFIRM)) {
        move_item();
    } else if (Input_IsPressed(INPUT_CANCEL)) {
        engine::rt().destroy(this);
    }
}

// The item under the heart crosses to the other side when that side has room; an empty row or
// a full side leaves everything as it is.
void ui_box::move_item() {
    if (_choice_mode == UI_BOX_INVENTORY) {
        const double item = Item_Get(_choice_item);
        // Both tests come before any change, so an item is not taken from one side while the other
        // is full.
        if (!Item_IsValid(item) || Box_GetNumber(box_slot) >= UI_BOX_BOX_ROWS) return;
        Item_Remove(_choice_item);
        Box_Add(box_slot, item);
    } else {
        const double item = box_item(_choice_item);
        if (!Item_IsValid(item) || Item_GetNumber() >= UI_BOX_INVENTORY_ROWS) return;
        Box_Remove(box_slot, _choice_item);
        Item_Add(item);
    }
    build_lists();
}

// item_at is a plain function pointer and cannot capture anything, so the screen is passed along
// for box_item().
void ui_box::draw_empty_lines(int column, int rows, double (*item_at)(const ui_box&, int)) const {
    for (int row = 0; row < rows; ++row)
        if (!Item_IsValid(item_at(*this, row)))
            fill(kColumns[column].line_x, kLineY + kRowGap * row, kLineW, 1);
}

void ui_box::on_draw_gui() {
    if (_state != 0) return;
    UI_DrawPanel(kPanelX, kPanelY, kPanelW, kPanelH);
    gfx::set_color(gfx::kWhite);
    for (double x : kRuleX) fill(x, kRuleY, 1, kRuleH);
    gfx::set_color(kRed);
    draw_empty_lines(UI_BOX_INVENTORY, UI_BOX_INVENTORY_ROWS,
                     [](const ui_box&, int row) { return Item_Get(row); });
    draw_empty_lines(UI_BOX_BOX, UI_BOX_BOX_ROWS,
                     [](const ui_box& self, int row) { return self.box_item(row); });
    gfx::set_color(gfx::kWhite);
    // Row 3 of the box puts the heart at x 351, y 91 + 96 = 187.
    UI_DrawCursor(kColumns[static_cast<int>(_choice_mode)].cursor_x,
                  kCursorY + kRowGap * _choice_item);
}
