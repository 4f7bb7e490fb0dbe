// Triggers and warps: the warp's timeline and where it puts the human, a warp to
// no room, the battle trigger that fires again only after leaving, the line
// shown once for all games, and the way out of the game to the ending.
#include "world/trigger.h"

#include "battle/battle_defs.h"
#include "core/camera.h"
#include "core/flag.h"
#include "engine/runtime/collision.h"
#include "tests/world/world_fixture.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"
#include "world/hint.h"
#include "world/theend.h"

namespace {

class TriggerTest : public WorldTest {
protected:
    // Stands the human in the middle of the first trigger of type T.
    template <class T>
    T* step_into() {
        T* zone = first<T>();
        engine::Box b = zone->bbox();
        put_human((b.left + b.right) / 2, b.bottom - 2);
        return zone;
    }
    template <class T>
    T* zone_where(double target_room) {
        T* found = nullptr;
        engine::rt().with<T>([&](T& t) {
            if (!found && t.target_room == target_room) found = &t;
        });
        return found;
    }
};

TEST_F(TriggerTest, AWarpFadesOutHoldsTheHumanAndArrivesOnItsLandmarkFacingItsWay) {
    enter("room_area_0");
    trigger_warp* arch = zone_where<trigger_warp>(0);
    ASSERT_NE(arch, nullptr);
    engine::Box b = arch->bbox();
    put_human((b.left + b.right) / 2, b.bottom - 2);
    game.frames(1);  // frame 0: the human steps in
    EXPECT_EQ(human()->_moveable_warp, 0);
    game.frames(10);
    EXPECT_NEAR(the_fader()->alpha, 0.5, 0.06);  // half way through the 20-frame fade
    game.frames(10);
    EXPECT_EQ(engine::rt().room(), room("room_area_0"));
    game.frames(1);  // frame 21
    EXPECT_EQ(engine::rt().room(), room("Room_Final"));
    game.frames(2);
    double landmark_x = 0, landmark_y = 0;
    engine::rt().with<hint_landmark>([&](hint_landmark& m) {
        if (m.landmark_id == 0) landmark_x = m.x, landmark_y = m.y;
    });
    EXPECT_EQ(human()->x, landmark_x);
    EXPECT_EQ(human()->y, landmark_y);
    EXPECT_EQ(human()->dir, DIR::RIGHT);
    EXPECT_EQ(human()->_moveable_warp, 1);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK).number(), -1);
    game.frames(20);
    EXPECT_NEAR(the_fader()->alpha, 0, 1e-9);
}

TEST_F(TriggerTest, AWarpToNoRoomLeavesTheHumanFreeAndTheRoomAsItIs) {
    enter("room_area_0");
    trigger_warp* arch = zone_where<trigger_warp>(0);
    arch->target_room = 77;
    engine::Box b = arch->bbox();
    put_human((b.left + b.right) / 2, b.bottom - 2);
    game.frames(30);
    EXPECT_EQ(engine::rt().room(), room("room_area_0"));
    EXPECT_TRUE(human()->can_move());
    EXPECT_EQ(the_fader()->alpha, 0);
}

TEST_F(TriggerTest, TheLeavesDropTheHumanBackWhereItWoke) {
    enter("room_area_0");
    double woke_x = human()->x, woke_y = human()->y;
    trigger_warp* leaves = zone_where<trigger_warp>(room("room_area_0"));
    engine::Box b = leaves->bbox();
    put_human((b.left + b.right) / 2, b.bottom - 2);
    game.frames(25);
    EXPECT_EQ(human()->x, woke_x);
    EXPECT_EQ(human()->y, woke_y);
}

TEST_F(TriggerTest, ABattleTriggerFiresOnceWhileStoodInAndAgainAfterLeaving) {
    enter("room_beforeking");
    trigger_battle* corner = step_into<trigger_battle>();
    EXPECT_EQ(corner->battle_id, ENCOUNTER_KING_HARD);
    game.frames(1);
    EXPECT_EQ(corner->_triggered, 1);
    corner->_triggered = 1;  // still inside: no second entry
    game.frames(3);
    EXPECT_EQ(corner->_collided_previous, 1);
    put_human(200, 200);
    game.frames(1);
    EXPECT_EQ(corner->_triggered, 0);
    EXPECT_EQ(corner->_collided_previous, 0);
}

TEST_F(TriggerTest, TheHallAsksOnceForAllGames) {
    enter("Room_Final");
    step_into<trigger_dialog>();
    game.frames(2);
    EXPECT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE).number(), 1);
    // A new game keeps the dynamic flags: from disk, the line stays away.
    Dialog_Clear();
    engine::rt().destroy(first<ui_dialog>());
    Flag_Clear(FLAG_TYPE_DYNAMIC);
    Flag_Load(FLAG_TYPE_DYNAMIC);
    enter("Room_Final");
    step_into<trigger_dialog>();
    game.frames(2);
    EXPECT_EQ(count<ui_dialog>(), 0);
}

TEST_F(TriggerTest, ThePathSouthLeavesForTheEndingWithNothingCoveringIt) {
    enter("Room_Final");
    step_into<trigger_get>();
    game.frames(2);
    EXPECT_EQ(human()->moveable, 0);
    EXPECT_EQ(count<fader_leave>(), 1);
    game.frames(200);
    EXPECT_GT(first<fader_leave>()->alpha, 0.5);
    game.frames(130);
    EXPECT_EQ(engine::rt().room(), room("room_theend"));
    EXPECT_EQ(count<fader_leave>(), 0);
    EXPECT_EQ(the_fader()->alpha, 0);
    EXPECT_EQ(first<theend>()->_hint1, 0);
}

}  // namespace
