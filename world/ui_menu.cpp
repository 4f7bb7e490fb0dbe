/*
 * Runs the menu as pages chosen by _menu: each step acts on the keys of the current page, and
 * go_to() changes the page and raises user event 0, which makes the texts that page needs and
 * destroys the rest. The name and the commands last as long as the menu. Using an item, calling a
 * contact or the appearance of a dialog box leads to UI_MENU_CLOSING, which waits until no dialog
 * box exists and then destroys the menu; cleanup releases the player.
 */
#include "world/ui_menu.h"

#include <string>

#include "assets/asset_ids.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/item.h"
#include "core/lang.h"
#include "core/list_cursor.h"
#include "core/phone.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/escape.h"
#include "text/text_numbers.h"
#include "text/ui_dialog.h"
#include "world/char.h"
#include "world/ui_screen.h"

WYRD_REGISTER_OBJECT(ui_menu, 1331);

namespace {

namespace gfx = engine::gfx;

constexpr double kPlayerLowInView = 130;
// Moves the name panel from y 52 to 322 when _top is 1. The name text in on_create() moves by the
// same amount, 60 to 330, so the two have to change together.
constexpr double kTopShift = 270;
constexpr double kOperateCursorX[3] = {217, 313,
                                       427};  // under USE, INFO and DROP, which stand unevenly
const ListCursor kMainCursor{.keys = ListCursor::UpDown, .x = 65, .y = 205, .row_gap = 36};
const ListCursor kListCursor{.keys = ListCursor::UpDown, .x = 217, .y = 97, .row_gap = 32};
// Used for its keys and moves only. The heart's place comes from kOperateCursorX, whose steps of
// 96 and 114 px a single column_gap could not give.
const ListCursor kOperateCursor{.keys = ListCursor::LeftRight, .columns = 3};

std::string stat(int slot) {
    return Flag_Get(FLAG_TYPE_STATIC, slot, 0).to_text();
}

// Each name followed by a line break, in slot order.
template <class Name>
std::string name_list(double count, Name&& name_of) {
    std::string list;
    for (int i = 0; i < count; ++i) list += Text_EscapePlain(name_of(i)) + "&";
    return list;
}

}  // namespace

void ui_menu::on_create() {
    depth = DEPTH_UI_SCREEN;
    double camera_y = the_camera() ? the_camera()->y : 0;
    if (engine::Instance* p = engine::rt().nth(char_player::type_number(), 0)) {
        _top = p->y - camera_y > kPlayerLowInView + p->sprite_height() ? 1 : 0;
        p->set_field("_moveable_menu", 0);
    }
    std::string prefix = UI_ScreenPrefix();
    _inst_name = UI_Text(46, _top == 1 ? 330 : 60,
                         prefix + UI_NameText(Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "")));
    std::string item = Lang_GetString("ui.menu.item");
    // Only this word turns gray: the white after it keeps the commands below from turning gray
    // too. main_page() refuses the choice under the same condition.
    if (Item_GetNumber() == 0) item = "{color_text `gray`}" + item + "{color_text `white`}";
    std::string commands = prefix + "{space_y 2}" + item + "&" + Lang_GetString("ui.menu.stat");
    // The same test in main_page() sets the number of rows, so the heart does not move to a third
    // row without a contact.
    if (Phone_GetNumber() > 0) commands += "&" + Lang_GetString("ui.menu.phone");
    _inst_menu = UI_Text(84, 188, commands);
    engine::audio::play_sound(snd_menu_switch, 0, false);
}

void ui_menu::on_cleanup() {
    for (double* t : {&_inst_name, &_inst_menu, &_inst_item, &_inst_item_use, &_inst_item_info,
                      &_inst_item_drop, &_inst_stat_0, &_inst_stat_1, &_inst_phone})
        UI_DestroyText(*t);
    engine::rt().with<char_player>([](char_player& p) { p._moveable_menu = 1; });
}

void ui_menu::go_to(int page) {
    // Set before the event, because build_pages() reads _menu to decide which texts to make and
    // destroy.
    _menu = page;
    engine::rt().user_event(*this, 0);
}

void ui_menu::on_user(int event) {
    if (event == 0) build_pages();
}

