#pragma once
// Invisible zones that act when a character walks into them: the base
// `trigger` raises its enter and leave events; its children warp to another
// room, show a line once for all games, leave the game, start a battle, or
// lead into the shop.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int TRIGGER_EVENT_ENTER = 0;
constexpr int TRIGGER_EVENT_LEAVE = 1;

class trigger : public engine::Instance {
    WYRD_OBJECT(trigger, engine::Instance)
public:
    double user_char = -1;
    WYRD_FIELD(user_char);
    double _triggered = 0;
    WYRD_FIELD(_triggered);
    double _collided_previous = 0;
    WYRD_FIELD(_collided_previous);

    void on_step() override;
    void on_user(int event) override;
    void on_draw() override {}

private:
    bool character_inside() const;
};

class trigger_warp : public trigger {
    WYRD_OBJECT(trigger_warp, trigger)
public:
    double target_room = -1;
    WYRD_FIELD(target_room);
    double target_landmark = -1;
    WYRD_FIELD(target_landmark);
    double fade_in_time = 20, fade_in_color = 0, fade_out_time = 20, fade_out_color = 0;
    WYRD_FIELD(fade_in_time);
    WYRD_FIELD(fade_in_color);
    WYRD_FIELD(fade_out_time);
    WYRD_FIELD(fade_out_color);
    double bgm_fade = 0, bgm_fade_time = 20;
    WYRD_FIELD(bgm_fade);
    WYRD_FIELD(bgm_fade_time);
    double warp_wait = 0;
    WYRD_FIELD(warp_wait);
    double player_dir = -1;
    WYRD_FIELD(player_dir);

    void on_create() override { user_char = 0; }
    void on_user(int event) override;
    void on_alarm(int n) override;
};

class trigger_dialog : public trigger {
    WYRD_OBJECT(trigger_dialog, trigger)
public:
    std::string dialog;
    WYRD_FIELD(dialog);
    double _meet_stage = 0;  // the meeting stage when the room began
    WYRD_FIELD(_meet_stage);
    void on_create() override;
    void on_user(int event) override;
};

class trigger_get : public trigger {
    WYRD_OBJECT(trigger_get, trigger)
public:
    void on_user(int event) override;
    void on_alarm(int n) override;
};

class trigger_battle : public trigger {
    WYRD_OBJECT(trigger_battle, trigger)
public:
    double battle_id = 4;  // ENCOUNTER_KING_HARD
    WYRD_FIELD(battle_id);
    void on_user(int event) override;
};

class trigger_battlec : public trigger {
    WYRD_OBJECT(trigger_battlec, trigger)
public:
    void on_user(int event) override;
};
