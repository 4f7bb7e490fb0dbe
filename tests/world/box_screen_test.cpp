// The storage-box screen: it opens once the dialog box has closed, holds the human still, moves
// items between the inventory and box 0 through the static flags (refusing an empty row and a
// full side), keeps its heart on the rows there are, and lets the human walk again on cancel.
#include <string>

#include "core/flag.h"
#include "core/item.h"
#include "core/phone.h"
#include "tests/world/world_fixture.h"
#include "text/dialog.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"
#include "world/ui_box.h"

namespace {

double inventory_flag(int slot) {
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ITEM + slot, -1).number();
}
double box_flag(int slot) {
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_BOX + slot, -1).number();
}

class BoxScreenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enter("room_area_0");
    }
    ui_box& open_box() {
        engine::rt().create<ui_box>(0, 0);
        game.frames(1);
        return *first<ui_box>();
    }
    std::string list_text(double typer) {
        auto* t = dynamic_cast<text_typer*>(engine::rt().find_id(typer));
        return t ? t->text : "";
    }
};

}  // namespace

TEST_F(BoxScreenTest, AnItemGoesIntoBoxZeroAndComesBackThroughTheStaticFlags) {
    ASSERT_EQ(inventory_flag(0), ITEM_PIE);  // a new game's first item
    ASSERT_EQ(Item_GetNumber(), 8);
    ui_box& box = open_box();
    ASSERT_EQ(box._state, 0);
    const std::string pie = Item_GetName(ITEM_PIE);
    EXPECT_EQ(list_text(box._inst_item_box).find(pie), std::string::npos);

    press(kZ);  // the pie, from the inventory's first row
    EXPECT_EQ(box_flag(0), ITEM_PIE);
    EXPECT_EQ(inventory_flag(0), ITEM_I_NOODLES) << "the inventory closes up";
    EXPECT_EQ(inventory_flag(7), -1);
    EXPECT_NE(list_text(box._inst_item_box).find(pie), std::string::npos)
        << "the box's list shows it";

    press(kRight);
    EXPECT_EQ(box._choice_mode, UI_BOX_BOX);
    press(kZ);  // and back
    EXPECT_EQ(box_flag(0), -1);
    EXPECT_EQ(inventory_flag(7), ITEM_PIE);
    EXPECT_EQ(Box_GetNumber(0), 0);
    EXPECT_EQ(Item_GetNumber(), 8);
}

TEST_F(BoxScreenTest, AnEmptyRowOrAFullSideMovesNothing) {
    ui_box& box = open_box();
    for (int i = 0; i < 8; ++i) press(kZ);  // the whole inventory into the box, row 0 each time
    EXPECT_EQ(Item_GetNumber(), 0);
    EXPECT_EQ(Box_GetNumber(0), 8);
    press(kZ);  // an empty row
    EXPECT_EQ(Box_GetNumber(0), 8);

    Box_Add(0, ITEM_PIE);
    Box_Add(0, ITEM_PIE);
    Item_Add(ITEM_I_NOODLES);
    press(kZ);  // the box is full
    EXPECT_EQ(Box_GetNumber(0), 10);
    EXPECT_EQ(inventory_flag(0), ITEM_I_NOODLES);

    for (int i = 0; i < 7; ++i) Item_Add(ITEM_PIE);
    press(kRight);
    press(kZ);  // the inventory is full
    EXPECT_EQ(Box_GetNumber(0), 10);
    EXPECT_EQ(Item_GetNumber(), 8);
    EXPECT_EQ(box._choice_item, 0);
}

TEST_F(BoxScreenTest, TheHeartKeepsToTheRowsOfItsColumn) {
    ui_box& box = open_box();
    press(kUp);
    EXPECT_EQ(box._choice_item, 0);
    for (int i = 0; i < 12; ++i) press(kDown);
    EXPECT_EQ(box._choice_item, 7) << "eight inventory rows";
    press(kRight);
    for (int i = 0; i < 4; ++i) press(kDown);
    EXPECT_EQ(box._choice_item, 9) << "ten box rows";
    press(kLeft);
    EXPECT_EQ(box._choice_mode, UI_BOX_INVENTORY);
    EXPECT_EQ(box._choice_item, 7) << "back on the inventory's last row";
}

TEST_F(BoxScreenTest, ItWaitsForTheDialogBoxAndCancelLetsTheHumanWalkAgain) {
    Dialog_Add("* A box.");
    Dialog_Start();
    game.frames(1);
    ASSERT_EQ(count<ui_dialog>(), 1);
    engine::rt().create<ui_box>(0, 0);
    game.frames(2);
    ui_box& box = *first<ui_box>();
    EXPECT_EQ(box._state, -1) << "waits while the dialog box is up";
    EXPECT_EQ(human()->_moveable_box, 0);
    engine::rt().with<ui_dialog>([](ui_dialog& d) { engine::rt().destroy(&d); });
    game.frames(1);
    EXPECT_EQ(box._state, 0);

    const double x = human()->x;
    hold(kRight, 10);
    EXPECT_EQ(human()->x, x) << "held still while the box is open";
    press(kX);
    EXPECT_EQ(count<ui_box>(), 0);
    EXPECT_EQ(human()->_moveable_box, 1);
    hold(kRight, 10);
    EXPECT_GT(human()->x, x) << "and walks once it has closed";
}
