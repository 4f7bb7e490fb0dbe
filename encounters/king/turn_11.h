#pragma once
// The king's eleventh turn: hands of bone push the small box around a three-by-three grid,
// once a second, while a breathing ring of bones circles it and fire hands launch from the
// side of the last push; at the end the hands circle the screen.

#include "battle/battle_turn_kit.h"

class turn_11 : public battle_turn_kit {
    WYRD_OBJECT(turn_11, battle_turn_kit)
public:
    double xindex = 0;  // the box's column: -1 left, 0 middle, 1 right
    WYRD_FIELD(xindex);
    double yindex = -1;  // its row: -1 bottom, 0 middle, 1 top
    WYRD_FIELD(yindex);
    double cxs = 0;  // the side of the last push: 0 right, 1 above, 2 left, 3 below
    WYRD_FIELD(cxs);

    turn_11();
    void on_user(int event) override;
};
