#pragma once
// Arrows: small bullets that fly along their direction; a spawner that sheds swaying
// fans of three; and the large arrow that turns to the soul and lunges again and again.

#include "attacks/bullet_bone.h"
#include "battle/battle_bullet.h"

class bullet_bone_arrow : public battle_bullet {
    WYRD_OBJECT(bullet_bone_arrow, battle_bullet)
public:
    double _speed = 0;  // sideways drift in px a frame
    WYRD_FIELD(_speed);
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};

class bullet_bone_arrow_gen : public battle_bullet {
    WYRD_OBJECT(bullet_bone_arrow_gen, battle_bullet)
public:
    double len = 8;  // how far from the centre the arrows appear
    WYRD_FIELD(len);
    double angle = 0;  // the next fan's first arrow
    WYRD_FIELD(angle);
    double sped = 0;  // how far the fan turns from one to the next
    WYRD_FIELD(sped);
    void on_step() override;
    void on_outside_room() override;

private:
    void shed_arrow(double at);
    double clock_ = 0;
};

class bullet_bone_arrow_kessra : public battle_bullet {
    WYRD_OBJECT(bullet_bone_arrow_kessra, battle_bullet)
public:
    double step = 30;  // the lunge cycle, 6 frames longer each time
    WYRD_FIELD(step);
    double shake = 0;
    WYRD_FIELD(shake);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

private:
    void lunge();
    double clock_ = 0;
};

// An arrow of three bones, from before the arrows had a sprite; nothing makes one.
class bullet_bone_arrow_archived : public bullet_bone {
    WYRD_OBJECT(bullet_bone_arrow_archived, bullet_bone)
public:
    void on_draw() override;
};
