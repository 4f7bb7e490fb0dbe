#pragma once
// A draft of turn 12: two rows of bones that close on the soul column by column while cannons
// aim at it and the box sways. Nothing in the game makes it. Its end leaves no posture bar
// behind: one made there would stand in the menu after it.

#include <array>

#include "battle/battle_turn_kit.h"

class turnx_12 : public battle_turn_kit {
    WYRD_OBJECT(turnx_12, battle_turn_kit)
public:
    static constexpr int kColumns = 12;
    std::array<double, kColumns> track{};   // the upper bones, hanging from the box's top
    std::array<double, kColumns> trackd{};  // the lower bones, standing on its floor
    WYRD_FIELD(track);
    WYRD_FIELD(trackd);

    turnx_12();
};
