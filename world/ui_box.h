#pragma once
// The storage-box screen: the inventory on the left and a storage box on the right, with the
// heart as the cursor. Confirm moves the item under the heart to the other side, when that side
// has room; cancel closes the screen and lets the human walk again. It opens once the dialog box
// that led to it has closed, and makes no sounds.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int UI_BOX_INVENTORY = 0;
constexpr int UI_BOX_BOX = 1;
constexpr int UI_BOX_INVENTORY_ROWS = 8;
constexpr int UI_BOX_BOX_ROWS = 10;

class ui_box : public engine::Instance {
    WYRD_OBJECT(ui_box, engine::Instance)
public:
    double box_slot = 0;  // which storage box
    WYRD_FIELD(box_slot);
    double _state = -1;  // -1 waiting for the dialog box to close, 0 open
    WYRD_FIELD(_state);
    double _choice_mode = UI_BOX_INVENTORY;  // the column under the heart
    WYRD_FIELD(_choice_mode);
    double _choice_item = 0;  // the row under the heart
    WYRD_FIELD(_choice_item);
    double _inst_inventory = engine::kNoInstance, _inst_box = engine::kNoInstance,
           _inst_item_inventory = engine::kNoInstance, _inst_item_box = engine::kNoInstance,
           _inst_finish = engine::kNoInstance;
    WYRD_FIELD(_inst_inventory);
    WYRD_FIELD(_inst_box);
    WYRD_FIELD(_inst_item_inventory);
    WYRD_FIELD(_inst_item_box);
    WYRD_FIELD(_inst_finish);

    void on_create() override;
    void on_step() override;
    void on_cleanup() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    void open();
    void build_lists();
    void steer();
    void move_item();
    double box_item(double row) const;
    // A red line under each empty row of a column.
    void draw_empty_lines(int column, int rows, double (*item_at)(const ui_box&, int)) const;
};
