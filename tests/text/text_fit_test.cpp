// Every text the game holds fits the box, bubble or panel it is shown in, in both languages.
// The texts are taken from where the game shows them: each turn's speech and narration as the
// king fight gives them, the other fights' speech, every sign, trigger, item and phone of the
// overworld, the title, naming and in-game screens, the shop's panels and the locale's battle
// texts. Each page is measured in its real fonts and scales once it is typed.

#include "tests/support/text_fit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_menu.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/item.h"
#include "core/lang.h"
#include "core/phone.h"
#include "core/player.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/room.h"
#include "tests/encounters/king_fight_fixture.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"
#include "world/char.h"
#include "world/menu.h"
#include "world/quit_button.h"
#include "world/shopitem.h"
#include "world/trigger.h"
#include "world/ui_box.h"
#include "world/ui_menu.h"
#include "world/ui_save.h"
#include "world/wen_dialog.h"

namespace {

// The narration's place and the menu's box, as the battle types a menu text.
constexpr double kNarrationX = 60, kNarrationY = 270;
constexpr TextArea kMenuBox{320 - BOARD_LEFT, 320 - BOARD_UP, 320 + BOARD_RIGHT, 320 + BOARD_DOWN};
constexpr const char* kNarrationSetUp =
    "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";
// The longest name the naming page allows, in its widest letters.
constexpr const char* kWidestName = "WWWWWW";

std::vector<int> objects_of(const char* base) {
    const auto& registry = engine::ObjectRegistry::get();
    const int root = registry.find(base)->number;
    std::vector<int> found;
    for (const engine::ObjectType* t : registry.all())
        if (t->number != root && registry.base_parent(t->number) == root)
            found.push_back(t->number);
    return found;
}

class TextFitTest : public KingFightTest, public ::testing::WithParamInterface<int> {
protected:
    // The language the player picks, and the locale listed first for it.
    void SetUp() override {
        KingFightTest::SetUp();
        if (chinese()) {  // the harness links the repository's locale: a folder of our own lists it
                          // anew
            namespace fs = std::filesystem;
            const fs::path locale = game.folder() / "locale",
                           shipped = fs::path(WYRDFOLD_SOURCE_DIR) / "locale";
            fs::remove(locale);
            fs::create_directory(locale);
            for (const char* language : {"chinese", "english"})
                fs::create_directory_symlink(shipped / language, locale / language);
            std::ofstream(locale / "list.txt") << "chinese\nenglish\n";
            game.relaunch();
            game.frames(1);
        }
        global().language = GetParam();
    }
    bool chinese() const { return GetParam() == LANGUAGE_CHINESE; }

    void TearDown() override {
        std::printf("%d pages measured\n", watch.pages);
        EXPECT_GT(watch.pages, 0);
        for (const TextOverflow& o : watch.overflows) ADD_FAILURE() << describe(o);
        for (const std::string& t : watch.unowned)
            ADD_FAILURE() << "no box is known for \"" << t << "\"";
        KingFightTest::TearDown();
    }

    void frame() {
        game.frames(1);
        watch.look();
    }
    // Pages typed at once and closed as they come, while `going` holds.
    template <class Going>
    void read_while(Going going, int most_frames) {
        for (int i = 0; i < most_frames && going(); ++i) {
            game.tap(i % 2 ? kKeyConfirm : kKeyCancel);
            watch.look();
            frame();
        }
    }
    // Outside a battle (a text may start one, which then reads the queue itself).
    void read_dialogs(int most_frames = 3000) {
        read_while(
            [] {
                return !the_battle() &&
                       (!Dialog_IsEmpty() || engine::rt().count(ui_dialog::type_number()) > 0);
            },
            most_frames);
    }
    void read_preparation() {
        global().fatelx = 1;
        read_while([] { return Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; }, 6000);
        ASSERT_NE(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION) << "the speech does not end";
    }
    void read_turn(int frames) {
        read_while([] { return Battle_GetState() == BATTLE_STATE_TURN; }, frames);
    }
    void read_battle_dialog() {
        read_while([] { return Battle_GetState() == BATTLE_STATE_DIALOG; }, 3000);
    }
    // Whatever is said on the way is read; false when the menu does not come.
    bool reach_menu_reading() {
        read_while([this] { return !at_button_menu(); }, 3000);
        return at_button_menu();
    }
    void lay_out_narration(const std::string& text) {
        if (!text.empty())
            watch.lay_out("narration", kNarrationSetUp + text, kNarrationX, kNarrationY, kMenuBox);
    }
    void enter(const char* room) {
        engine::rt().goto_room(engine::RoomRegistry::get().find(room)->number);
        game.frames(3);
    }
    void fill_inventory() {
        for (double slot = 0; slot < 8; ++slot) Item_Remove(0);
        for (int item : objects_of("item")) Item_Add(item);
    }

