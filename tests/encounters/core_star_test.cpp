// The robot star of the long hall, in the headless game: stepping past it starts its talk; once
// the last line is up it runs off down the screen, the human follows a few steps, and the CORE
// fight begins.
#include "battle/battle.h"
#include "battle/encounter_anim.h"
#include "encounters/core/enemy_vxtneo.h"
#include "tests/world/world_fixture.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"
#include "world/char_vixtoron.h"

class CoreStarTest : public WorldTest {};

TEST_F(CoreStarTest, TheStarTalksRunsOffAndTheCoreFightBegins) {
    enter("Room_Final");
    char_vixtoron* star = first<char_vixtoron>();
    trigger_vxtneo* zone = first<trigger_vxtneo>();
    ASSERT_TRUE(star && zone);
    const engine::Box b = zone->bbox();
    put_human((b.left + b.right) / 2, b.bottom - 2);
    game.frames(2);
    ASSERT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(star->running, 0) << "it waits for its lines";
    for (int guard = 0; guard < 400 && star->running == 0; ++guard) {
        if (guard % 10 == 9)
            press(kZ);
        else
            game.frames(1);
    }
    ASSERT_EQ(star->running, 1);
    const double from = star->y;
    EXPECT_EQ(human()->moveable, 0);
    game.frames(61);
    EXPECT_NEAR(star->y - from, 600, 10) << "it has run 600 px down the screen";
    game.frames(60);
    EXPECT_EQ(human()->moveable, 1);
    EXPECT_EQ(count<encounter_anim>(), 1) << "the way into the fight";
    for (int guard = 0; guard < 600 && !the_battle(); ++guard) game.frames(1);
    game.frames(2);
    EXPECT_EQ(engine::rt().count(enemy_VXTNEO::type_number()), 1);
}
