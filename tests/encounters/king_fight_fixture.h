#pragma once
// A running game in the king fight: the king, the skeleton and the backdrop at hand, the menu
// reached, commands given as the menus end them, and any numbered turn entered from the menu.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

// One row of a table over the king's turns: what the turn sets up in its preparation and what
// it leaves behind once the menu is back. `check_turn_facts` plays the row's turn and checks it.
struct KingTurnFacts {
    struct Box {
        double up, down, left, right;
    };
    struct Narration {  // the next menu's text in each language, as Battle_GetMenuDialog gives it
        const char* chinese;
        const char* english;
    };
    int turn;
    double time;                         // turn-info key 0
    Box box;                             // turn-info keys 3 to 6 after the preparation
    const char* soul;                    // the soul's object after the preparation
    std::optional<Narration> narration;  // unset: the turn leaves the menu's text as it was
    const char* soul_after;              // the soul's object once the menu is back
    Box box_after;                       // the board once the menu is back and it stands still
    double x_after = BOARD_X, y_after = BOARD_Y;
};

// Positions and HP folded into one number, for telling whether two runs went the same way.
class KingRunHash {
public:
    void add(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    }
    void add(double d) {
        if (d == 0) d = 0;  // -0 and 0 are one value
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    // Every instance's object and position, in creation order, and the player's HP and karma.
    void add_game_state() {
        engine::rt().for_each(engine::kAll, [&](engine::Instance& inst) {
            add(static_cast<double>(inst.object_index()));
            add(inst.x);
            add(inst.y);
        });
        add(Player_GetHp());
        add(global().kr);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

class KingFightTest : public BattleTest {
protected:
    explicit KingFightTest(const engine::PlatformOptions& platform = {}) : BattleTest(platform) {}

    void SetUp() override {
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
    }

    // The fight begins with these shop upgrades equipped; it opens in its first turn.
    void enter_king_fight(double equipped = 0) {
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, equipped);
        Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
        game.frames(1);
        ASSERT_NE(the_battle(), nullptr);
    }
    // From any state to the button menu.
    void reach_menu(int most_frames = 200) {
        for (int i = 0; i < most_frames && !at_button_menu(); ++i) game.frames(1);
        ASSERT_TRUE(at_button_menu());
    }
    // The opening cut short: whatever turn is up ends now, as its own end would end it, with the
    // bubbles it had up read away.
    void skip_opening() {
        for (engine::Instance* bubble : engine::rt().list(battle_dialog_enemy::type_number()))
            engine::rt().destroy(bubble);
        if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) Battle_EndTurnPreparation();
        if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
        game.frames(1);
        reach_menu();
    }
    // A command confirmed on the button menu, as the menus end it.
    void command(double button) {
        Battle_SetMenuChoiceButton(button, false);
        Battle_EndMenu();
        game.frames(1);
    }
    // From the menu, the FIGHT that makes the king play turn n: when this returns the turn
    // exists and its preparation has begun.
    void fight_into_turn(double n) {
        reach_menu();
        Battle_SetTurnNumber(n);
        command(BATTLE_COMMAND_FIGHT);
    }
    // The king fight entered straight at turn n, its opening skipped.
    void enter_turn(double n, double equipped = 0) {
        enter_king_fight(equipped);
        skip_opening();
        fight_into_turn(n);
    }
    // The fight's look once the opening has ended: the king at his place in his normal pose, the
    // skeleton beside him, both moving, and the embers behind them.
    void stand_as_after_opening() {
        king().state = KING_POSE_NORMAL;
        king().xs = 260;
        king().moving = skeleton().moving = 1;
        skeleton().xss = 440;
        skeleton().heads = 2;
        backdrop().rtx = BACKDROP_MODE_EMBERS;
    }

    // Speech of the turn's preparation closed as it comes (cancel types the rest of a page,
    // confirm closes it), until the turn starts (a turn without time is over by then). The
    // soul neither moves nor can die from here on.
    void through_preparation(int most_frames = 4000) {
        global().fatelx = 1;
        for (int i = 0; i < most_frames && Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; ++i)
            press(i % 2 ? kKeyConfirm : kKeyCancel);
        ASSERT_NE(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION) << "the speech does not end";
    }
    // The turn under way (from its preparation on) played to its end with a soul that stands
    // still and cannot die; a turn that only ends itself (a maze) is ended after
    // `untimed_frames`, as the debug key ends it. When this returns the menu is back and the box
    // stands still. With a hash, the game's state on the turn's last frame is added to it.
    void play_turn_to_end(KingRunHash* hash = nullptr, int untimed_frames = 300) {
        through_preparation();
        global().fatelx = 1;
        KingRunHash last;
        for (int i = 0; Battle_GetState() == BATTLE_STATE_TURN; ++i) {
            ASSERT_LT(i, 20000) << "the turn does not end";
            if (i == untimed_frames && Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME, 0) < 0)
                Battle_EndTurn();
            else
                game.frames(1);
            if (hash && Battle_GetState() == BATTLE_STATE_TURN) {
                last = {};
                last.add_game_state();
            }
        }
        if (hash) hash->add(last.value());
        reach_menu();
        for (int i = 0; i < 200 && Battle_IsBoardTransforming(); ++i) game.frames(1);
    }
    // The king fight from `seed` through the given turns, one FIGHT each, played with a standing
    // soul: the hash of the state each turn leaves on its last frame.
    std::uint64_t hash_of_run(std::uint32_t seed, std::initializer_list<int> turns) {
        engine::rng().set_seed(seed);
        enter_king_fight();
        skip_opening();
        stand_as_after_opening();
        KingRunHash hash;
        for (int n : turns) {
            fight_into_turn(n);
            play_turn_to_end(&hash);
        }
        return hash.value();
    }

