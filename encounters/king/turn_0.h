#pragma once
// The opening turn of the king fight: the king's greeting, as long as the meeting stage
// allows; a showcase of every kind of attack the fight holds; the skeleton's and the king's
// banter, longer until the opening has once been seen to its end; then the fight's music and
// backdrop. Its frame counter runs only while the greeting's bubble is gone.

#include "battle/battle_turn_kit.h"

class turn_0 : public battle_turn_kit {
    WYRD_OBJECT(turn_0, battle_turn_kit)
public:
    double b = 0;  // the greeting's bubble
    WYRD_FIELD(b);
    double c = 0, d = 0, e = 0;  // the banter's bubbles
    WYRD_FIELD(c);
    WYRD_FIELD(d);
    WYRD_FIELD(e);
    double c1 = 1, d1 = 1;  // 1 while that step of the banter is still to come
    WYRD_FIELD(c1);
    WYRD_FIELD(d1);
    double wavelength = 20;  // half the gap of the bone wave, pixels
    WYRD_FIELD(wavelength);
    double stat = 1;  // the meeting stage this fight began with
    WYRD_FIELD(stat);
    double stats = 0;  // 1 once an opening has been seen to its end
    WYRD_FIELD(stats);

    turn_0();
    void on_create() override;
    void on_user(int event) override;
    void on_step() override;

    // One step of the banter, from the frame after the skeleton's first line.
    void continue_banter();

private:
    void greet();
    void end_opening();
};
