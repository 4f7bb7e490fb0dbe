// The game-over screen: the coins a death pays, saved before anything shows; the
// heart breaking and shattering on its timeline; the tally board; and the way back
// to the saved room, or to the final room when there is no save.
#include "battle/gameover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/camera.h"
#include "core/flag.h"
#include "core/item.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/data/files.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/runtime/room.h"
#include "tests/support/game_harness.h"

namespace {

int room_named(const char* name) {
    return engine::RoomRegistry::get().find(name)->number;
}

class GameoverTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }

    // As the soul sends the game there: the death's place in the temporary flags, then the room.
    // Returns once the screen has been made, before its first step.
    void die_at(double x, double y) {
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X, x);
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y, y);
        engine::rt().goto_room(room_named("room_gameover"));
        game.frames(1);
        ASSERT_NE(screen(), nullptr);
    }

    gameover* screen() {
        return static_cast<gameover*>(engine::rt().nth(gameover::type_number(), 0));
    }
    int shards() { return engine::rt().count(gameover_shard::type_number()); }
    std::string room() { return game.runtime().room_def()->name; }

    void confirm() { game.tap(engine::input::kEnter); }

    GameHarness game;
};

bool drew_text(double x, double y, const std::string& text) {
    for (const auto& r : engine::gfx::draw_log())
        if (r.op == "text" && r.x == x && r.y == y && r.text == text) return true;
    return false;
}

// Sprites of one kind drawn, or any sprite or text for -1.
int drawn(int sprite = -1) {
    int n = 0;
    for (const auto& r : engine::gfx::draw_log())
        n +=
            sprite < 0 ? r.op == "sprite" || r.op == "text" : r.op == "sprite" && r.asset == sprite;
    return n;
}

}  // namespace

TEST_F(GameoverTest, EachDeathPaysItsCoinsOnDiskBeforeAnythingShows) {
    const struct {
        double deaths_before, turn, coins_before;
        double death, total;
    } cases[] = {
        {0, 0, 0, 1, 5},      // the first death, no turn reached
        {2, 10, 40, 3, 165},  // the third, at turn 10
        {9, 25, 1000, 10, 425},
    };
    for (const auto& c : cases) {
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS, c.deaths_before);
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, c.coins_before);
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, c.turn);
        auto* g = engine::rt().create<gameover>(0, 0);
        EXPECT_EQ(g->DEATH, c.death);
        EXPECT_EQ(g->death_turn, c.turn);
        EXPECT_EQ(g->total, c.total);
        EXPECT_EQ(g->coin, c.coins_before);
        EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN), Value(c.coins_before + c.total));
        EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS), Value(c.death));
        EXPECT_EQ(engine::read_text_file(Flag_GetSavePath(FLAG_TYPE_DYNAMIC)),
                  Flag_GetRaw(FLAG_TYPE_DYNAMIC));
        engine::rt().destroy(g);
    }
}

TEST_F(GameoverTest, TheScreenStartsInSilenceWithNoShader) {
    engine::audio::play_sound(engine::sound_number("snd_hurt"), 1, true);
    engine::gfx::shader_set(0);
    die_at(300, 310);
    EXPECT_TRUE(engine::audio::playing_sounds().empty());
    EXPECT_EQ(engine::gfx::shader_current(), -1);
    EXPECT_EQ(screen()->x, 300);
    EXPECT_EQ(screen()->y, 310);
}

TEST_F(GameoverTest, TheHeartBreaksAtFrame40AndShattersAtFrame120) {
    const int breaking = engine::sprite_number("spr_battle_soul_break");
    die_at(300, 310);
    engine::gfx::draw_log_enable(true);
    engine::gfx::draw_log_clear();
    game.frames(39);
    EXPECT_EQ(drawn(), 0);  // nothing shows before the heart breaks
    game.frames(1);
    EXPECT_EQ(screen()->sprite_index, breaking);
    EXPECT_EQ(engine::audio::playing_sounds(),
              std::vector<int>{engine::sound_number("snd_break_0")});
    engine::gfx::draw_log_clear();
    game.frames(79);
    EXPECT_EQ(drawn(breaking), 79);
    EXPECT_EQ(shards(), 0);
    game.frames(1);
    EXPECT_EQ(screen()->sprite_index, -1);
    EXPECT_EQ(shards(), 6);
    auto played = engine::audio::playing_sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), engine::sound_number("snd_break_1")),
              played.end());
    engine::gfx::draw_log_enable(false);
}

