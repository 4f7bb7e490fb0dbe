// The overworld screens: the save point's heal and save screen with the three
// files it writes, the title's summary and Continue afterwards; the in-game menu
// with an empty inventory, contacts, a food eaten through its dialog, and the
// stats page at the highest LV.
#include <filesystem>

#include "core/flag.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/phone.h"
#include "core/player.h"
#include "tests/support/file_size_limit.h"
#include "tests/world/world_fixture.h"
#include "text/dialog.h"
#include "text/text_single.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"
#include "world/menu.h"
#include "world/ui_menu.h"
#include "world/ui_save.h"

namespace {

// The text a typer shows, glyph by glyph.
std::string shown(double typer_id) {
    auto* typer =
        dynamic_cast<text_typer*>(engine::rt().find(static_cast<engine::InstanceId>(typer_id)));
    std::string out;
    if (!typer) return out;
    for (double g : typer->_list_inst)
        if (auto* glyph =
                dynamic_cast<text_single*>(engine::rt().find(static_cast<engine::InstanceId>(g))))
            out += glyph->text;
    return out;
}

class ScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enter("room_area_0");
    }
    void talk_to_save_point() {
        char_save* point = first<char_save>();
        put_human(point->x, point->y + 14);
        human()->dir = DIR::UP;
        press(kZ);
    }
    // Reads the page the dialog box shows to its end and closes it.
    void read_dialog() {
        for (int i = 0; i < 20 && count<ui_dialog>() > 0; ++i) {
            game.frames(30);
            press(kZ);
        }
    }
    void open_menu() {
        press(kC);
        ASSERT_EQ(count<ui_menu>(), 1);
    }
};

TEST_F(ScreensTest, TheSavePointHealsUpToKarmaAndItsScreenWaitsForItsText) {
    Player_SetHpMax(92);
    Player_SetHp(10);
    global().kr = 5;
    talk_to_save_point();
    EXPECT_EQ(Player_GetHp(), 87);
    ASSERT_EQ(count<ui_save>(), 1);
    EXPECT_EQ(first<ui_save>()->_state, -1);
    EXPECT_EQ(human()->_moveable_save, 0);
    read_dialog();
    game.frames(1);
    EXPECT_EQ(first<ui_save>()->_state, 0);
    // No summary yet: the empty name, LV 0, 0:00 and no room.
    EXPECT_EQ(shown(first<ui_save>()->_inst_name), "EMPTY");
    EXPECT_EQ(shown(first<ui_save>()->_inst_time), "0:00");
    EXPECT_EQ(shown(first<ui_save>()->_inst_room), "--");
}

TEST_F(ScreensTest, SavingWritesTheThreeFilesAndTheTitleThenShowsTheSummaryAndContinues) {
    Player_SetName("Kiri{end}");
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_TIME, 125);
    talk_to_save_point();
    read_dialog();
    game.frames(1);
    press(kZ);
    ui_save* screen = first<ui_save>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_state, 1);
    EXPECT_EQ(shown(screen->_inst_name), "Kiri{end}");  // the name is typed as it stands
    EXPECT_EQ(shown(screen->_inst_save), "Filesaved.");
    for (int type : {FLAG_TYPE_STATIC, FLAG_TYPE_DYNAMIC, FLAG_TYPE_INFO})
        EXPECT_TRUE(std::filesystem::exists(Flag_GetSavePath(type))) << type;
    press(kZ);
    EXPECT_EQ(count<ui_save>(), 0);
    EXPECT_TRUE(human()->can_move());

    enter("room_title");
    menu* title = first<menu>();
    EXPECT_EQ(title->_mode, 1);
    EXPECT_EQ(shown(title->_inst_name), "Kiri{end}");
    EXPECT_EQ(shown(title->_inst_lv), "LV19");
    EXPECT_EQ(shown(title->_inst_time).substr(0, 3),
              "2:0");  // 125 seconds and the few spent saving
    press(kZ);         // Continue
    game.frames(1);
    EXPECT_EQ(engine::rt().room(), room("room_area_0"));
}

