// The gravity slam against a real soul and the skeleton's strike that goes with it: the
// soul turned blue or kept blue, its new up and slam, and each direction's strike frames
// and head nudges, step by step.
#include "attacks/rell_gragen.h"
#include "battle/battle_soul_blue.h"
#include "encounters/king/enemy_rell.h"
#include "engine/assets/assets.h"
#include "tests/attacks/attack_test_fixture.h"

// Runs cr_grav and rell_gragen through real frames of the game and reads the results off the soul
// and the enemy. The first two tests slam through cr_grav, the last two create the strike by hand
// to choose its dir and level. The enemy is made only when a test first asks for it, so a test
// that reads its pose calls rell() before the frames run.
class GravitySlamTest : public AttackTest {
protected:
    enemy_Rell* rell() {
        if (!rell_) rell_ = engine::rt().create<enemy_Rell>(320, 220);
        return rell_;
    }
    // Looked up afresh on each call, so it finds the soul that stands now, even after a slam has
    // replaced the earlier one.
    battle_soul_blue* blue() {
        return static_cast<battle_soul_blue*>(engine::rt().first(battle_soul_blue::type_number()));
    }

private:
    enemy_Rell* rell_ = nullptr;
};

TEST_F(GravitySlamTest, TheSlamTurnsTheSoulBlueWhereItStoodAndThrowsItTowardItsNewDown) {
    rell();
    // Copied before the slam, because the soul read here may be gone once it has turned blue.
    const double x = soul().x, y = soul().y;
    cr_grav(180, 3);
    ASSERT_NE(blue(), nullptr);
    EXPECT_EQ(engine::rt().count(battle_soul::type_number()), 1);
    EXPECT_EQ(blue()->x, x);
    EXPECT_EQ(blue()->y, y);
    EXPECT_EQ(blue()->dir, 180);
    EXPECT_EQ(blue()->dragged, 1) << "slammed";
    game.frames(1);
    EXPECT_EQ(rell()->spr_strike, engine::sprite_number("spr_rell_strike"))
        << "the slam goes right";
    EXPECT_EQ(rell()->states, -1);
    // That makes 1 + 8 = 9 frames with the strike still there; the tenth removes it.
    game.frames(8);
    EXPECT_EQ(engine::rt().count(rell_gragen::type_number()), 1);
    game.frames(1);
    EXPECT_EQ(engine::rt().count(rell_gragen::type_number()), 0) << "3 x 3 + 1 frames";
    EXPECT_EQ(rell()->states, -1) << "the strike pose stays for the turn to undo";
}

TEST_F(GravitySlamTest, ASlamOnABlueSoulKeepsItAndOnlyTurnsAndThrowsIt) {
    cr_grav(90, 4);
    // Long enough for a strike of level 4 to finish: 3 x 4 + 1 = 13 frames.
    game.frames(20);
    battle_soul_blue* first = blue();
    // Cleared by hand, so that the 1 expected below can come only from the second slam.
    first->dragged = 0;
    cr_grav(270, 4);
    EXPECT_EQ(blue(), first);
    EXPECT_EQ(first->dir, 270);
    EXPECT_EQ(first->dragged, 1);
}

TEST_F(GravitySlamTest, EachDirectionPlaysItsStrikeFramesAndHeadNudges) {
    const struct {
        double dir;
        const char* sprite;
        bool nudges_x;
        // One entry per step. The nudges are absolute offsets, not sums: from 7, the first step at
        // dir 0 must give -4, not 3.
        double strike[4], nudge[4];
    } cases[] = {
        {0, "spr_rell_strike", true, {1, 2, 3, 4}, {-4, -8, 10, 4}},
        {90, "spr_rell_strike_up", false, {1, 2, 3, 4}, {10, 4, -4, 0}},
        {180, "spr_rell_strike", true, {3, 2, 1, 0}, {10, -8, -4, 0}},
        {270, "spr_rell_strike_down", false, {1, 2, 3, 4}, {0, 6, 8, 10}},
        {-90, "spr_rell_strike_down", false, {1, 2, 3, 4}, {0, 6, 8, 10}},  // counted from 360
        {450, "spr_rell_strike_up", false, {1, 2, 3, 4}, {10, 4, -4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir);
        // No row expects 7, so a step that leaves either offset unwritten fails. The enemy is
        // shared by all cases, and this also wipes what the last one left.
        rell()->headoffsetx = rell()->headoffsety = 7;
        auto* g = engine::rt().create<rell_gragen>(0, 0);
        g->dir = c.dir;
        g->level = 2;
        for (int step = 0; step < 4; ++step) {
            // At level 2 the steps fall on frames 1, 3, 5 and 7, and the strike is gone by the end
            // of the seventh.
            game.frames(step == 0 ? 1 : 2);
            EXPECT_EQ(rell()->strike, c.strike[step]) << "step " << step + 1;
            EXPECT_EQ(c.nudges_x ? rell()->headoffsetx : rell()->headoffsety, c.nudge[step])
                << "step " << step + 1;
            EXPECT_EQ(c.nudges_x ? rell()->headoffsety : rell()->headoffsetx, 0)
                << "the other offset is cleared";
        }
        EXPECT_EQ(rell()->spr_strike, engine::sprite_number(c.sprite));
        EXPECT_EQ(engine::rt().count(rell_gragen::type_number()), 0);
    }
}

TEST_F(GravitySlamTest, AStrikeWithNoFramesAStepStillEnds) {
    auto* g = engine::rt().create<rell_gragen>(0, 0);
    g->level = 0;
    game.frames(4);
    EXPECT_EQ(engine::rt().count(rell_gragen::type_number()), 0);
}
