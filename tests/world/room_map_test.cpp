// The rooms as their maps draw them: wide enough that the view, centred on the human wherever
// it can stand, never looks past the drawn picture; and the pillars, which block where their
// foot is drawn and stand among the characters by it.
#include "world/room_map.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/asset_ids.h"
#include "engine/gfx/draw.h"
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

// A room is drawn cell by cell from its tiles: each cell the frame of the tile line its character
// names (a marker its `under` tile's), the surround around the grid and in the cells short rows
// leave out, nothing beyond it, and only the cells the view reaches.
class RoomTilesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::gfx::draw_log_enable(true);
    }
    void TearDown() override {
        engine::gfx::draw_log_enable(false);
        engine::gfx::draw_log_clear();
    }
    // Each drawn cell's frame, as rows of digits, for a picture whose top-left is at (-16, -16).
    std::vector<std::string> drawn_cells(const RoomMap& map) {
        engine::gfx::draw_log_clear();
        map.draw(spr_room_king, -16, -16);  // a 16 px tile sprite
        std::vector<std::string> rows(4, std::string(4, ' '));
        for (const engine::gfx::DrawRecord& r : engine::gfx::draw_log()) {
            EXPECT_EQ(r.asset, spr_room_king);
            rows.at(static_cast<size_t>(r.y + 16) / 16).at(static_cast<size_t>(r.x + 16) / 16) =
                static_cast<char>('0' + r.frame);
        }
        return rows;
    }
    const RoomMap map_{
        "cell 16\ntile . floor\ntile # wall\ntile # wall_lit\nunder S .\nsurround # 1 1\ngrid\n.S\n.\n"};
};

TEST_F(RoomTilesTest, EachCellShowsItsTileAndTheSurroundFillsAroundTheGrid) {
    engine::rt().view().enabled = false;
    EXPECT_EQ(drawn_cells(map_), (std::vector<std::string>{"2222", "2002", "2022", "2222"}));
}

TEST_F(RoomTilesTest, OnlyTheCellsTheViewReachesAreDrawn) {
    engine::gfx::ViewState& view = engine::rt().view();
    view = {};
    view.x = 4, view.y = 4, view.width = 12, view.height = 8;  // inside the grid's first cell
    EXPECT_EQ(drawn_cells(map_), (std::vector<std::string>{"    ", " 0  ", "    ", "    "}));
    view.angle = 45;  // turned, it sees as far as its diagonal reaches
    EXPECT_EQ(drawn_cells(map_), (std::vector<std::string>{"    ", " 00 ", "    ", "    "}));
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
