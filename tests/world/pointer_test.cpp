// The system's mouse pointer shows only where the mouse does something: in the shop, and in a
// battle while the yellow soul aims at it; the overworld and the other souls hide it.
#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_yellow.h"
#include "battle/encounter.h"
#include "engine/platform/window.h"
#include "tests/world/world_fixture.h"

namespace {

class PointerTest : public WorldTest {};

TEST_F(PointerTest, ThePointerShowsInTheShopAndForTheYellowSoulOnly) {
    enter("room_area_0");
    EXPECT_FALSE(engine::window::cursor_visible()) << "the first room";
    enter("room_shop");
    EXPECT_TRUE(engine::window::cursor_visible()) << "the shop";
    enter("Room_Final");
    EXPECT_FALSE(engine::window::cursor_visible()) << "back in the hall";

    Encounter_Start(ENCOUNTER_CORE, false);
    game.frames(5);
    ASSERT_NE(the_battle(), nullptr);
    EXPECT_FALSE(engine::window::cursor_visible()) << "the red soul";
    Battle_SetSoul(battle_soul_yellow::type_number());
    game.frames(2);
    EXPECT_TRUE(engine::window::cursor_visible()) << "the yellow soul";
    Battle_SetSoul(battle_soul_red::type_number());
    game.frames(2);
    EXPECT_FALSE(engine::window::cursor_visible()) << "red again";
}

}  // namespace
