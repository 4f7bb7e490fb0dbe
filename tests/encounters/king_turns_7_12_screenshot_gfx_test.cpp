// The king's turns 7 to 12 in the middle of each, drawn by the real GL renderer: what a player
// would recognise of each turn, checked at the pixels that show it.
#include "attacks/bullet_spear.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_turn_kit.h"
#include "core/globals.h"
#include "engine/gfx/draw.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

const int kRedSoul = gfx::make_color(0xff, 0, 0), kBlueSoul = gfx::make_color(0, 0x42, 0xff);
const int kPlatform = gfx::make_color(0, 0x80, 0);

class KingTurnsScreenshotTest : public KingFightTest {
protected:
    KingTurnsScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
    }

    // Into turn n with its speech cut short, and on to the step that sees frame t. The soul
    // stands still and is not hit, so the picture shows the turn, not the soul's flashing.
    void play_turn_to(double n, double t, const char* name,
                      double soul_before = battle_soul_red::type_number()) {
        enter_king_fight();
        skip_opening();
        stand_as_after_opening();
        Battle_SetSoul(soul_before);
        fight_into_turn(n);
        for (int i = 0; i < 200 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
            engine::rt().with<battle_dialog_enemy>(
                [](battle_dialog_enemy& b) { engine::rt().destroy(&b); });
            game.frames(1);
        }
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
        auto& turn =
            *dynamic_cast<battle_turn_kit*>(engine::rt().nth(battle_turn::type_number(), 0));
        while (turn.tl1 <= t) {
            if (battle_soul* s = Battle_GetSoulInstance()) s->stinv = 1;
            game.frames(1);
        }
        shot = shot_kept_as(name);
    }
    void expect_soul(int colour) {
        const battle_soul& s = soul();
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        EXPECT_GT(shot.count(x - 8, y - 8, x + 8, y + 8, colour), 40);
    }
    // Rows of a column that hold no white at all.
    int clear_rows(int x1, int x2, int y1, int y2) const {
        int rows = 0;
        for (int y = y1; y <= y2; ++y) rows += shot.count(x1, y, x2, y, gfx::kWhite) == 0;
        return rows;
    }

    Screenshot shot;
};

}  // namespace

// Two gates of bones meet the heart from both sides, each a white column with one gap.
TEST_F(KingTurnsScreenshotTest, TurnSevensGatesCloseInWithTheirGaps) {
    play_turn_to(7, 75, "turn_7_gates", battle_soul_blue::type_number());
    expect_box_frame(shot);
    expect_soul(kBlueSoul);     // the blue soul that turn 6 leaves, set here as it would be
    for (int x : {300, 340}) {  // 75 frames at 4 px from either side of the room
        SCOPED_TRACE(x);
        EXPECT_GT(shot.count(x - 8, 257, x + 8, 383, gfx::kWhite), 150);
        EXPECT_GE(clear_rows(x - 8, x + 8, 257, 383), 20);  // the 26 px gap, caps aside
    }
}

// The spear that follows a gate flies over the box, so the player sees it cross the black inside
// in its colour: red where the gap moves, orange where it stays.
TEST_F(KingTurnsScreenshotTest, TurnSevensSpearIsSeenCrossingTheBox) {
    play_turn_to(7, 90, "turn_7_spear", battle_soul_blue::type_number());
    engine::Instance* spear = nullptr;
    engine::rt().with<bullet_spear>([&](bullet_spear& s) {
        if (s.x > board().x - board().left && s.x < board().x + board().right) spear = &s;
    });
    ASSERT_NE(spear, nullptr) << "a spear inside the box at frame 90";
    EXPECT_EQ(spear->depth, DEPTH_TOP);
    const int x = static_cast<int>(spear->x), y = static_cast<int>(spear->y);
    const auto red_or_orange = [](int c) {  // the shaft and head
        return red_of(c) >= 100 && 4 * green_of(c) < 3 * red_of(c) && 2 * blue_of(c) < red_of(c);
    };
    EXPECT_GT(shot.count_if(x - 150, y - 12, x + 20, y + 12, red_or_orange), 150);
    expect_box_frame(shot);
    expect_soul(kBlueSoul);
}

