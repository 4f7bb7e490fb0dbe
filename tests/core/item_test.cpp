/*
 * Drives the inventory, the boxes and the phone book through their public calls, with a running
 * game behind them. Each test starts from eight empty slots, since the fixture writes -1 into
 * their flags, then adds, sets, removes or uses items and reads the slots back. Several tests
 * count the live item instances after an event call and expect none. The last test goes through a
 * save file, because that is how a slot can come to hold a number no item has.
 */
#include "core/item.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/flag.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/phone.h"
#include "core/player.h"
#include "engine/data/files.h"
#include "engine/runtime/object_type.h"
#include "tests/support/game_harness.h"
#include "text/dialog.h"

namespace {

// The name has to be a registered one, because the result of find is dereferenced straight away.
int object(const char* name) {
    return engine::ObjectRegistry::get().find(name)->number;
}

// Takes the whole inventory as doubles, so that one comparison shows both the order and the -1 of
// empty slots.
std::vector<double> slots() {
    std::vector<double> out;
    for (int i = 0; i < ITEM_SLOT_COUNT; ++i) out.push_back(Item_Get(i));
    return out;
}

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(1);
        // Emptied through the flags, so that nothing the first frame left in the inventory can
        // shift the slots a test expects.
        for (int i = 0; i < ITEM_SLOT_COUNT; ++i)
            Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ITEM + i, -1);
    }
    int items_alive() { return game.runtime().count(ITEM_BASE); }
    GameHarness game;
};

}  // namespace

TEST_F(ItemTest, CompactionAndLimits) {
    const int A = ITEM_PIE, B = ITEM_STEAK, C = ITEM_LHERO, D = ITEM_BANDAGE;
    for (int it : {A, B, C}) ASSERT_TRUE(Item_Add(it));
    // Taking B out of slot 1 moves C down from slot 2, so no gap stays.
    EXPECT_TRUE(Item_Remove(1));
    EXPECT_EQ(slots(), (std::vector<double>{A, C, -1, -1, -1, -1, -1, -1}));
    // Slot 5 is free but slots 2 to 4 are empty too, so D ends up in slot 2.
    EXPECT_TRUE(Item_Set(5, D));
    EXPECT_EQ(slots(), (std::vector<double>{A, C, D, -1, -1, -1, -1, -1}));
    // Slots run from 0 to 7, so 8 is the first number past the end.
    EXPECT_FALSE(Item_Set(8, A));
    EXPECT_FALSE(Item_Set(0, 12345));          // no item
    EXPECT_FALSE(Item_Add(object("camera")));  // not an item: refused, nothing stored
    EXPECT_EQ(Item_GetNumber(), 3);
    while (Item_GetNumber() < 8) Item_Add(A);
    EXPECT_FALSE(Item_Add(B));
    EXPECT_EQ(Item_Get(7), A);
    EXPECT_FALSE(Item_Remove(-1));
    // The item is a valid one; the slot number alone makes the call fail, and no instance may be
    // left over.
    EXPECT_FALSE(Item_CallEvent(A, ITEM_EVENT_USE, 8));
    EXPECT_EQ(items_alive(), 0);
}

TEST_F(ItemTest, EquippingSwapsTheOldPieceIntoTheSlot) {
    // Two pies take slots 0 and 1, so the old weapon has to come back to slot 2 and not merely to
    // the first slot.
    Item_Add(ITEM_PIE);
    Item_Add(ITEM_PIE);
    Item_Add(ITEM_START_WEAPON);  // the toy knife, into slot 2
    Item_SetWeapon(ITEM_BANDAGE);
    // Starting from 0, the 3 read below can come only from the new weapon.
    Player_SetAtkItem(0);
    ASSERT_TRUE(Item_CallEvent(ITEM_START_WEAPON, ITEM_EVENT_USE, 2));
    EXPECT_EQ(Item_Get(2), ITEM_BANDAGE);
    EXPECT_EQ(Item_GetWeapon(), ITEM_START_WEAPON);
    EXPECT_EQ(Player_GetAtkItem(), 3);
    EXPECT_FALSE(Dialog_IsEmpty());
    EXPECT_EQ(items_alive(), 0);
}

TEST_F(ItemTest, FoodHealsUpToTheKarmaCapAndLeavesTheInventory) {
    Item_Add(ITEM_STEAK);
    Item_Add(ITEM_LHERO);
    Player_SetHpMax(92);
    Player_SetHp(20);
    global().kr = 10;
    // The cap is 92 - 10 = 82. The steak takes 20 to 80, just below it, so its full 60 counts; the
    // next item runs into the cap.
    ASSERT_TRUE(Item_CallEvent(ITEM_STEAK, ITEM_EVENT_USE, 0));
    EXPECT_EQ(Player_GetHp(), 80);
    Item_CallEvent(ITEM_LHERO, ITEM_EVENT_USE, 0);
    EXPECT_EQ(Player_GetHp(), 82);  // 92 − 10 karma
    EXPECT_EQ(Item_GetNumber(), 0);
    // Put back so that the karma cannot carry over into another test through the global state.
    global().kr = 0;
}

