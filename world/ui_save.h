#pragma once
// The save screen the save point opens: it waits for the point's text to be
// read, shows the save summary with Save and Return, and on Save writes the
// three save files and shows the new summary in yellow.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class ui_save : public engine::Instance {
    WYRD_OBJECT(ui_save, engine::Instance)
public:
    double _state = -1;  // -1 waiting for the dialog box, 0 choosing, 1 saved
    WYRD_FIELD(_state);
    double _choice = 0;  // 0 save, 1 return
    WYRD_FIELD(_choice);
    double _inst_name = engine::kNoInstance, _inst_lv = engine::kNoInstance,
           _inst_time = engine::kNoInstance, _inst_room = engine::kNoInstance,
           _inst_save = engine::kNoInstance, _inst_return = engine::kNoInstance;
    WYRD_FIELD(_inst_name);
    WYRD_FIELD(_inst_lv);
    WYRD_FIELD(_inst_time);
    WYRD_FIELD(_inst_room);
    WYRD_FIELD(_inst_save);
    WYRD_FIELD(_inst_return);

    void on_create() override;
    void on_step() override;
    void on_cleanup() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    void build();
    void destroy_texts();
    void set_lock(double value);
};