// The heart rides the green platform high in the grown box over the floor of bones.
TEST_F(KingTurnsScreenshotTest, TurnEightsPlatformRidesOverTheBoneFloor) {
    play_turn_to(8, 680, "turn_8_platform");
    expect_box_frame(shot);
    EXPECT_EQ(board().up, 200);
    EXPECT_GT(shot.count(170, 100, 470, 384, kPlatform), 60);
    EXPECT_GT(shot.count(171, 350, 469, 383, gfx::kWhite), 600);  // the floor's 22 bones
}

// After the strike a wave of floor bones stands on both sides of the blue heart.
TEST_F(KingTurnsScreenshotTest, TurnNinesWaveRisesBesideTheHeart) {
    play_turn_to(9, 165, "turn_9_wave");
    expect_box_frame(shot);
    expect_soul(kBlueSoul);
    const int x = static_cast<int>(soul().x);
    EXPECT_GT(shot.count(x - 60, 330, x - 10, 383, gfx::kWhite), 100);
    EXPECT_GT(shot.count(x + 10, 330, x + 60, 383, gfx::kWhite), 100);
    EXPECT_LT(shot.count(x - 6, 330, x + 6, 360, gfx::kWhite), 10);  // none under the heart itself
}

// In the dark maze only a small window round the heart is left of the box.
TEST_F(KingTurnsScreenshotTest, TurnTensWindowTravelsWithTheHeart) {
    play_turn_to(10, 200, "turn_10_window");
    EXPECT_EQ(board().up, 48);
    EXPECT_EQ(board().x, soul().x);
    expect_box_frame(shot);
    expect_soul(kRedSoul);
    EXPECT_GT(
        shot.count(static_cast<int>(soul().x) - 47, static_cast<int>(soul().y) - 47,
                   static_cast<int>(soul().x) + 47, static_cast<int>(soul().y) + 47, gfx::kWhite),
        30);  // the maze's walls inside it
}

// The first push has lifted the box off its usual place, the ring's bones poking in at its edges.
TEST_F(KingTurnsScreenshotTest, TurnElevensBoxIsPushedAroundInItsRing) {
    play_turn_to(11, 125, "turn_11_push");
    expect_box_frame(shot);
    expect_soul(kRedSoul);
    EXPECT_EQ(board().y, 260);
    const battle_board& b = board();
    EXPECT_GT(shot.count(static_cast<int>(b.x - b.left) + 2, static_cast<int>(b.y - b.up) + 2,
                         static_cast<int>(b.x + b.right) - 2, static_cast<int>(b.y + b.down) - 2,
                         gfx::kWhite),
              20);
}

// The talk: the king has gone, the skeleton speaks from the left in one wide bubble.
TEST_F(KingTurnsScreenshotTest, TurnTwelvesTalkShowsTheSkeletonAlone) {
    enter_turn(12);
    for (int i = 0; i < 300; ++i) {
        game.tap(kKeyConfirm);
        game.frames(1);
    }
    shot = shot_kept_as("turn_12_talk");
    const int gold = gfx::make_color(0xd8, 0xa8, 0x38);
    EXPECT_LT(shot.count(0, 0, 639, 240, gold), 10);  // no crown: the king has left
    EXPECT_GT(shot.count(430, 95, 570, 180, gfx::kWhite), 8000);
    const int bone = gfx::make_color(0xf2, 0xf2, 0xf6);
    const int skull = static_cast<int>(skeleton().xss);
    EXPECT_LT(skull, 440);  // slid left, out of the bubble's way
    EXPECT_GT(shot.count(skull - 25, 95, skull + 21, 140, bone), 300);
}
