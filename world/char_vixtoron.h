#pragma once
// The robot star of the long hall. When the player has heard it out (its trigger,
// `trigger_vxtneo`, starts the talk), it runs off down the screen; the player follows
// a few steps and the CORE fight begins.

#include "world/char.h"
#include "world/trigger.h"

class char_vixtoron : public char_ {
    WYRD_OBJECT(char_vixtoron, char_)
public:
    double running = 0;  // 1 once it has run off
    WYRD_FIELD(running);

    void on_create() override;
    void on_step() override;
    void on_user(int event) override;
    void on_alarm(int n) override;
};

class trigger_vxtneo : public trigger {
    WYRD_OBJECT(trigger_vxtneo, trigger)
public:
    void on_create() override { user_char = 0; }
    void on_user(int event) override;
};
