#pragma once
// The logo screen: the logo with its sound, the press hint after 200 frames,
// and on confirm the question of the language, whose answer every inline
// Chinese or English text of the game follows.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class logo : public engine::Instance {
    WYRD_OBJECT(logo, engine::Instance)
public:
    double _hint = 0;
    WYRD_FIELD(_hint);
    double ye = 1;  // the question is still to be asked
    WYRD_FIELD(ye);
    double enen = 0;  // 50 frames have passed since the question
    WYRD_FIELD(enen);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
};
