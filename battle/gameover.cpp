#include "battle/gameover.h"

#include <climits>
#include <cmath>

#include "battle/battle_util.h"
#include "battle/encounter.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(gameover, 1260);
WYRD_REGISTER_OBJECT(gameover_shard, 1261);

namespace {

namespace gfx = engine::gfx;

// The screen's timeline: the heart cracks, then shatters, then the tally shows; confirm leaves.
constexpr int kAlarmBreak = 0, kAlarmShatter = 1, kAlarmLeave = 2, kAlarmBoard = 3;
constexpr double kBreakAfter = 40, kShatterAfter = 80, kBoardAfter = 100, kLeaveAfter = 2;
constexpr int kShards = 6;
constexpr double kShardSpeed = 3.5, kShardGravity = 0.1, kShardAnimation = 0.25;
constexpr int kRed = 255;

double flag_number(double type, double slot) {
    return Flag_Get(type, slot, 0).number();
}

int breaking_heart() {
    return engine::sprite_number("spr_battle_soul_break");
}

// With no save to go back to, the static flags still hold the death, HP 0 included, and the next
// battle that keeps the player's HP would end at once: the player starts over as a new game
// would, under the name already chosen.
void start_over() {
    Value name = Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "PLAYER");
    Flag_Clear(FLAG_TYPE_STATIC);
    Flag_Custom();
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, name);
}

bool whole_room_number(const Value& room) {
    double n = room.number();
    return room.is_number() && n >= INT_MIN && n <= INT_MAX && n == std::trunc(n);
}

// The saved room comes from a file, so it may be any value at all.
void go_to_saved_room() {
    Value room = Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, 0);
    if (whole_room_number(room) && engine::rt().goto_room(static_cast<int>(room.number()))) return;
    engine::window::show_message("ERROR:\nAttempt to goto an unexisting room " + room.to_text());
}

void go_to_final_room() {
    engine::rt().goto_room(Battle_Rooms().overworld);
}

}  // namespace

// ---------------------------------------------------------------- the screen

void gameover::on_create() {
    gfx::shader_reset();
    x = flag_number(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X);
    y = flag_number(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y);
    sprite_index = engine::sprite_number("spr_battle_soul_red");
    image_speed = 0;
    engine::audio::stop_all();
    pay_for_the_death();
    alarm[kAlarmBreak] = kBreakAfter;
}

// Written to disk before anything shows, so quitting on this screen keeps the coins.
void gameover::pay_for_the_death() {
    DEATH = flag_number(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS) + 1;
    death_turn = flag_number(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN);
    total = DEATH * GAMEOVER_COINS_PER_DEATH + death_turn * GAMEOVER_COINS_PER_TURN;
    coin = flag_number(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, coin + total);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS, DEATH);
    Flag_Save(FLAG_TYPE_DYNAMIC);
}

// Confirm is taken from the first frame on, once.
void gameover::on_step() {
    if (pressed == 1 || !Input_IsPressed(INPUT_CONFIRM)) return;
    pressed = 1;
    alarm[kAlarmLeave] = kLeaveAfter;
}

void gameover::on_alarm(int n) {
    switch (n) {
        case kAlarmBreak: break_heart(); break;
        case kAlarmShatter: shatter(); break;
        case kAlarmBoard: board_enable = 1; break;
        case kAlarmLeave: go_back(); break;
        default: break;
    }
}

void gameover::break_heart() {
    sprite_index = breaking_heart();
    battle_util::play_sound("snd_break_0");
    alarm[kAlarmShatter] = kShatterAfter;
}

void gameover::shatter() {
    sprite_index = -1;
    for (int i = 0; i < kShards; ++i) engine::rt().create_at_depth<gameover_shard>(x, y, 0);
    battle_util::play_sound("snd_break_1");
    alarm[kAlarmBoard] = kBoardAfter;
}

// A saved room that does not exist leaves the screen as it is; confirm was taken, so only a
// restart leaves it then.
void gameover::go_back() {
    fader* f = the_fader();
    if (!f) f = engine::rt().create_at_depth<fader>(0, 0, DEPTH_FADER);
    f->alpha = 0;
    if (Player_Load(0)) {
        go_to_saved_room();
        return;
    }
    start_over();
    go_to_final_room();
}

void gameover::on_draw() {
    if (sprite_index >= 0 && sprite_index == breaking_heart()) draw_self();
    if (board_enable == 1) draw_board();
}

void gameover::draw_board() const {
    using engine::format_number;
    battle_util::draw_overlay_text({
        {160, 120, "DEATHS"},
        {260, 120, ": " + format_number(DEATH)},
        {320, 120, "="},
        {400, 120, format_number(DEATH * GAMEOVER_COINS_PER_DEATH)},
        {160, 200, "TURNS"},
        {260, 200, ": " + format_number(death_turn)},
        {320, 200, "="},
        {400, 200, format_number(death_turn * GAMEOVER_COINS_PER_TURN)},
        {240, 280, "TOTAL : "},
        {400, 280, format_number(total)},
    });
    const int coin_sprite = engine::sprite_number("wencoin");
    for (double row : {120.0, 200.0, 280.0}) gfx::draw_sprite(coin_sprite, 0, 460, row);
}

// ---------------------------------------------------------------- shards

void gameover_shard::on_create() {
    sprite_index = engine::sprite_number("spr_battle_soul_shard");
    image_speed = kShardAnimation;
    gravity = kShardGravity;
    gravity_direction = 270;
    set_speed(kShardSpeed);
    set_direction(engine::rng().random(360));
    image_blend = kRed;
}

void gameover_shard::on_outside_room() {
    engine::rt().destroy(this);
}
