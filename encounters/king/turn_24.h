#pragma once
// The king fight's last turn, "SUPER FAST TRIDENT": 9,610 frames in which the box flies
// through the city, a tunnel with a colour puzzle, a breaking monster soul, a snowy forest
// with electric walls, a castle, the core and its wall and the city again, then the trident
// swipes during which the player can no longer die, and the way into the ending room. It
// has no time limit and leaves the battle by changing the room.

#include <vector>

#include "battle/battle_turn_kit.h"

class turn_24 : public battle_turn_kit {
    WYRD_OBJECT(turn_24, battle_turn_kit)
public:
    static constexpr double kLength = 9610;  // the frame that leaves for the ending

    std::vector<double> randlist{0, 1, 2};  // puzzle ids, shuffled for each colour wall
    WYRD_FIELD(randlist);
    double process = 0;  // colour-puzzle progress 0..3, advanced by the puzzle bones
    WYRD_FIELD(process);
    double centerx = 320, centery = 320;  // the present bone triangle's centre
    WYRD_FIELD(centerx);
    WYRD_FIELD(centery);
    double length = 68, height = 25, boneNum = 30, edge = 3;  // bone-triangle geometry
    WYRD_FIELD(length);
    WYRD_FIELD(height);
    WYRD_FIELD(boneNum);
    WYRD_FIELD(edge);
    double inAngle = 0;
    WYRD_FIELD(inAngle);
    double _angle = 0;  // the fire spirals' rotation
    WYRD_FIELD(_angle);
    double _angle2 = 0;  // the bone stars' rotation
    WYRD_FIELD(_angle2);
    double com = 1;  // turning sense of the next fire spiral
    WYRD_FIELD(com);
    double wavelength = 19;  // half-height of the first tunnel's opening
    WYRD_FIELD(wavelength);
    double wavey = 0;  // the tunnel opening's centre this frame
    WYRD_FIELD(wavey);
    double inst = engine::kNoInstance;  // the scenery layer set up last
    WYRD_FIELD(inst);
    double randsnow = 6;  // the column of the gap in the falling bone rows
    WYRD_FIELD(randsnow);
    double _inv = 0;  // frames until the electric walls can shock again
    WYRD_FIELD(_inv);
    double _ys = 0;  // the edge (60 or 460) the last arrow trio came from
    WYRD_FIELD(_ys);
    double x_ex = 0;  // extra x offset of the next piston group
    WYRD_FIELD(x_ex);
    double gi = 0;  // the laser group switched off last
    WYRD_FIELD(gi);
    double gbangle = 0, gblamda = 0;  // angle and radius of the beam-cannon spiral
    WYRD_FIELD(gbangle);
    WYRD_FIELD(gblamda);
    double gbcenterx = 320, gbcentery = 320;
    WYRD_FIELD(gbcenterx);
    WYRD_FIELD(gbcentery);

    double forest = engine::kNoInstance;  // the endless strip of trees

    turn_24();
    // 0 and 2 as every turn; 3 puts the red soul back; 4 sets up the layer in `inst`.
    void on_user(int event) override;
    void on_alarm(int n) override;  // 1: the collision sound

    // A scenery layer of the sprite, set up by user event 4; the caller then changes what its
    // scene wants.
    engine::Instance& add_layer(int sprite, double x, double y, double depth);

private:
    void set_up_layer();
};
