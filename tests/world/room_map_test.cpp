// The rooms as their maps draw them: wide enough that the view, centred on the human wherever
// it can stand, never looks past the drawn picture; and the pillars, which block where their
// foot is drawn and stand among the characters by it.
#include "world/room_map.h"

#include <algorithm>

#include "tests/world/world_fixture.h"
#include "world/pillar.h"

namespace {

// The overworld view: 320 by 240 room pixels, centred on the human's feet.
constexpr double kHalfViewW = 160, kHalfViewH = 120;

TEST(RoomMapTest, EveryRoomIsDrawnWideEnoughForTheViewAroundAnySpotTheHumanCanReach) {
    const struct {
        const char* name;
        RoomMap map;
    } rooms[] = {
        {"room_area_0", RoomMap(
#include "world/maps/room_area_0.map"
                            )},
        {"Room_Final", RoomMap(
#include "world/maps/Room_Final.map"
                           )},
        {"room_beforeking", RoomMap(
#include "world/maps/room_beforeking.map"
                                )},
        {"room_king", RoomMap(
#include "world/maps/room_king.map"
                          )},
    };
    for (const auto& room : rooms) {
        const engine::Box drawn = room.map.drawn();
        int short_of_view = 0;
        for (const engine::Box& cell : room.map.open_cells()) {
            const bool covered =
                cell.left - kHalfViewW >= drawn.left && cell.right + kHalfViewW <= drawn.right &&
                cell.top - kHalfViewH >= drawn.top && cell.bottom + kHalfViewH <= drawn.bottom;
            if (!covered) ++short_of_view;
        }
        EXPECT_EQ(short_of_view, 0) << room.name;
        EXPECT_FALSE(room.map.open_cells().empty()) << room.name;
    }
}

class PillarTest : public WorldTest {
protected:
    // The pillar at the long hall's east end, the one that used to block unseen.
    pillar* east_pillar() {
        pillar* found = nullptr;
        engine::rt().with<pillar>([&](pillar& p) {
            if (!found || p.x > found->x) found = &p;
        });
        return found;
    }
};

// Walked into from below, the pillar stops the human where its foot is drawn, and the human,
// nearer, is drawn over its foot while its shaft shows above; from above, the human stops at the
// foot's far edge and the pillar hides it.
TEST_F(PillarTest, APillarBlocksByItsFootAndStandsInFrontOfWhoeverWalksBehindIt) {
    enter("Room_Final");
    pillar* p = east_pillar();
    ASSERT_NE(p, nullptr);
    const engine::Box foot = p->bbox();
    EXPECT_GE(foot.bottom, p->y - 1);  // the foot is the bottom of the picture
    EXPECT_LE(foot.bottom - foot.top, 16.0);

    put_human(p->x, p->y + 20);
    hold(kUp, 20);
    EXPECT_NEAR(human()->bbox().top, foot.bottom, 0.1);
    EXPECT_LT(human()->depth, p->depth) << "in front of the pillar";
    EXPECT_LT(p->y - p->sprite_height(), human()->y - human()->sprite_height())
        << "its top above the head";

    put_human(p->x, foot.top - 20);
    hold(kDown, 20);
    EXPECT_NEAR(human()->bbox().bottom, foot.top, 0.1);
    EXPECT_GT(human()->depth, p->depth) << "behind the pillar";
}

}  // namespace
