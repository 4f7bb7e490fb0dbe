#pragma once
// The king fight's last turn, "SUPER FAST TRIDENT": 9,610 frames in which the box flies
// through the city, a tunnel with a colour puzzle, a breaking monster soul, a snowy forest
// with electric walls, a castle, the core and its wall and the city again, then the trident
// swipes during which the player can no longer die, and the way into the ending room. It
// has no time limit and leaves the battle by changing the room.
//
// Each scene is a file of its own (finale_1_slams.cpp to finale_9_trident.cpp) whose rows count
// from the scene's start below; the turn gathers them into its table.

#include <vector>

#include "battle/battle_turn_kit.h"

class turn_24 : public battle_turn_kit {
    WYRD_OBJECT(turn_24, battle_turn_kit)
public:
    // Where each scene begins on the timeline. A scene's rows count from its start, so moving
    // a scene is changing its number here.
    static constexpr double kSlams = 0;           // gravity slams, fire spirals, bone stars
    static constexpr double kCity = 850;          // the city and the colour puzzle
    static constexpr double kMonsterSoul = 1900;  // the monster soul breaks
    static constexpr double kForest = 2480;       // the snowy forest
    static constexpr double kCastle = 4500;
    static constexpr double kCore = 5710;
    static constexpr double kCoreWall = 6520;
    static constexpr double kCityAgain = 7550;
    static constexpr double kTrident = 7900;
    static constexpr double kLength = kTrident + 1710;  // the frame that leaves for the ending

    turn_24();
    // 0 and 2 as every turn; 3 puts the red soul back.
    void on_user(int event) override;
    void on_alarm(int n) override;  // 1: the collision sound

    // ---- the fields the scenes keep, scene by scene
    // Scene 1: the bone triangles, the fire spirals and the bone stars.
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
    // Scene 2: the tunnels and the colour puzzle.
    std::vector<double> randlist{0, 1, 2};  // puzzle ids, shuffled for each colour wall
    WYRD_FIELD(randlist);
    double process = 0;  // colour-puzzle progress 0..3, advanced by the puzzle bones
    WYRD_FIELD(process);
    double wavelength = 19;  // half-height of the first tunnel's opening
    WYRD_FIELD(wavelength);
    double wavey = 0;  // the tunnel opening's centre this frame
    WYRD_FIELD(wavey);
    // Scene 4: the forest.
    double randsnow = 6;  // the column of the gap in the falling bone rows
    WYRD_FIELD(randsnow);
    double _inv = 0;  // frames until the electric walls can shock again
    WYRD_FIELD(_inv);
    double forest = engine::kNoInstance;  // the endless strip of trees
    // Scene 5: the castle's arrows.
    double _ys = 0;  // the edge (60 or 460) the last arrow trio came from
    WYRD_FIELD(_ys);
    // Scene 7: the core's wall.
    double x_ex = 0;  // extra x offset of the next piston group
    WYRD_FIELD(x_ex);
    double gi = 0;  // the laser group switched off last
    WYRD_FIELD(gi);
    // Scene 9: the beam-cannon spiral.
    double gbangle = 0, gblamda = 0;  // angle and radius of the spiral
    WYRD_FIELD(gbangle);
    WYRD_FIELD(gblamda);
    double gbcenterx = 320, gbcentery = 320;
    WYRD_FIELD(gbcenterx);
    WYRD_FIELD(gbcentery);
};
