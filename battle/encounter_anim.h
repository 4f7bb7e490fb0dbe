#pragma once
// The way from the overworld into a battle: an exclamation mark over the
// player, a black screen, the heart flashing three times on the player, its
// glide to the FIGHT button, and the fade into the battle room.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class encounter_anim : public engine::Instance {
    WYRD_OBJECT(encounter_anim, engine::Instance)
public:
    double _encounter = -1;
    WYRD_FIELD(_encounter);
    double _exclam = 1;
    WYRD_FIELD(_exclam);
    double _quick = 0;
    WYRD_FIELD(_quick);
    double _soul_x = 48, _soul_y = 454;
    WYRD_FIELD(_soul_x);
    WYRD_FIELD(_soul_y);
    double _draw_soul = 0;
    WYRD_FIELD(_draw_soul);
    double _draw_soul_x = 0, _draw_soul_y = 0;
    WYRD_FIELD(_draw_soul_x);
    WYRD_FIELD(_draw_soul_y);
    double _draw_player = 0;
    WYRD_FIELD(_draw_player);
    double _draw_black = 0;
    WYRD_FIELD(_draw_black);
    double _flash = 0;
    WYRD_FIELD(_flash);

    void on_create() override;
    void on_alarm(int n) override;
    void on_cleanup() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    // The stages run one after another on alarm 0: an alarm armed from its own event counts
    // from the next frame, whatever order the engine takes the alarms in.
    enum class Stage { Mark, BlackScreen, Flash, EnterBattle };
    Stage stage_ = Stage::Mark;
    void arm(Stage next, double frames);
    double slowness() const;  // 2 at normal speed, 1 when quick
    void show_mark();
    void black_screen();
    void flash_or_glide();
    void enter_battle();
};

// The mark over the player's head; it lives `time` frames.
class exclamation : public engine::Instance {
    WYRD_OBJECT(exclamation, engine::Instance)
public:
    double time = 60;
    WYRD_FIELD(time);
    double _time = 0;
    WYRD_FIELD(_time);

    void on_create() override;
    void on_step() override;
};
