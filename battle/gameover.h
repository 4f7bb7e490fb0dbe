#pragma once
// The game-over screen: the heart breaks where the soul died and flies apart,
// the death is paid for in coins on a tally board, and confirm goes back to the
// last save, or to the final room when there is none.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr double GAMEOVER_COINS_PER_DEATH = 5;
constexpr double GAMEOVER_COINS_PER_TURN = 15;

class gameover : public engine::Instance {
    WYRD_OBJECT(gameover, engine::Instance)
public:
    double DEATH = 0;  // deaths so far, this one included
    WYRD_FIELD(DEATH);
    double death_turn = 0;  // turns begun in the king fight
    WYRD_FIELD(death_turn);
    double total = 0;  // coins this death earns
    WYRD_FIELD(total);
    double coin = 0;  // coins before the reward
    WYRD_FIELD(coin);
    double pressed = 0;
    WYRD_FIELD(pressed);
    double board_enable = 0;
    WYRD_FIELD(board_enable);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    void pay_for_the_death();
    void break_heart();
    void shatter();
    void go_back();
    void draw_board() const;
};

// One piece of the broken heart: thrown off in a random direction, falling, gone once
// it leaves the room.
class gameover_shard : public engine::Instance {
    WYRD_OBJECT(gameover_shard, engine::Instance)
public:
    void on_create() override;
    void on_outside_room() override;
};