void ui_menu::build_pages() {
    bool items = _menu == UI_MENU_ITEM || _menu == UI_MENU_ITEM_OPERATE;
    std::string prefix = UI_ScreenPrefix();
    // The item list and the operate page share these four texts. They are made only when the list
    // is missing, so going back and forth between the two keeps them; a change to another page,
    // closing included, destroys them.
    if (items && !Text_Find(_inst_item)) {
        _inst_item = UI_Text(232, 80, prefix + name_list(Item_GetNumber(), [](int i) {
                                          return Item_GetName(Item_Get(i));
                                      }));
        _inst_item_use = UI_Text(232, 360, prefix + Lang_GetString("ui.menu.item.use"));
        _inst_item_info = UI_Text(328, 360, prefix + Lang_GetString("ui.menu.item.info"));
        _inst_item_drop = UI_Text(442, 360, prefix + Lang_GetString("ui.menu.item.drop"));
    } else if (!items) {
        for (double* t : {&_inst_item, &_inst_item_use, &_inst_item_info, &_inst_item_drop})
            UI_DestroyText(*t);
    }
    if (_menu == UI_MENU_STAT && !Text_Find(_inst_stat_0))
        build_stats();
    else if (_menu != UI_MENU_STAT) {
        UI_DestroyText(_inst_stat_0);
        UI_DestroyText(_inst_stat_1);
    }
    if (_menu == UI_MENU_PHONE && !Text_Find(_inst_phone))
        _inst_phone = UI_Text(232, 80, prefix + name_list(Phone_GetNumber(), [](int i) {
                                           return Phone_GetName(Phone_Get(i));
                                       }));
    else if (_menu != UI_MENU_PHONE)
        UI_DestroyText(_inst_phone);
}

void ui_menu::build_stats() {
    // The values are defined by name in front of the language string, which can then place each
    // one where it wants.
    std::string left = UI_ScreenPrefix() + Text_DefineText("NAME", Player_GetShownName());
    for (auto [macro, slot] : {std::pair{"LV", FLAG_STATIC_LV},
                               {"HP", FLAG_STATIC_HP},
                               {"HP_MAX", FLAG_STATIC_HP_MAX},
                               {"ATK", FLAG_STATIC_ATK},
                               {"ATK_ITEM", FLAG_STATIC_ATK_ITEM},
                               {"DEF", FLAG_STATIC_DEF},
                               {"DEF_ITEM", FLAG_STATIC_DEF_ITEM},
                               {"GOLD", FLAG_STATIC_GOLD}})
        left += Text_DefineNumber(macro, Flag_Get(FLAG_TYPE_STATIC, slot, 0).number());
    left += Text_DefineText("WEAPON", Item_GetName(Item_GetWeapon()));
    left += Text_DefineText("ARMOR", Item_GetName(Item_GetArmor()));
    _inst_stat_0 = UI_Text(216, 84, left + Lang_GetString("ui.menu.stat.0"));

    double lv = Player_GetLv(), exp = Player_GetExp();
    // With 25 EXP and 30 needed for the next level, EXP_NEXT is 5; a negative answer shows N/A
    // instead.
    double next = Player_GetLvExp(lv + 1);
    std::string right = UI_ScreenPrefix() + Text_DefineNumber("EXP", exp);
    right +=
        next >= 0 ? Text_DefineNumber("EXP_NEXT", next - exp) : Text_DefineText("EXP_NEXT", "N/A");
    right += Lang_GetString("ui.menu.stat.1");
    if (Player_GetKills() > 0)
        right += Text_DefineNumber("KILLS", Player_GetKills()) + Lang_GetString("ui.menu.stat.2");
    _inst_stat_1 = UI_Text(384, 240, right);
}

bool ui_menu::steer(const ListCursor& cursor, double& choice, double count) {
    // A list key uses up the step, even when the choice ends up where it was: the callers return
    // at once and do not look at confirm or cancel.
    if (!cursor.pressed()) return false;
    cursor.move(choice, count, [&](double to) { choice = to; });
    return true;
}

void ui_menu::main_page() {
    if (steer(kMainCursor, _choice, Phone_GetNumber() > 0 ? 3 : 2)) return;
    if (Input_IsPressed(INPUT_CONFIRM)) {
        // An empty inventory is turned away before confirmed() and go_to(), so this press does not
        // open an item page without a row to choose.
        if (_choice == 0 && Item_GetNumber() == 0) return;
        kMainCursor.confirmed();
        go_to(_choice == 0 ? UI_MENU_ITEM : _choice == 1 ? UI_MENU_STAT : UI_MENU_PHONE);
    } else if (Input_IsPressed(INPUT_MENU) || ListCursor::cancelled()) {
        engine::rt().destroy(this);
    }
}

