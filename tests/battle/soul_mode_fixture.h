#pragma once
// A battle in its turn, with an endless test turn, no bullets and a 200 × 200 box, in which a test
// switches the soul to the mode it tries.

#include "battle/battle_defs.h"
#include "tests/battle/battle_fixture.h"

class SoulModeTest : public BattleTest {
protected:
    explicit SoulModeTest(const engine::PlatformOptions& platform = {}) : BattleTest(platform) {}

    void SetUp() override {
        BattleTest::SetUp();
        battle_test_setup().time = -1;
        battle_test_setup().bullets = 0;
        battle_test_setup().box_up = battle_test_setup().box_down = 100;
        battle_test_setup().box_left = battle_test_setup().box_right = 100;
        enter_battle();
        start_turn();
        game.frames(40);
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    }

    template <class T>
    T& become(double x = 320, double y = 320) {
        Battle_SetSoul(T::type_number());
        soul().x = x, soul().y = y;
        return static_cast<T&>(soul());
    }

    // The box's inner edges.
    double top() { return board().y - board().up; }
    double bottom() { return board().y + board().down; }
    double left_edge() { return board().x - board().left; }
    double right_edge() { return board().x + board().right; }
    // Where the gravity heart rests, its feet on the inside of the 5 px frame.
    double floor_y() { return bottom() - 5 - 8; }
    double ceiling_y() { return top() + 5 + 8; }
};
