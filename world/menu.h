#pragma once
// The title menu: the instructions (or, once a game is saved, its summary with
// Continue and Reset), naming the fallen human with a grid of 52 letters, the
// confirmation under the zooming name, and the white fade into a new game.

#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int MENU_PAGE_TITLE = 0;
constexpr int MENU_PAGE_NAMING = 1;
constexpr int MENU_PAGE_CONFIRM = 2;
constexpr int MENU_PAGE_STARTING = 3;

class menu : public engine::Instance {
    WYRD_OBJECT(menu, engine::Instance)
public:
    double _menu = MENU_PAGE_TITLE;
    WYRD_FIELD(_menu);
    double _mode = 0;  // 1 when a save summary exists
    WYRD_FIELD(_mode);
    std::string _prefix = "{gui true}{instant true}{shadow false}{font 1}{scale 2}";
    WYRD_FIELD(_prefix);
    double _choice = 0, _choice_naming = 0, _choice_naming_letter = 0, _choice_naming_command = 0,
           _choice_confirm = 0;
    WYRD_FIELD(_choice);
    WYRD_FIELD(_choice_naming);
    WYRD_FIELD(_choice_naming_letter);
    WYRD_FIELD(_choice_naming_command);
    WYRD_FIELD(_choice_confirm);
    std::string _confirm_title;
    WYRD_FIELD(_confirm_title);
    double _confirm_valid = 1;
    WYRD_FIELD(_confirm_valid);
    double _confirm_name_x = 0, _confirm_name_y = 0, _confirm_name_scale = 0;
    WYRD_FIELD(_confirm_name_x);
    WYRD_FIELD(_confirm_name_y);
    WYRD_FIELD(_confirm_name_scale);
    double _confirm_name_offset_x = 0, _confirm_name_offset_y = 0, _confirm_name_angle = 0;
    WYRD_FIELD(_confirm_name_offset_x);
    WYRD_FIELD(_confirm_name_offset_y);
    WYRD_FIELD(_confirm_name_angle);
    double _confirm_name_update = 1;
    WYRD_FIELD(_confirm_name_update);
    std::string _naming_name;
    WYRD_FIELD(_naming_name);

    // The typers of the pages.
    double _inst_instruction = engine::kNoInstance, _inst_begin = engine::kNoInstance,
           _inst_settings = engine::kNoInstance, _inst_name = engine::kNoInstance,
           _inst_lv = engine::kNoInstance, _inst_time = engine::kNoInstance,
           _inst_room = engine::kNoInstance, _inst_continue = engine::kNoInstance,
           _inst_reset = engine::kNoInstance, _inst_naming_title = engine::kNoInstance,
           _inst_naming_letters = engine::kNoInstance, _inst_naming_quit = engine::kNoInstance,
           _inst_naming_backspace = engine::kNoInstance, _inst_naming_done = engine::kNoInstance,
           _inst_confirm_title = engine::kNoInstance, _inst_confirm_yes = engine::kNoInstance,
           _inst_confirm_no = engine::kNoInstance;
    WYRD_FIELD(_inst_instruction);
    WYRD_FIELD(_inst_begin);
    WYRD_FIELD(_inst_settings);
    WYRD_FIELD(_inst_name);
    WYRD_FIELD(_inst_lv);
    WYRD_FIELD(_inst_time);
    WYRD_FIELD(_inst_room);
    WYRD_FIELD(_inst_continue);
    WYRD_FIELD(_inst_reset);
    WYRD_FIELD(_inst_naming_title);
    WYRD_FIELD(_inst_naming_letters);
    WYRD_FIELD(_inst_naming_quit);
    WYRD_FIELD(_inst_naming_backspace);
    WYRD_FIELD(_inst_naming_done);
    WYRD_FIELD(_inst_confirm_title);
    WYRD_FIELD(_inst_confirm_yes);
    WYRD_FIELD(_inst_confirm_no);
    // A recolour request for user event 1.
    double _change_inst = engine::kNoInstance, _change_color = 0xFFFFFF, _change_id = -1;
    WYRD_FIELD(_change_inst);
    WYRD_FIELD(_change_color);
    WYRD_FIELD(_change_id);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int event) override;
    void on_cleanup() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    void build_title();
    void build_naming();
    void build_confirm();
    void start_new_game();
    void recolour(double inst, int color, double glyph = -1);
    void highlight_title();
    void highlight_naming();
    void highlight_confirm();
    void look_up_special_name();
    void title_keys();
    void naming_keys();
    void confirm_keys();
    void letter_keys();
    void command_keys();
    void erase_letter();
    void go_to(int page);
    void destroy_texts(std::initializer_list<double*> texts);
};

// The title line and whether Yes may be chosen for a typed name.
struct MenuNameVerdict {
    std::string title;
    bool valid = true;
};
MenuNameVerdict Menu_JudgeName(const std::string& name);
// The names that have a title line of their own.
std::vector<std::string> Menu_SpecialNames();
