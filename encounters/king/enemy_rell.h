#pragma once
// The skeleton, Rell, who fights beside the king. He has no turns of his own:
// the king's turns make him speak, gesture and sweat by writing his fields. He
// answers the ACT Check, sidesteps every confirmed FIGHT aimed at him, and is
// drawn as a puppet of legs, body and face in the pose `states` (SKELETON_POSE_*).

#include "attacks/rell_gragen.h"
#include "battle/battle_enemy.h"
#include "encounters/king/king_defs.h"

class enemy_Rell : public battle_enemy, public Striker {
    WYRD_OBJECT(enemy_Rell, battle_enemy)
public:
    double states = SKELETON_POSE_NORMAL;
    WYRD_FIELD(states);
    double heads = 8, body = 0, legs = 0;
    WYRD_FIELD(heads);
    WYRD_FIELD(body);
    WYRD_FIELD(legs);
    double xss = 320, ys = 220;
    WYRD_FIELD(xss);
    WYRD_FIELD(ys);
    double moving = 0, siner = 0;
    WYRD_FIELD(moving);
    WYRD_FIELD(siner);
    double sweat = -1;  // the sweat drop's frame; none below 0
    WYRD_FIELD(sweat);
    double spr_strike = 187, strike = 0;  // the strike pose's sprite and frame
    WYRD_FIELD(spr_strike);
    WYRD_FIELD(strike);
    double headoffsetx = 0, headoffsety = 0;
    WYRD_FIELD(headoffsetx);
    WYRD_FIELD(headoffsety);
    double dodges = 0;
    WYRD_FIELD(dodges);

    // Not the base enemy's creation: that would clear the switches the king has just set.
    void on_create() override;
    void on_user(int event) override;
    void on_draw() override;

    // The slam gesture strikes with him.
    void strike_begin(double sprite, double frame) override;
    void strike_advance(double frames) override { strike += frames; }
    void strike_nudge_head(bool vertical, double offset) override {
        (vertical ? headoffsety : headoffsetx) = offset;
    }

private:
    void answer_fight_display();
    void draw_face(double dx, double dy) const;
};
