// The king's first six turns in their middle, drawn by the real GL renderer, each checked at
// what a player would recognise it by.
#include <functional>

#include "battle/battle_soul.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

using Colour = std::function<bool(int)>;

const Colour kBlack = [](int c) { return c == 0; };
const Colour kWhite = [](int c) {
    return red_of(c) > 230 && green_of(c) > 230 && blue_of(c) > 230;
};
const Colour kBlueHeart = [](int c) {
    return blue_of(c) > 150 && red_of(c) < 80 && green_of(c) < 120;
};
const Colour kRedHeart = [](int c) {
    return red_of(c) > 200 && green_of(c) < 60 && blue_of(c) < 60;
};
const Colour kOrange = [](int c) {
    return red_of(c) > 200 && green_of(c) > 100 && green_of(c) < 200 && blue_of(c) < 110;
};
const Colour kAqua = [](int c) { return red_of(c) < 80 && green_of(c) > 200 && blue_of(c) > 200; };
const Colour kSpearRed = [](int c) {
    return red_of(c) > 120 && green_of(c) < 60 && blue_of(c) < 60;
};
// The crown's gold, also as the half-transparent mirror images show it.
const Colour kGold = [](int c) {
    return red_of(c) > 150 && green_of(c) > 100 && green_of(c) < 190 && blue_of(c) < 90;
};

}  // namespace

class KingTurns1To6ShotTest : public KingTurnShotTest {
protected:
    // The inside of the box, 6 px in from its frame.
    int inside(const Screenshot& s, const Colour& is) {
        const battle_board& b = board();
        return s.count_if(static_cast<int>(b.x - b.left + 6), static_cast<int>(b.y - b.up + 6),
                          static_cast<int>(b.x + b.right - 6), static_cast<int>(b.y + b.down - 6),
                          is);
    }
};

// The blue heart has fallen to the top of the tall box after the first flip, and fire sources
// ride along both of its long edges.
TEST_F(KingTurns1To6ShotTest, Turn1TheBlueHeartAndTheFireOnTheEdges) {
    Screenshot s = shot_of_turn(1, 260, "turn_1");
    const battle_board& b = board();
    EXPECT_GT(inside(s, kBlueHeart), 100);
    EXPECT_LT(soul().y, b.y - b.up + 20);  // fallen upward
    const int bottom = static_cast<int>(b.y + b.down), top = static_cast<int>(b.y - b.up);
    EXPECT_GT(s.count_if(90, bottom - 12, 550, bottom - 6, kWhite), 20);
    EXPECT_GT(s.count_if(90, top + 6, 550, top + 12, kWhite), 20);
    EXPECT_GT(s.count_if(90, top, 550, top + 24, kBlueHeart), 50);  // the heart against the top
}

// The box reaches up to the top of the screen; the swinging emitter sheds orange and aqua fire.
TEST_F(KingTurns1To6ShotTest, Turn2TheTallBoxFullOfOrangeAndAquaFire) {
    Screenshot s = shot_of_turn(2, 130, "turn_2");
    EXPECT_TRUE(kWhite(s.color(320, 18)));  // the top of the frame, at y 20 less its thickness
    EXPECT_GT(inside(s, kOrange), 200);
    EXPECT_GT(inside(s, kAqua), 200);
}

// After the blackout only a small window around the heart shows the maze; the fight behind it
// is lit again.
TEST_F(KingTurns1To6ShotTest, Turn3AWindowOnTheMazeAroundTheHeart) {
    Screenshot s = shot_of_turn(3, 200, "turn_3");
    const battle_board& b = board();
    EXPECT_EQ(b.x, soul().x);
    EXPECT_EQ(b.up + b.down, 128);
    EXPECT_TRUE(kWhite(s.color(static_cast<int>(b.x), static_cast<int>(b.y - b.up - 2))));
    EXPECT_GT(inside(s, kRedHeart), 50);
    EXPECT_GT(inside(s, kWhite), 80);                   // bone walls
    EXPECT_GT(inside(s, kBlack), 8000);                 // on black
    EXPECT_GT(s.count_if(0, 0, 639, 380, kGold), 100);  // not dark
}

// Two kings, one each side of the box, each with his crown.
TEST_F(KingTurns1To6ShotTest, Turn4TheKingsTwoMirrorImages) {
    Screenshot s = shot_of_turn(4, 260, "turn_4");
    EXPECT_GT(s.count_if(100, 20, 300, 70, kGold), 40);
    EXPECT_GT(s.count_if(420, 20, 639, 70, kGold), 40);
    EXPECT_EQ(s.count_if(300, 20, 340, 70, kGold), 0);         // no king left in the middle
    EXPECT_GT(s.count_if(305, 305, 335, 335, kRedHeart), 30);  // the heart in the box between them
}

// A ring of white bones around the heart inside the box, fire falling all over the screen.
TEST_F(KingTurns1To6ShotTest, Turn5TheRingOfBonesAroundTheHeart) {
    Screenshot s = shot_of_turn(5, 400, "turn_5");
    EXPECT_GT(inside(s, kWhite), 400);
    EXPECT_GT(inside(s, kRedHeart), 20);
    EXPECT_GT(s.count_if(0, 0, 120, 200, kWhite), 1000);  // fire falling beside the king
    EXPECT_GT(s.count_if(500, 0, 639, 80, kWhite), 300);  // and beyond the skeleton
    EXPECT_GT(s.count_if(0, 0, 639, 479, kWhite), 3000);
}

// Red spears thrust in from both sides while the box is squeezed narrow around the blue heart.
TEST_F(KingTurns1To6ShotTest, Turn6SpearsSqueezeTheBox) {
    Screenshot s = shot_of_turn(6, 153, "turn_6");  // between the squeeze and the widening
    const battle_board& b = board();
    EXPECT_LT(b.left, 200);
    // The frame's left side, a few pixels either way as the box moves between frames.
    const int frame_x = static_cast<int>(b.x - b.left - 2), mid = static_cast<int>(b.y);
    EXPECT_GT(s.count_if(frame_x - 12, mid, frame_x + 12, mid, kWhite), 2);
    EXPECT_GT(inside(s, kSpearRed), 200);
    EXPECT_GT(inside(s, kBlueHeart), 100);
    EXPECT_GT(s.count_if(300, 360, 340, 388, kBlueHeart), 50);  // on the floor between the spears
}
