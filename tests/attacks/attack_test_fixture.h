#pragma once
// A battle in the middle of an endless turn with no bullets of its own, where attack
// objects can be set loose on the soul and every frame's hits counted.

#include "core/player.h"
#include "tests/battle/battle_fixture.h"

class AttackTest : public BattleTest {
protected:
    using BattleTest::BattleTest;

    void SetUp() override {
        BattleTest::SetUp();
        battle_test_setup().time = -1;
        battle_test_setup().bullets = 0;
        enter_battle();
        start_turn();
        while (Battle_GetState() != BATTLE_STATE_TURN) game.frames(1);
    }

    // One frame with the soul's protection and HP restored first: true when something hit it.
    bool hit_in_next_frame() {
        soul()._inv = soul()._invkr = 0;
        Player_SetHp(Player_GetHpMax());
        game.frames(1);
        return Player_GetHp() < Player_GetHpMax();
    }

    // Keeps the soul stepping left and right on alternate frames, so it counts as moving.
    void set_moving(bool on) { moving_ = on; }
    bool hit_in_next_frame_moving() {
        if (moving_) {
            hold(kKeyLeft, flip_);
            hold(kKeyRight, !flip_);
            flip_ = !flip_;
        }
        bool hit = hit_in_next_frame();
        hold(kKeyLeft, false);
        hold(kKeyRight, false);
        return hit;
    }

    // The frames, counted from 1, in which the soul was hit during the next n frames.
    std::vector<int> hit_frames(int n) {
        std::vector<int> frames;
        for (int f = 1; f <= n; ++f)
            if (hit_in_next_frame_moving()) frames.push_back(f);
        return frames;
    }

    template <class T>
    int count() {
        return engine::rt().count(T::type_number());
    }

private:
    bool moving_ = false, flip_ = false;
};