    TextFitWatch watch;
};

// Each turn's speech as its preparation gives it, its narration in the menu's box, and the
// lists of the menus between the turns.
TEST_P(TextFitTest, EveryTurnOfTheKingFight) {
    enter_king_fight();
    read_preparation();
    skip_opening();
    fill_inventory();
    for (double menu : {BATTLE_MENU_FIGHT_ENEMY, BATTLE_MENU_ACT_ENEMY, BATTLE_MENU_ACT_ACTION,
                        BATTLE_MENU_ITEM, BATTLE_MENU_MERCY}) {
        Battle_SetMenu(menu, false);
        frame();
    }
    for (double item = 0; item < Item_GetNumber(); ++item) {
        Battle_SetMenu(BATTLE_MENU_ITEM, false);
        Battle_SetMenuChoiceItem(item, false);
        frame();
    }
    Battle_SetMenu(BATTLE_MENU_BUTTON, false);
    for (double action = 0;
         action < Battle_GetEnemyActionNumber(1) + Battle_GetEnemyActionNumber(2); ++action) {
        reach_menu();
        Battle_SetMenuChoiceEnemy(action < Battle_GetEnemyActionNumber(1) ? 0 : 1, false);
        Battle_SetMenuChoiceAction(std::fmod(action, std::max(1.0, Battle_GetEnemyActionNumber(1))),
                                   false);
        Battle_SetTurnNumber(0);
        command(BATTLE_COMMAND_ACT);
        read_battle_dialog();
        if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) read_preparation();
        if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
    }
    for (double turn = 1; turn <= 24; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(reach_menu_reading());
        Battle_SetTurnNumber(turn);
        command(BATTLE_COMMAND_FIGHT);
        read_preparation();
        lay_out_narration(Battle_GetMenuDialog());
        read_turn(120);
        if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
        game.frames(1);
        if (!the_battle()) break;  // the finale leaves for the ending
    }
}

// The CORE, the practice fight's five lessons and the hard king's demonstration.
TEST_P(TextFitTest, EveryOtherFight) {
    for (double encounter : {ENCOUNTER_CORE, ENCOUNTER_CREATOR, ENCOUNTER_KING_HARD}) {
        SCOPED_TRACE(encounter);
        global().fatelx = 1;
        Encounter_Start(encounter, false);
        game.frames(1);
        lay_out_narration(Encounter_GetMenuDialog(encounter));
        const int lessons = encounter == ENCOUNTER_CREATOR ? 5 : 0;
        for (int lesson = 0; lesson < lessons && reach_menu_reading(); ++lesson) {
            lay_out_narration(Battle_GetMenuDialog());
            Battle_SetTurnNumber(lesson);
            command(BATTLE_COMMAND_MERCY);
            read_battle_dialog();
            read_preparation();
            read_turn(600);  // a lesson's later words come while it runs
            if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
        }
        for (double button : {BATTLE_COMMAND_ACT, BATTLE_COMMAND_MERCY})
            if (reach_menu_reading()) {
                command(button);
                read_battle_dialog();
            }
        enter("room_area_0");
    }
}

// Every sign and trigger of every overworld room, every item's words and every phone call.
TEST_P(TextFitTest, EveryOverworldText) {
    for (const char* room : {"room_area_0", "Room_Final", "room_beforeking", "room_king"}) {
        SCOPED_TRACE(room);
        enter(room);
        for (engine::Instance* sign : engine::rt().list(char_sign::type_number())) {
            engine::rt().user_event(*sign, CHAR_EVENT_INTERACT);
            read_dialogs();
            for (engine::Instance* save : engine::rt().list(ui_save::type_number()))
                engine::rt().destroy(save);
        }
        const int triggers = engine::rt().count(trigger::type_number());
        for (int n = 0; n < triggers; ++n) {
            enter(room);  // a warp or a fight may have left it
            engine::rt().user_event(*engine::rt().nth(trigger::type_number(), n),
                                    TRIGGER_EVENT_ENTER);
            read_dialogs();
        }
    }
    enter("room_area_0");
    for (int item : objects_of("item"))
        for (double event : {ITEM_EVENT_USE, ITEM_EVENT_INFO, ITEM_EVENT_DROP}) {
            Item_Add(item);
            Item_CallEvent(item, event, 0);
            read_dialogs();
        }
    for (int phone : objects_of("phone")) {
        Phone_CallEvent(phone, 0, 0);
        read_dialogs();
    }
}

