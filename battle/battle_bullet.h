#pragma once
// The base of everything that hurts the soul, and the two templates that hurt
// only a moving or only a still soul.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_bullet : public engine::Instance {
    WYRD_OBJECT(battle_bullet, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_user(int event) override;
    void on_draw() override;  // into the board surface, so the box clips it
    // While time stands still the bullet keeps its place but still hurts by its last rule.
    void on_frozen_step() override;

protected:
    // Starts the hit hand-shake when the bullet overlaps the soul and the rule lets it.
    void touch_soul(bool (*hurts)(double moved));

private:
    bool (*last_rule_)(double moved) = nullptr;
};

class battle_still : public battle_bullet {
    WYRD_OBJECT(battle_still, battle_bullet)
public:
    void on_step() override;
};

class battle_move : public battle_bullet {
    WYRD_OBJECT(battle_move, battle_bullet)
public:
    void on_step() override;
};

bool Battle_IsBulletValid(double value);
