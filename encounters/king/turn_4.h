#pragma once
// The king's fourth turn: the king splits into two mirror images, two eyes preview the colours
// of their coming slashes, and the two swipe sequences never show one colour at the same slash;
// meanwhile thirteen volleys of four beam cannons close in on the soul.

#include <array>

#include "battle/battle_turn_kit.h"

class turn_4 : public battle_turn_kit {
    WYRD_OBJECT(turn_4, battle_turn_kit)
public:
    static constexpr size_t kSlashes = 10;
    // Beam colour codes of the slashes, drawn when the turn is made: right and left image.
    std::array<double, kSlashes> R{}, L{};
    WYRD_FIELD(R);
    WYRD_FIELD(L);

    turn_4();
    void on_user(int event) override;
};
