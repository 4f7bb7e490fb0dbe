#pragma once
// The overworld dialog box: types the queued texts one after the other in a
// framed box at the top or bottom of the screen, holds the player still while
// it is open, and closes itself when the queue is empty. Dialog_Start opens it.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int DEPTH_UI_DIALOG = -100;
constexpr int DEPTH_UI_TEXT = -200;

class ui_dialog : public engine::Instance {
    WYRD_OBJECT(ui_dialog, engine::Instance)
public:
    bool _top = false;  // the box stands at the top of the screen
    WYRD_FIELD(_top);
    double _inst = engine::kNoInstance;  // the typer of the text being shown
    WYRD_FIELD(_inst);

    void on_create() override;
    void on_cleanup() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The commands in front of every text the box types.
std::string UI_DialogSetup();
