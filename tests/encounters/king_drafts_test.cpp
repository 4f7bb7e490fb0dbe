// The king fight's turn drafts that no number reaches, played as any turn would be: each ends and
// gives the menu back without a posture bar, the parry draft's spears and narrowing box come on
// their frames, the bone columns hang from the box, and the placeholder's word follows who dodged.
#include <gtest/gtest.h>

#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_parry.h"
#include "battle/ui_parry.h"
#include "encounters/king/test_turn_0.h"
#include "encounters/king/turn_23a.h"
#include "encounters/king/turnx_11.h"
#include "encounters/king/turnx_12.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

class KingDraftTest : public KingFightTest {
protected:
    // The test enemy makes the draft as its turn, from the menu.
    void play(int draft) {
        battle_test_setup().turn_object = draft;
        enter_battle();
        global().fatelx = 1;  // their bullets must not end the test in a game over
        start_turn();
    }
    template <class T>
    T* first() {
        return static_cast<T*>(engine::rt().nth(T::type_number(), 0));
    }
};

}  // namespace

// The placeholder's lava, too, goes with it.
TEST_F(KingDraftTest, EachDraftEndsAndLeavesTheMenuWithoutAPostureBar) {
    const struct {
        int draft;
        bool gauge_in_turn, lava_in_turn;
    } drafts[] = {
        {test_turn_0::type_number(), false, false},
        {turnx_11::type_number(), true, false},
        {turnx_12::type_number(), false, false},
        {turn_23a::type_number(), false, true},
    };
    for (const auto& d : drafts) {
        play(d.draft);
        bool gauge_seen = false, lava_seen = false;
        int frames = 0;
        for (; frames < 1500 && !at_button_menu(); ++frames) {
            if (count(battle_dialog_enemy::type_number())) press(kKeyConfirm);
            gauge_seen |= count(ui_parry::type_number()) > 0;
            lava_seen |= count(btbg_lava_gen::type_number()) > 0;
            game.frames(1);
        }
        EXPECT_TRUE(at_button_menu()) << d.draft;
        EXPECT_EQ(gauge_seen, d.gauge_in_turn) << d.draft;
        EXPECT_EQ(lava_seen, d.lava_in_turn) << d.draft;
        EXPECT_EQ(count(ui_parry::type_number()), 0) << d.draft;
        EXPECT_EQ(count(btbg_lava_gen::type_number()), 0) << d.draft;
        EXPECT_EQ(count(d.draft), 0) << d.draft;
        Battle_End();
        game.frames(2);
    }
}

// Green spears rise every 30 frames, by turns left and right of the box; from frame 361 the box
// narrows to 16.5 a side, and from 390 spears cross it at its centre's height.
TEST_F(KingDraftTest, TheParryDraftRaisesSpearsThenNarrowsTheBox) {
    play(turnx_11::type_number());
    turnx_11* turn = first<turnx_11>();
    ASSERT_NE(turn, nullptr);
    while (turn->tl1 < 1) game.frames(1);
    EXPECT_EQ(count(parry_spear::type_number()), 1);
    EXPECT_EQ(first<parry_spear>()->x, 260);  // 320 - 60 on the first side
    EXPECT_EQ(turn->xr, -1);
    while (turn->tl1 < 31) game.frames(1);
    EXPECT_EQ(turn->xr, 1);
    while (turn->tl1 < 380) game.frames(1);
    EXPECT_NEAR(Battle_GetBoard()->up, 16.5, 1e-9);
    EXPECT_NEAR(Battle_GetBoard()->down, 16.5, 1e-9);
    while (turn->tl1 < 390) game.frames(1);
    bool crossing = false;
    engine::rt().with<parry_spear>(
        [&](parry_spear& s) { crossing |= s.y == 320 && s.speed() == 35; });
    EXPECT_TRUE(crossing);
}

TEST_F(KingDraftTest, TheBoneColumnsHangFromTheTopAndStandOnTheFloor) {
    play(turnx_12::type_number());
    turnx_12* turn = first<turnx_12>();
    ASSERT_NE(turn, nullptr);
    while (turn->tl1 < 20) game.frames(1);
    for (int i = 0; i < turnx_12::kColumns; ++i) {
        auto* upper = static_cast<bullet_bone*>(engine::rt().find_id(turn->track[i]));
        auto* lower = static_cast<bullet_bone*>(engine::rt().find_id(turn->trackd[i]));
        ASSERT_TRUE(upper && lower) << i;
        EXPECT_EQ(upper->x, lower->x);
        EXPECT_NEAR(upper->y - upper->image_yscale * 3, 256, 1e-9) << i;
        EXPECT_NEAR(lower->y + lower->image_yscale * 3, 384, 1e-9) << i;
    }
    // The first two columns have closed on the soul.
    auto* closed = static_cast<bullet_bone*>(engine::rt().find_id(turn->track[0]));
    EXPECT_GT(closed->y, 256);
}

// The king speaks if he has dodged, else the skeleton if he has, else nobody.
TEST_F(KingDraftTest, ThePlaceholderSpeaksForWhoeverDodged) {
    const struct {
        double king_dodged, skeleton_dodged;
        double bubble_x;  // 0: none
    } cases[] = {{1, 1, 420}, {0, 1, 320}, {0, 0, 0}};
    for (const auto& c : cases) {
        enter_king_fight();
        skip_opening();
        king().dodge = c.king_dodged;
        skeleton().dodges = c.skeleton_dodged;
        auto* draft = engine::rt().create<turn_23a>(0, 0);
        engine::rt().user_event(*draft, BATTLE_TURN_EVENT_PREPARATION_START);
        auto* bubble = engine::rt().find_id(draft->b);
        if (c.bubble_x == 0) {
            EXPECT_EQ(bubble, nullptr);
        } else {
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->x, c.bubble_x);
        }
        engine::rt().user_event(*draft, BATTLE_TURN_EVENT_TURN_START);
        EXPECT_EQ(skeleton().sweat, 2);
        EXPECT_EQ(king().moving, 1);
        Battle_End();
        game.frames(2);
    }
}