    static std::string soul_name() {
        battle_soul* soul = Battle_GetSoulInstance();
        if (!soul) return "no soul";
        const auto* type = engine::ObjectRegistry::get().find(soul->object_index());
        return type ? type->name : "?";
    }
    static KingTurnFacts::Box turn_box() {
        return {Battle_GetTurnInfo(BATTLE_TURN_INFO_UP), Battle_GetTurnInfo(BATTLE_TURN_INFO_DOWN),
                Battle_GetTurnInfo(BATTLE_TURN_INFO_LEFT),
                Battle_GetTurnInfo(BATTLE_TURN_INFO_RIGHT)};
    }

    // One row: the turn entered in Chinese up to its start, then in English to its end.
    void check_turn_facts(const KingTurnFacts& row) {
        SCOPED_TRACE("turn " + std::to_string(row.turn));
        for (double language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            global().language = language;
            enter_turn(row.turn);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME), row.time);
            expect_box(turn_box(), row.box, "turn info");
            EXPECT_EQ(soul_name(), row.soul);
            const std::string before = Battle_GetMenuDialog();
            through_preparation();
            game.frames(1);
            const bool english = language == LANGUAGE_ENGLISH;
            if (row.narration)
                EXPECT_EQ(Battle_GetMenuDialog(),
                          english ? row.narration->english : row.narration->chinese);
            else
                EXPECT_EQ(Battle_GetMenuDialog(), before);
        }
        play_turn_to_end();
        EXPECT_EQ(soul_name(), row.soul_after);
        const battle_board& b = board();
        expect_box({b.up, b.down, b.left, b.right}, row.box_after, "board after");
        EXPECT_EQ(b.x, row.x_after);
        EXPECT_EQ(b.y, row.y_after);
    }
    static void expect_box(const KingTurnFacts::Box& got, const KingTurnFacts::Box& want,
                           const char* what) {
        EXPECT_EQ(got.up, want.up) << what;
        EXPECT_EQ(got.down, want.down) << what;
        EXPECT_EQ(got.left, want.left) << what;
        EXPECT_EQ(got.right, want.right) << what;
    }

    // The box's white frame stands just outside its inner edges, on all four sides, where the board
    // has it now.
    static void expect_box_frame(const Screenshot& shot) {
        const battle_board& b = *Battle_GetBoard();
        const int left = static_cast<int>(b.x - b.left), right = static_cast<int>(b.x + b.right);
        const int top = static_cast<int>(b.y - b.up), bottom = static_cast<int>(b.y + b.down);
        const int mid_x = static_cast<int>(b.x), mid_y = static_cast<int>(b.y);
        EXPECT_GT(shot.count(left - 6, mid_y - 10, left, mid_y + 10, engine::gfx::kWhite), 40)
            << "left";
        EXPECT_GT(shot.count(right, mid_y - 10, right + 6, mid_y + 10, engine::gfx::kWhite), 40)
            << "right";
        EXPECT_GT(shot.count(mid_x - 10, top - 6, mid_x + 10, top, engine::gfx::kWhite), 40)
            << "top";
        EXPECT_GT(shot.count(mid_x - 10, bottom, mid_x + 10, bottom + 6, engine::gfx::kWhite), 40)
            << "bottom";
    }

    bool at_button_menu() const {
        return Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_BUTTON;
    }

    template <class T>
    T& only() {
        return *static_cast<T*>(engine::rt().nth(T::type_number(), 0));
    }
    enemy_Borvak& king() { return only<enemy_Borvak>(); }
    enemy_Rell& skeleton() { return only<enemy_Rell>(); }
    effect_borvak& backdrop() { return only<effect_borvak>(); }
    int count(int object) { return engine::rt().count(object); }
    static int object_named(const char* name) {
        const auto* type = engine::ObjectRegistry::get().find(name);
        return type ? type->number : -1;
    }

    // What one frame drew.
    std::vector<engine::gfx::DrawRecord> drawn_in_a_frame() {
        engine::gfx::draw_log_enable(true);
        engine::gfx::draw_log_clear();
        game.frames(1);
        std::vector<engine::gfx::DrawRecord> log = engine::gfx::draw_log();
        engine::gfx::draw_log_enable(false);
        return log;
    }
};

// The king's turns drawn by the real GL renderer.
class KingTurnShotTest : public KingFightTest {
protected:
    KingTurnShotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
    }

    // Turn n entered, its speech closed, and `frames` of it played with a standing soul: the
    // frame then drawn, kept as NAME. The figures stand as the opening leaves them.
    Screenshot shot_of_turn(int n, int frames, const char* name) {
        enter_king_fight();
        skip_opening();
        stand_as_after_opening();
        fight_into_turn(n);
        through_preparation();
        game.frames(frames);
        return shot_kept_as(name);
    }
};
