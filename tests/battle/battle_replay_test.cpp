// A scripted battle of 6,000 frames from a fixed seed: every command, the FIGHT aim, the
// dialog, turns with bullets hitting a walking soul. At checkpoints a hash of the game's state
// (every instance with its position, motion, alarms and declared fields, the saved and
// temporary flags, the generator's state) is compared with the values pinned below, so a
// change that makes a replay turn out differently shows at once.
//
// The hash leaves out what the art decides: the glyphs' places and fields (font metrics) and
// the animation frame; the soul and the bullets collide through masks the test makes itself.
// A change that alters the game on purpose (a new rule, a changed timing) changes the values:
// run the test, check that the change is meant, and pin what it prints.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/flag.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/runtime/random.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace {

constexpr int kFrames = 6000, kCheckpointEvery = 500;

class StateHash {
public:
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    }
    void add(double d) {
        if (d == 0) d = 0;  // -0 and 0 are one value
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    void add(const std::string& s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (unsigned char c : s) add(static_cast<std::uint64_t>(c));
    }
    void add(const engine::Value& v) {
        if (v.is_number())
            add(v.number());
        else
            add(v.text());
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// Fields the sprite or the runtime works out, not the game.
bool from_the_art(const std::string& field) {
    static const std::set<std::string> derived = {"image_index",   "image_number", "sprite_width",
                                                  "sprite_height", "bbox_left",    "bbox_top",
                                                  "bbox_right",    "bbox_bottom"};
    return derived.count(field) > 0;
}

bool laid_out_by_the_font(const engine::Instance& inst) {
    return inst.object_index() == text_single::type_number() ||
           inst.object_index() == text_typer::type_number();
}

void hash_instance(StateHash& h, const engine::Instance& inst) {
    h.add(static_cast<double>(inst.object_index()));
    h.add(static_cast<std::uint64_t>(inst.id()));
    if (laid_out_by_the_font(inst)) return;
    for (double v : {inst.x, inst.y, inst.depth, inst.speed(), inst.direction(), inst.image_angle,
                     inst.image_xscale, inst.image_yscale, inst.image_alpha})
        h.add(v);
    for (double a : inst.alarm) h.add(a);
    std::vector<std::string> names = inst.fields().names();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (from_the_art(name)) continue;
        std::vector<engine::Value> values;
        inst.get_field_array(name, values);
        h.add(name);
        for (const engine::Value& v : values) h.add(v);
    }
}

std::uint64_t game_state_hash(engine::Runtime& rt) {
    StateHash h;
    h.add(static_cast<double>(rt.room()));
    rt.for_each(engine::kAll, [&](engine::Instance& inst) { hash_instance(h, inst); });
    for (int type : {FLAG_TYPE_STATIC, FLAG_TYPE_DYNAMIC, FLAG_TYPE_TEMP, FLAG_TYPE_INFO})
        h.add(Flag_GetRaw(type));
    h.add(global().kr);
    engine::Random next = engine::rng();  // a copy: reading it must not move the game's own
    h.add(next.next_u64());
    return h.value();
}

// The player's side of the script: what to press in this frame, from what the battle shows.
class Player {
public:
    explicit Player(GameHarness& game) : game_(game) {}

    void play_one_frame(int frame) {
        release_taps();
        double state = Battle_GetState();
        if (state == BATTLE_STATE_MENU && state_before_ != BATTLE_STATE_MENU) ++round_;
        state_before_ = state;
        if (state == BATTLE_STATE_MENU && frame % 6 == 0) choose_in_menu();
        if (state == BATTLE_STATE_DIALOG && frame % 40 == 0) tap('Z');
        walk(state == BATTLE_STATE_TURN ? frame : -1);
        game_.frames(1);
    }

private:
    void choose_in_menu() {
        int wanted = round_ % 4;  // FIGHT, ACT, ITEM, MERCY in turn
        switch (static_cast<int>(Battle_GetMenu())) {
            case BATTLE_MENU_BUTTON:
                tap(Battle_GetMenuChoiceButton() == wanted ? 'Z' : kKeyRight);
                break;
            case BATTLE_MENU_FIGHT_AIM:
                if (++aim_frames_ % 5 == 0) tap('Z');
                break;
            case BATTLE_MENU_ACT_ACTION:
            case BATTLE_MENU_ITEM:
            case BATTLE_MENU_MERCY:
                // Down first, then confirm on the line it reached.
                tap(moved_down_ ? 'Z' : kKeyDown);
                moved_down_ = !moved_down_;
                break;
            default: tap('Z');
        }
    }

    // Round the box, a quarter turn every 25 frames, at half speed in every third stretch.
    void walk(int frame) {
        static constexpr int kWays[4] = {kKeyRight, kKeyDown, kKeyLeft, kKeyUp};
        int way = frame < 0 ? -1 : (frame / 25) % 4;
        for (int i = 0; i < 4; ++i) game_.key(kWays[i], i == way);
        game_.key(kKeyCancel, frame >= 0 && (frame / 25) % 3 == 2);
    }

    void tap(int key) {
        game_.key(key, true);
        tapped_.push_back(key);
    }
    void release_taps() {
        for (int key : tapped_) game_.key(key, false);
        tapped_.clear();
    }

    GameHarness& game_;
    std::vector<int> tapped_;
    double state_before_ = -1;
    int round_ = -1, aim_frames_ = 0;
    bool moved_down_ = false;
};

// A square mask of the test's own, so that redrawn hearts and bullets leave the replay alone.
int test_mask(int size) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * size * 4, 255);
    return engine::Assets::get().add_sprite("", size, size, 1, std::move(rgba),
                                            engine::MaskKind::Rectangle, size / 2.0, size / 2.0);
}

