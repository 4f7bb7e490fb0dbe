// The king's swipe against a real soul and beside the real king: each slash's colour and
// when it hurts, the mirror step, pauses, the king's pose swinging with it, the extra damage
// of the deadly swipe, and how it ends.
#include "attacks/bullet_swipe.h"

#include "battle/battle_defs.h"
#include "encounters/king/enemy_borvak.h"
#include "tests/attacks/attack_test_fixture.h"

class SwipeTest : public AttackTest {
protected:
    // The king is made on first call, so tests that do not ask for him also show that a swipe
    // works with no king present. Where his pose matters, call this before making the swipe, since
    // the swipe poses him as it is created.
    enemy_Borvak* king() {
        if (!king_) king_ = engine::rt().create<enemy_Borvak>(320, 120);
        return king_;
    }
    // A negative x stands for the soul's own column. Slashes and speed are filled in after
    // creation, before the first step.
    bullet_swipe* swipe(std::vector<double> attack, double sped, double x = -1) {
        auto* s = engine::rt().create<bullet_swipe>(x < 0 ? soul().x : x, soul().y);
        s->attack = std::move(attack);
        s->sped = sped;
        return s;
    }

private:
    enemy_Borvak* king_ = nullptr;
};

TEST_F(SwipeTest, EachSlashHurtsByItsOwnColourAndTintsTheSwipe) {
    for (bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        // At sped 2 a slash lasts 7 × 2 = 14 frames.
        auto* s = swipe({BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE}, 2);
        set_moving(moving);
        std::vector<int> first = hit_frames(13);
        EXPECT_EQ(s->image_blend, 16776960) << "aqua";
        // Frame 14 is run apart from the first 13 so the tint can be read on both sides of the
        // change.
        if (hit_in_next_frame_moving()) first.push_back(14);
        EXPECT_EQ(s->image_blend, 4235519)
            << "the next slash's colour shows from the last frame of this one";
        const std::vector<int> second = hit_frames(14);
        EXPECT_EQ(s->image_blend, 4235519) << "orange";
        // A moving soul is hit in all 14 frames of the blue slash and none of the orange; a still
        // one gets the reverse.
        EXPECT_EQ(first.size(), moving ? 14u : 0u);
        EXPECT_EQ(second.size(), moving ? 0u : 14u);
        EXPECT_EQ(count<bullet_swipe>(), 1);
        game.frames(1);
        EXPECT_EQ(count<bullet_swipe>(), 0) << "7 x sped after the mirror step of its last slash";
    }
}

TEST_F(SwipeTest, OneSlashGoesBothWaysWhileTheKingSwingsAndThenStandsAgain) {
    king()->miryes = 0;
    auto* s = swipe({BEAM_TYPE_NORMAL}, 1);
    // The starting side varies, so the expected values are built from ran: 0 gives pose 15 and
    // scale -2, 1 gives pose 14 and scale 2.
    const double first_pose = king()->state;
    EXPECT_EQ(first_pose, 15 - s->ran);
    EXPECT_EQ(s->image_xscale, -2 + 4 * s->ran);
    game.frames(7);
    EXPECT_EQ(king()->swipe, 7) << "the king's trident follows the animation";
    game.frames(1);
    EXPECT_EQ(s->image_xscale, 2 - 4 * s->ran) << "mirrored for the way back";
    // The two poses add up to 29, so the subtraction turns 15 into 14 and 14 into 15.
    EXPECT_EQ(king()->state, 29 - first_pose);
    EXPECT_EQ(king()->swipe, 0);
    game.frames(7);
    EXPECT_EQ(count<bullet_swipe>(), 0);
    EXPECT_EQ(king()->state, KING_POSE_NORMAL);
}

TEST_F(SwipeTest, WithHisMirrorImageOnlyTheRightHandSwipeSwingsTheKing) {
    king()->miryes = 1;
    auto* left = swipe({BEAM_TYPE_NORMAL, BEAM_TYPE_NORMAL}, 1, 160);
    EXPECT_EQ(left->ran, 0);
    EXPECT_EQ(king()->state, KING_POSE_SWIPE_MIRRORED);
    // Eight frames at sped 1 reach the mirror step, the point where the king's pose would change.
    game.frames(8);
    EXPECT_EQ(king()->state, KING_POSE_SWIPE_MIRRORED) << "x 160 leaves the pose";
    // Removed so that the change of pose below can come from the swipe at 480 alone.
    engine::rt().destroy(left);
    swipe({BEAM_TYPE_NORMAL, BEAM_TYPE_NORMAL}, 1, 480);
    game.frames(8);
    EXPECT_EQ(king()->state, KING_POSE_SWIPE);
}

TEST_F(SwipeTest, APauseAfterEachSlashHurtsNothingAndADelayHoldsTheFirst) {
    auto* s = swipe({BEAM_TYPE_NORMAL, BEAM_TYPE_NORMAL, BEAM_TYPE_NORMAL}, 1);
    s->wait = 7;
    // A superwait of 2 costs three frames, so the first hit falls in frame 4. The pause of 7 then
    // covers frames 12 to 18.
    s->superwait = 2;
    const std::vector<int> hits = hit_frames(31);
    // 3 frames of delay, slash 1 with its mirror frame, a pause of 7, slash 2 with its mirror
    // frame, and a pause the end falls in: the last slash never comes.
    const std::vector<int> expected = {4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 24, 25};
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(count<bullet_swipe>(), 1);
    game.frames(1);
    EXPECT_EQ(count<bullet_swipe>(), 0) << "7 frames after the mirror step of the last slash";
}

TEST_F(SwipeTest, TheDeadlySwipeTakesFiftyMoreOnEveryAcceptedHit) {
    // A high maximum leaves room for the full loss of 65, which could otherwise be cut short at
    // zero health.
    Player_SetHpMax(200);
    auto* s = swipe({BEAM_TYPE_NORMAL}, 3);
    s->superkill = 1;
    EXPECT_TRUE(hit_in_next_frame());
    EXPECT_EQ(Player_GetHp(), Player_GetHpMax() - 15 - 50);
}

TEST_F(SwipeTest, TheTurnsEndRemovesItAndLeavesTheKingsPose) {
    king()->miryes = 0;
    swipe({BEAM_TYPE_NORMAL}, 3);
    // Read before the event, as the pose depends on the swipe's starting side. A swipe that runs
    // out stands the king up again; one ended by the turn must not touch him.
    const double pose = king()->state;
    engine::rt().user_event_all(battle_bullet::type_number(), BATTLE_BULLET_EVENT_TURN_END);
    game.frames(1);
    EXPECT_EQ(count<bullet_swipe>(), 0);
    EXPECT_EQ(king()->state, pose);
}

TEST_F(SwipeTest, ASwipeWithNoSlashesOrNoFramesStillEnds) {
    // Two empty cases: no slash to play at all, and a slash whose length is 7 × 0 frames. Neither
    // may wait for an animation that does not come.
    swipe({}, 2);
    swipe({BEAM_TYPE_NORMAL}, 0);
    game.frames(30);
    EXPECT_EQ(count<bullet_swipe>(), 0);
}