TEST_F(ItemTest, EveryEventOfEveryItemLeavesNoInstanceBehind) {
    for (const char* name :
         {"item", "item_toy_knife", "item_furry", "item_stick", "item_bloodofjojo", "item_rvk",
          "item_Pie", "item_I_Noodles", "item_steak", "item_snowpie", "item_Lhero"}) {
        for (int event : {ITEM_EVENT_USE, ITEM_EVENT_INFO, ITEM_EVENT_DROP}) {
            // Slot 0 may still hold something from an earlier round; this loop is about instances,
            // not about slots.
            Item_Add(object(name));
            Item_CallEvent(object(name), event, 0);
            EXPECT_EQ(items_alive(), 0) << name << " event " << event;
        }
        // The base object is the one entry allowed to have an empty name.
        EXPECT_FALSE(Item_GetName(object(name)).empty() && std::string(name) != "item") << name;
    }
    EXPECT_EQ(Item_GetName(ITEM_PIE), "Pie");
    EXPECT_EQ(Item_GetName(ITEM_START_ARMOR), "Faded Ribbon");
    EXPECT_EQ(items_alive(), 0);
}

TEST_F(ItemTest, DropEmptiesTheSlotAndTheStickStays) {
    Item_Add(ITEM_PIE);
    Item_Add(object("item_stick"));
    Item_CallEvent(object("item_stick"), ITEM_EVENT_USE, 1);
    EXPECT_EQ(Item_Get(1), object("item_stick"));
    // The stick survived its use in slot 1 and moves to slot 0 once the pie is dropped.
    Item_CallEvent(ITEM_PIE, ITEM_EVENT_DROP, 0);
    EXPECT_EQ(slots(), (std::vector<double>{static_cast<double>(object("item_stick")), -1, -1, -1,
                                            -1, -1, -1, -1}));
}

TEST_F(ItemTest, BoxesCompactEachOnTheirOwn) {
    EXPECT_TRUE(Box_Set(1, 0, ITEM_PIE));
    // Boxes lie ten flags apart, so this is slot 2 of box 1, written past Box_Set to leave the
    // gap.
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_BOX + 10 + 2, ITEM_STEAK);  // a gap at slot 1
    EXPECT_TRUE(Box_Set(1, 5, ITEM_LHERO));
    EXPECT_EQ(Box_Get(1, 0), ITEM_PIE);
    EXPECT_EQ(Box_Get(1, 1), ITEM_STEAK);
    EXPECT_EQ(Box_Get(1, 2), ITEM_LHERO);
    EXPECT_EQ(Box_GetNumber(0), 0);
    EXPECT_EQ(Box_Get(2, 0), -1);
    // Without a range check, slot 10 of box 0 would be slot 0 of box 1, which holds a pie.
    EXPECT_EQ(Box_Get(0, 10), -1);
    for (int i = 0; i < 10; ++i) Box_Add(0, ITEM_PIE);
    EXPECT_FALSE(Box_Add(0, ITEM_PIE));
}

TEST_F(ItemTest, PhoneBook) {
    // The fixture clears no phone slots, so this relies on a new game starting with an empty book.
    EXPECT_EQ(Phone_GetNumber(), 0);
    EXPECT_TRUE(Phone_Add(object("phone_maelis")));
    EXPECT_EQ(Phone_Get(0), object("phone_maelis"));
    EXPECT_EQ(Phone_GetName(object("phone_maelis")), "Maelis's Phone");
    EXPECT_FALSE(Phone_Add(ITEM_PIE));
    EXPECT_TRUE(Phone_CallEvent(object("phone_maelis"), PHONE_EVENT_CALL, 0));
    EXPECT_EQ(game.runtime().count(PHONE_BASE), 0);
    EXPECT_TRUE(Phone_Remove(0));
    EXPECT_EQ(Phone_GetNumber(), 0);
}

// A save file may hold any number in a slot; what is no whole object number reads as no item.
TEST_F(ItemTest, SlotsOfASaveHoldingNoWholeNumbersCountAsEmpty) {
    std::string pie = std::to_string(ITEM_PIE);
    // The slots are keys 14 to 21, which puts the pie at key 20 into slot 6. The values 2147483648
    // and -2147483649 lie just outside the range of an int.
    ASSERT_TRUE(engine::write_file_atomic(Flag_GetSavePath(FLAG_TYPE_STATIC),
                                          "{14:nan,15:inf,16:-inf,17:1e+300,18:-1e+300,19:2.5,20:" +
                                              pie + ",21:2147483648,22:nan,23:-2147483649}"));
    ASSERT_TRUE(Flag_Load(FLAG_TYPE_STATIC));
    EXPECT_EQ(Item_GetNumber(), 1);
    for (double slot : {0, 1, 2, 3, 4, 5, 7}) EXPECT_FALSE(Item_IsValid(Item_Get(slot))) << slot;
    EXPECT_FALSE(Item_IsValid(Item_GetWeapon()));
    EXPECT_FALSE(Item_IsValid(Item_GetArmor()));
    // The same numbers handed over directly, with no slot in between.
    EXPECT_EQ(Object_GetBaseParent(NAN), -1);
    EXPECT_EQ(Object_GetBaseParent(1e300), -1);
}