class BattleReplayTest : public BattleTest {
protected:
    std::vector<std::uint64_t> replay() {
        battle_test_setup().names = {"Dummy"};
        battle_test_setup().actions = {"Check", "Talk", "Hum"};
        battle_test_setup().reply = "* It hums.";
        battle_test_setup().time = 200;
        battle_test_setup().box_up = battle_test_setup().box_down = 70;
        battle_test_setup().box_left = battle_test_setup().box_right = 90;
        battle_test_setup().bullets = 5;
        global().fatelx = 1;  // the hits go on for the whole replay
        enter_battle();
        int soul_mask = test_mask(16), bullet_mask = test_mask(6);
        Player player(game);
        std::vector<std::uint64_t> checkpoints;
        for (int frame = 1; frame <= kFrames; ++frame) {
            soul().mask_index = soul_mask;
            game.runtime().with<test_bullet>([&](test_bullet& b) { b.mask_index = bullet_mask; });
            player.play_one_frame(frame);
            if (frame % kCheckpointEvery == 0)
                checkpoints.push_back(game_state_hash(game.runtime()));
        }
        return checkpoints;
    }
};

}  // namespace

TEST_F(BattleReplayTest, ReplayMatchesThePinnedStateAtEveryCheckpoint) {
    const std::vector<std::uint64_t> pinned = {
        0x2b0cd6fce3626ef3ull, 0x92f6ffac9e88d208ull, 0x315c9842f9e0dff1ull, 0x4eede78c01c6ff1full,
        0xcef48a5f443cfc2aull, 0x108bfe9c1fd2fe1full, 0xa3a2c895bf0cbf68ull, 0x8758746babecfa91ull,
        0xc5228ef4dfcb3ca3ull, 0xec2839f387a7b5bfull, 0xa5ef31b0776e304aull, 0x7e858e7d4318a012ull};
    std::vector<std::uint64_t> got = replay();
    // The script must go round the battle many times, or the hash guards little.
    const std::vector<std::string>& log = battle_test_log();
    auto heard = [&](const char* event) { return std::count(log.begin(), log.end(), event); };
    EXPECT_GE(heard("T2"), 12) << "turns started";
    EXPECT_GE(heard("E3"), 30) << "menus changed";
    std::string printed;
    for (std::uint64_t h : got)
        printed += "0x" + [&] {
            char buf[17];
            std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
            return std::string(buf);
        }() + "ull, ";
    EXPECT_EQ(got, pinned) << "the replay now gives: " << printed;
}