// The title with and without a save, the naming page, the confirmation for every name with a
// title of its own, the in-game menu's pages and the save screen, with the widest name.
TEST_P(TextFitTest, EveryTitleAndMenuScreen) {
    enter("room_title");
    frame();
    auto* title = static_cast<menu*>(engine::rt().nth(menu::type_number(), 0));
    title->_menu = MENU_PAGE_NAMING;
    engine::rt().user_event(*title, 0);
    frame();
    std::vector<std::string> names = Menu_SpecialNames();
    names.push_back(kWidestName);
    for (const std::string& name : names) {
        title->_naming_name = name;
        title->_confirm_title = Menu_JudgeName(name).title;
        title->_menu = MENU_PAGE_CONFIRM;
        engine::rt().user_event(*title, 0);
        frame();
    }
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, kWidestName);
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_LV, 20);
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_TIME, 99 * 60 + 59);
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    frame();
    frame();

    enter("room_area_0");
    Flag_Clear(FLAG_TYPE_STATIC);  // a new game's stats, as the title's start gives them
    Flag_Custom();
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, kWidestName);
    fill_inventory();
    for (int phone : objects_of("phone")) Phone_Add(phone);
    for (int item : objects_of("item")) {
        Item_SetWeapon(item);  // the stats page names the weapon and the armour
        Item_SetArmor(item);
        for (double page : {0, 1, 2, 3, 4}) {
            auto* m = engine::rt().create<ui_menu>(0, 0);
            frame();
            m->_menu = page;
            engine::rt().user_event(*m, 0);
            frame();
            engine::rt().destroy(m);
        }
    }
    for (int item : objects_of("item"))  // the box full of every kind of item, the widest last
        Box_Add(0, item);
    engine::rt().create<ui_box>(0, 0);
    frame();
    frame();
    for (engine::Instance* box : engine::rt().list(ui_box::type_number()))
        engine::rt().destroy(box);
    engine::rt().create<ui_save>(0, 0);
    frame();
    frame();
    Input_SetStateOverride(INPUT_CONFIRM, INPUT_STATE_PRESSED);
    frame();
    Input_RemoveStateOverride(INPUT_CONFIRM);
    frame();
}

// Each upgrade's panel, bought or not, worn or not, each topic's title, the quit button, and
// every topic's words with each answer.
TEST_P(TextFitTest, EveryShopText) {
    enter("room_shop");
    frame();
    auto check = [&](const engine::Instance& control, const std::vector<ShopLine>& lines,
                     bool in_chinese) {
        const engine::Box b = control.bbox();
        const TextArea inside{b.left + 6, b.top + 6, b.right - 6, b.bottom - 6};
        for (const ShopLine& line : lines)
            watch.draw_centred("shop panel", line.text, ShopPanel_Font(in_chinese), line.scale,
                               control.x, control.y + line.dy, inside);
    };
    for (engine::Instance* i : engine::rt().list(shopitem::type_number())) {
        auto* item = static_cast<shopitem*>(i);
        item->col = 1;
        for (double bought : {0, 1})
            for (double worn : {0, 1}) {
                item->is_bought = bought;
                item->is_equipped = worn;
                check(*item, item->shown_lines(), chinese());
            }
    }
    for (engine::Instance* i : engine::rt().list(wen_dialog::type_number())) {
        auto* topic = static_cast<wen_dialog*>(i);
        topic->col = 1;
        check(*topic, topic->shown_lines(), true);
    }
    for (engine::Instance* i : engine::rt().list(quit_button::type_number()))
        check(*i, static_cast<quit_button*>(i)->shown_lines(), chinese());
    for (int hour = 0; hour < 24; ++hour)
        for (const WenTopic& topic : WenDialog_Topics(hour)) {
            std::vector<std::string> texts{topic.dialog};
            texts.insert(texts.end(), topic.answers.begin(), topic.answers.end());
            for (const std::string& text : texts) {
                if (text.empty()) continue;
                if (the_battle()) enter("room_shop");  // the practice answer starts its fight
                Dialog_Add(text);
                Dialog_Start();
                read_dialogs();
            }
        }
}

// The locale's battle texts, with the largest rewards a fight gives.
TEST_P(TextFitTest, EveryLocaleBattleText) {
    const std::string rewards = "{define `EXP` 99999}{define `GOLD` 99999}";
    for (const char* key : {"battle.result.won", "battle.result.lv_up", "battle.result.fled.0",
                            "battle.result.fled.1", "battle.result.fled.2", "battle.result.fled.3",
                            "battle.result.fled.reward"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Lang_IsStringExists(key));
        lay_out_narration(rewards + Lang_GetString(key));
    }
    EXPECT_GT(watch.pages, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFitTest,
                         ::testing::Values(LANGUAGE_CHINESE, LANGUAGE_ENGLISH),
                         [](const auto& language) {
                             return language.param == LANGUAGE_CHINESE ? "Chinese" : "English";
                         });

}  // namespace