// With no file growing past a byte (a full disk, "ulimit -f 0"), the screen says the save
// failed, over the summary still on disk, and the walk goes on.
TEST_F(ScreensTest, ASaveThatCannotBeWrittenSaysSoAndShowsTheSaveOnDisk) {
    Player_SetName("Kiri");
    talk_to_save_point();
    read_dialog();
    game.frames(1);
    {
        FileSizeLimit nothing(0);
        press(kZ);
    }
    ui_save* screen = first<ui_save>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown(screen->_inst_save), "Couldnotsave.");
    EXPECT_EQ(shown(screen->_inst_name), "EMPTY");  // nothing was ever saved
    EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_TYPE_INFO)));
    press(kZ);
    EXPECT_EQ(count<ui_save>(), 0);
    EXPECT_TRUE(human()->can_move());
}

TEST_F(ScreensTest, AnEmptyInventoryGreysItemAndWithoutContactsThereIsNoPhone) {
    while (Item_GetNumber() > 0) Item_Remove(0);
    open_menu();
    ui_menu* m = first<ui_menu>();
    EXPECT_EQ(shown(m->_inst_menu), "ITEMSTAT");
    press(kZ);
    EXPECT_EQ(m->_menu, UI_MENU_MAIN);
    press(kDown);
    press(kDown);
    EXPECT_EQ(m->_choice, 1);  // the cursor stops at STAT
    press(kC);
    EXPECT_EQ(count<ui_menu>(), 0);
    EXPECT_EQ(human()->_moveable_menu, 1);
}

TEST_F(ScreensTest, WithAContactThePhonePageListsIt) {
    Phone_Add(engine::ObjectRegistry::get().find("phone_maelis")->number);
    open_menu();
    ui_menu* m = first<ui_menu>();
    EXPECT_EQ(shown(m->_inst_menu), "ITEMSTATCELL");
    press(kDown);
    press(kDown);
    press(kZ);
    EXPECT_EQ(m->_menu, UI_MENU_PHONE);
    EXPECT_FALSE(shown(m->_inst_phone).empty());
}

TEST_F(ScreensTest, AFoodIsEatenThroughItsDialogAndTheMenuClosesAfterIt) {
    Player_SetHp(1);
    double items = Item_GetNumber();
    open_menu();
    ui_menu* m = first<ui_menu>();
    press(kZ);  // ITEM
    EXPECT_EQ(m->_menu, UI_MENU_ITEM);
    press(kZ);  // the first item
    EXPECT_EQ(m->_menu, UI_MENU_ITEM_OPERATE);
    press(kZ);  // USE
    EXPECT_EQ(m->_menu, UI_MENU_CLOSING);
    EXPECT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(Item_GetNumber(), items - 1);
    EXPECT_GT(Player_GetHp(), 1);
    EXPECT_EQ(count<ui_menu>(), 1);  // waiting for the dialog box
    read_dialog();
    game.frames(1);
    EXPECT_EQ(count<ui_menu>(), 0);
    EXPECT_TRUE(human()->can_move());
}

TEST_F(ScreensTest, TheStatsPageShowsNotApplicableAsNextAtTheTopLevelAndKillsOnlyWhenThereAreSome) {
    Player_SetLv(20);
    open_menu();
    ui_menu* m = first<ui_menu>();
    press(kDown);
    press(kZ);
    ASSERT_EQ(m->_menu, UI_MENU_STAT);
    std::string right = shown(m->_inst_stat_1);
    EXPECT_NE(right.find("N/A"), std::string::npos) << right;
    EXPECT_EQ(right.find("KILLS"), std::string::npos);
    press(kX);
    Player_SetKills(3);
    press(kZ);
    EXPECT_NE(shown(m->_inst_stat_1).find("KILLS:3"), std::string::npos);
}

}  // namespace
