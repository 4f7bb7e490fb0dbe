#pragma once
// The in-game menu the menu key opens: the name, LV, HP and gold, and the
// commands ITEM (use, info, drop), STAT and, with a contact held, PHONE.

#include "core/list_cursor.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int UI_MENU_CLOSING = -1;
constexpr int UI_MENU_MAIN = 0;
constexpr int UI_MENU_ITEM = 1;
constexpr int UI_MENU_ITEM_OPERATE = 2;
constexpr int UI_MENU_STAT = 3;
constexpr int UI_MENU_PHONE = 4;

class ui_menu : public engine::Instance {
    WYRD_OBJECT(ui_menu, engine::Instance)
public:
    double _top = 0;
    WYRD_FIELD(_top);
    double _menu = UI_MENU_MAIN;
    WYRD_FIELD(_menu);
    double _choice = 0, _choice_item = 0, _choice_item_operate = 0, _choice_phone = 0;
    WYRD_FIELD(_choice);
    WYRD_FIELD(_choice_item);
    WYRD_FIELD(_choice_item_operate);
    WYRD_FIELD(_choice_phone);
    double _inst_name = engine::kNoInstance, _inst_menu = engine::kNoInstance,
           _inst_item = engine::kNoInstance, _inst_item_use = engine::kNoInstance,
           _inst_item_info = engine::kNoInstance, _inst_item_drop = engine::kNoInstance,
           _inst_stat_0 = engine::kNoInstance, _inst_stat_1 = engine::kNoInstance,
           _inst_phone = engine::kNoInstance;
    WYRD_FIELD(_inst_name);
    WYRD_FIELD(_inst_menu);
    WYRD_FIELD(_inst_item);
    WYRD_FIELD(_inst_item_use);
    WYRD_FIELD(_inst_item_info);
    WYRD_FIELD(_inst_item_drop);
    WYRD_FIELD(_inst_stat_0);
    WYRD_FIELD(_inst_stat_1);
    WYRD_FIELD(_inst_phone);

    void on_create() override;
    void on_step() override;
    void on_cleanup() override;
    void on_user(int event) override;  // 0: rebuild the pages for _menu
    void on_draw() override {}
    void on_draw_gui() override;

private:
    void go_to(int page);
    // Moves the choice when a key of the list is pressed; true when one was.
    bool steer(const ListCursor& cursor, double& choice, double count);
    void main_page();
    void item_page();
    void operate_page();
    void phone_page();
    void build_pages();
    void build_stats();
};