void ui_menu::item_page() {
    if (steer(kListCursor, _choice_item, Item_GetNumber())) return;
    if (kListCursor.confirmed())
        go_to(UI_MENU_ITEM_OPERATE);
    else if (ListCursor::cancelled())
        go_to(UI_MENU_MAIN);
}

void ui_menu::operate_page() {
    if (steer(kOperateCursor, _choice_item_operate, 3)) return;
    if (Input_IsPressed(INPUT_CONFIRM)) {
        // Closing first destroys the item texts before the item's event runs.
        go_to(UI_MENU_CLOSING);
        // The operation is 0 for USE, 1 for INFO and 2 for DROP; the slot goes along because the
        // id alone does not say which row was chosen.
        Item_CallEvent(Item_Get(_choice_item), _choice_item_operate, _choice_item);
        kOperateCursor.confirmed();
    } else if (ListCursor::cancelled()) {
        go_to(UI_MENU_ITEM);
    }
}

void ui_menu::phone_page() {
    if (steer(kListCursor, _choice_phone, Phone_GetNumber())) return;
    if (Input_IsPressed(INPUT_CONFIRM)) {
        // A dialog box the contact's event opens at once is counted at the start of the next step,
        // so the menu waits for it to close.
        Phone_CallEvent(Phone_Get(_choice_phone), 0, _choice_phone);
        go_to(UI_MENU_CLOSING);
        kListCursor.confirmed();
    } else if (ListCursor::cancelled()) {
        go_to(UI_MENU_MAIN);
    }
}

void ui_menu::on_step() {
    bool dialog = engine::rt().count(ui_dialog::type_number()) > 0;
    // A dialog box opened from elsewhere closes the menu too. go_to() runs only on the change, not
    // in each step of the wait, and the switch below then already sees UI_MENU_CLOSING.
    if (dialog && _menu != UI_MENU_CLOSING) go_to(UI_MENU_CLOSING);
    switch (static_cast<int>(_menu)) {
        case UI_MENU_CLOSING:
            if (!dialog) engine::rt().destroy(this);
            break;
        case UI_MENU_MAIN: main_page(); break;
        case UI_MENU_ITEM: item_page(); break;
        case UI_MENU_ITEM_OPERATE: operate_page(); break;
        case UI_MENU_STAT:
            if (Input_IsPressed(INPUT_CANCEL)) go_to(UI_MENU_MAIN);
            break;
        case UI_MENU_PHONE: phone_page(); break;
        default: break;
    }
}

void ui_menu::on_draw_gui() {
    double shift = _top == 1 ? kTopShift : 0;
    UI_DrawPanel(32, 52 + shift, 142, 110);
    UI_DrawPanel(32, 168, 142, 148);
    gfx::set_font(font_crypt_of_tomorrow);
    gfx::set_halign(gfx::HAlign::Left);
    gfx::set_valign(gfx::VAlign::Top);
    gfx::set_color(gfx::kWhite);
    // Read from the flags in each draw, so a change of HP or gold shows at once, while the typed
    // stat page keeps the values it was built with.
    std::string lines = "LV  " + stat(FLAG_STATIC_LV) + "\nHP  " + stat(FLAG_STATIC_HP) + "/" +
                        stat(FLAG_STATIC_HP_MAX) + "\nG   " + stat(FLAG_STATIC_GOLD);
    gfx::draw_text_ext_transformed_color(46, 100 + shift, lines, 9, -1, 2, 2, 0, gfx::kWhite,
                                         gfx::kWhite, gfx::kWhite, gfx::kWhite, 1);
    // Closing falls to default: the two left panels stay while the page panel and the heart are
    // gone.
    switch (static_cast<int>(_menu)) {
        case UI_MENU_MAIN: {
            ListCursor::Point p = kMainCursor.place(_choice);
            UI_DrawCursor(p.x, p.y);
            break;
        }
        case UI_MENU_ITEM:
        case UI_MENU_ITEM_OPERATE:
            UI_DrawPanel(188, 52, 346, 362);
            if (_menu == UI_MENU_ITEM)
                UI_DrawCursor(kListCursor.place(_choice_item).x, kListCursor.place(_choice_item).y);
            else
                UI_DrawCursor(kOperateCursorX[static_cast<int>(_choice_item_operate)], 377);
            break;
        case UI_MENU_STAT: UI_DrawPanel(188, 52, 346, 418); break;
        case UI_MENU_PHONE:
            UI_DrawPanel(188, 52, 346, 270);
            UI_DrawCursor(kListCursor.place(_choice_phone).x, kListCursor.place(_choice_phone).y);
            break;
        default: break;
    }
}