TEST_F(GameoverTest, ShardsFlyApartFallAndLeaveTheRoom) {
    die_at(300, 310);
    game.frames(120);
    std::vector<engine::Instance*> flying = engine::rt().list(gameover_shard::type_number());
    ASSERT_EQ(flying.size(), 6u);
    for (engine::Instance* s : flying) {
        EXPECT_EQ(s->depth, 0);
        EXPECT_EQ(s->image_blend, 255);  // red
        EXPECT_EQ(s->image_speed, 0.25);
        EXPECT_EQ(s->gravity, 0.1);
        EXPECT_EQ(s->gravity_direction, 270);
        EXPECT_NEAR(s->speed(), 3.5, 0.11);  // one frame of gravity since they were thrown
    }
    const double vspeed = flying[0]->vspeed();
    game.frames(1);
    EXPECT_NEAR(flying[0]->vspeed(), vspeed + 0.1, 1e-9);  // falling: down is +y
    game.frames(200);
    EXPECT_EQ(shards(), 0);
}

TEST_F(GameoverTest, TheTallyBoardShowsAtFrame220) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS, 2);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, 10);
    die_at(300, 310);
    engine::gfx::draw_log_enable(true);
    engine::gfx::draw_log_clear();
    game.frames(219);
    EXPECT_FALSE(drew_text(160, 120, "DEATHS"));
    engine::gfx::draw_log_clear();
    game.frames(1);
    EXPECT_EQ(screen()->board_enable, 1);
    const struct {
        double x, y;
        const char* text;
    } cells[] = {
        {160, 120, "DEATHS"},   {260, 120, ": 3"},  {320, 120, "="}, {400, 120, "15"},
        {160, 200, "TURNS"},    {260, 200, ": 10"}, {320, 200, "="}, {400, 200, "150"},
        {240, 280, "TOTAL : "}, {400, 280, "165"},
    };
    for (const auto& c : cells) EXPECT_TRUE(drew_text(c.x, c.y, c.text)) << c.text;
    std::vector<double> coin_rows;
    for (const auto& r : engine::gfx::draw_log())
        if (r.op == "sprite" && r.asset == engine::sprite_number("wencoin") && r.x == 460)
            coin_rows.push_back(r.y);
    EXPECT_EQ(coin_rows, (std::vector<double>{120, 200, 280}));
    engine::gfx::draw_log_enable(false);
}

TEST_F(GameoverTest, ConfirmOnTheFirstFrameLeavesTwoFramesLater) {
    Player_Save(0);
    die_at(300, 310);
    confirm();
    EXPECT_EQ(screen()->pressed, 1);
    game.frames(1);
    EXPECT_EQ(room(), "room_gameover");
    game.frames(1);
    EXPECT_EQ(room(), "room_logo");  // the saved room
    EXPECT_EQ(the_fader()->alpha, 0);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN), Value(5));
}

TEST_F(GameoverTest, ConfirmAfterTheBoardAlsoLeaves) {
    Player_Save(0);
    die_at(300, 310);
    game.frames(300);
    confirm();
    game.frames(2);
    EXPECT_EQ(room(), "room_logo");
}

// The static flags of the death would keep HP at 0, and the next battle that keeps HP would end
// at once; so the player starts over as a new game would, keeping the chosen name.
TEST_F(GameoverTest, WithNoSaveThePlayerStartsOverInTheFinalRoom) {
    Player_SetName("Ada");
    Player_SetExp(500);
    Item_Remove(0);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_HP, 0);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 40);
    die_at(300, 310);
    confirm();
    game.frames(2);
    EXPECT_EQ(room(), "Room_Final");
    EXPECT_EQ(Player_GetHp(), 92);
    EXPECT_EQ(Player_GetHpMax(), 92);
    EXPECT_EQ(Player_GetExp(), 0);
    EXPECT_EQ(Item_Get(0), ITEM_PIE);  // the new-game inventory, all eight again
    EXPECT_EQ(Item_GetNumber(), 8);
    EXPECT_EQ(Player_GetName(), "Ada");
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN), Value(45));  // the coins stay
}

TEST_F(GameoverTest, ASavedRoomThatDoesNotExistShowsTheMessageAndTheScreenStays) {
    const struct {
        Value room;
        std::string shown;
    } cases[] = {{777, "777"},
                 {2.5, "2.50"},
                 {-1, "-1"},
                 {"room_logo", "room_logo"},  // a save edited by hand
                 {1e300, engine::format_number(1e300)}};
    for (const auto& c : cases) {
        Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, c.room);
        Player_Save(0);
        die_at(300, 310);
        const size_t before = engine::window::messages_shown().size();
        confirm();
        game.frames(3);
        EXPECT_EQ(room(), "room_gameover") << c.shown;
        ASSERT_EQ(engine::window::messages_shown().size(), before + 1) << c.shown;
        EXPECT_EQ(engine::window::messages_shown().back(),
                  "ERROR:\nAttempt to goto an unexisting room " + c.shown);
        confirm();  // taken once only
        game.frames(3);
        EXPECT_EQ(engine::window::messages_shown().size(), before + 1) << c.shown;
        EXPECT_EQ(room(), "room_gameover");
        engine::rt().goto_room(room_named("room_logo"));
        game.frames(1);
    }
}
