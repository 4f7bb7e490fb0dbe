#include "encounters/king/rand_0.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bonemaze.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_turn_kit.h"
#include "battle/zy_board.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/zy_cutscene.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(rand_0, 2210);

namespace {

using turn_tools::choose;
using turn_tools::uniform_int;
using Row = TurnRow<rand_0>;
using attack_math::along_x;
using attack_math::along_y;

constexpr double kPlatformScale = 13.333;  // narrower than a platform's default
constexpr double kSoulHeldFrames = 10;

// ---- what every set-up places ----

struct Point {
    double x, y;
};
struct SetUp {
    int (*soul)();                 // the soul mode's object type
    TurnBox box;                   // x only where the set-up moves the box sideways
    std::optional<Point> soul_at;  // where the soul goes at once, if anywhere
    double time;                   // frames the set-up lasts, when known at its first frame
    std::span<const Row> rows;     // what happens, frame by frame
};

battle_board& board() {
    return *Battle_GetBoard();
}
void place_soul(double x, double y) {
    if (battle_soul* soul = Battle_GetSoulInstance()) soul->x = x, soul->y = y;
}

// ---- bullets as the set-ups make them ----

bullet_spear* spear(double x, double y, double angle, double scale) {
    auto* s = attack::spawn<bullet_spear>(x, y, DEPTH_BULLET);
    s->image_angle = angle;
    s->image_xscale = s->image_yscale = scale;
    return s;
}

// A bone as the set-ups make theirs, at the depth a bone takes by itself, resting at its length.
bullet_bone* resting_bone(double x, double y, double angle, double length) {
    auto* b = engine::rt().create<bullet_bone>(x, y);
    b->image_angle = angle;
    b->len = b->image_yscale = length;
    return b;
}

// A flat bone that grows from nothing to `length` units, cubic in and out over 10 frames.
void growing_bone(double x, double y, double length, double delay) {
    const bullet_bone* b = resting_bone(x, y, 90, 1);
    Anim_Tween(*b, "len", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 1, length, 10, delay);
}

void platform(double x, double y) {
    engine::rt().create_at_depth<zy_board>(x, y, DEPTH_TOP)->image_xscale = kPlatformScale;
}

// A silent cannon aimed at where it stands.
bullet_zk* cannon(double x, double y, double scale_x, double scale_y, double angle, double release,
                  std::optional<double> beam_end = {}, std::optional<double> type = {}) {
    bullet_zk* c = crzk(x, y, x, y, scale_x, scale_y, angle, angle, release, beam_end, type);
    c->mute = 1;
    return c;
}

// Eight cannons around the middle of the upper box, 22.5° apart from 90° toward `side`, all
// firing through it; one of them, drawn at random, in a colour drawn at random.
void fan(double side, double distance, double scale_x, double scale_y, double release,
         double beam_end) {
    const double colour = choose({BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE});
    const long long coloured = engine::rng().irandom(7);
    for (int i = 0; i < 8; ++i) {
        const double d = 90 * side + 22.5 * i;
        cannon(320 - along_x(distance, d), 240 - along_y(distance, d), scale_x, scale_y, d, release,
               beam_end, i == coloured ? colour : BEAM_TYPE_NORMAL);
    }
}

void swipe_with_warning(double first, double second) {
    engine::rt().create<btbg_flasheye>(240, 80)->attack = {first, second};
    auto* swipe = attack::spawn<bullet_swipe>(260, 180, DEPTH_TOP);
    swipe->attack = {first, second};
    swipe->superwait = 15;
}

void spear_sound() {
    attack::play_once(Spear);
}
void shake(double amplitude_x, double amplitude_y) {
    Camera_Shake(amplitude_x, amplitude_y, 1, 1, 1, 1);
}

// ---- the ten set-ups ----

// 0: eight beams crossing in the box, one coloured, and a spear falling through it.
void beams_and_falling_spear(rand_0& s) {
    fan(s.ran1, 90, 1.2, 0.7, 30, 30);
    const bullet_spear* falling = spear(320 + 30 * s.ran1, 0, -90, 1.5);
    Anim_Tween(*falling, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 600, 20, 40);
}
const Row kSetUp0[] = {
    Row::at(0, beams_and_falling_spear),
    Row::at(40, [](rand_0&) { spear_sound(); }),
};

// 1: two fans from opposite sides, the outer one firing later.
const Row kSetUp1[] = {
    Row::at(0,
            [](rand_0& s) {
                fan(s.ran1, 90, 1.2, 0.6, 35, 20);
                fan(-s.ran1, 150, 1.4, 0.6, 90, 20);
            }),
};

// 2: six bombs, each in a random quarter of the box.
const Row kSetUp2[] = {
    Row::at(0,
            [](rand_0&) {
                for (int i = 0; i < 6; ++i) {
                    const double a = choose({0, 80}), b = choose({0, 80});
                    engine::rt().create<bullet_fire_bomb>(
                        static_cast<double>(uniform_int(260 + a, 300 + a)),
                        static_cast<double>(uniform_int(180 + b, 220 + b)));
                }
            }),
};

// 3 and 4: a thin box, lying or standing, and two swipes in the colours the eye flashes first.
void thin_box() {
    battle_board& b = board();
    if (engine::rng().irandom(1) == 1) {
        b.up = b.down = 64;
        b.left = b.right = 8;
    }
}
const Row kSetUp3[] = {
    Row::at(0,
            [](rand_0&) {
                thin_box();
                swipe_with_warning(BEAM_TYPE_ORANGE, BEAM_TYPE_BLUE);
            }),
    Row::at(6, [](rand_0&) { attack::play_once(snd_ding); }),
};
const Row kSetUp4[] = {
    Row::at(0,
            [](rand_0&) {
                thin_box();
                swipe_with_warning(BEAM_TYPE_BLUE, BEAM_TYPE_ORANGE);
            }),
    Row::at(6, [](rand_0&) { attack::play_once(snd_ding); }),
};

// 5: a platform under a band that two walls close but for a seam, and two ramps of floor bones.
void platform_and_walls(rand_0&) {
    platform(300, 295);
    for (int i = 1; i <= 4; ++i) {
        growing_bone(220, 250 + 11 * i, 33, 60);
        growing_bone(420, 250 + 11 * i, 33, 60);
    }
}
void ramp_bones(rand_0& s) {
    const double fall = std::cos(std::numbers::pi * s.tl1 / 60);
    const double y = 384 - 24 * fall;
    for (const auto& [x, direction] : {std::pair{100.0, 0.0}, std::pair{540.0, 180.0}}) {
        bullet_bone* b = resting_bone(x, y, 0, 8 * fall);
        b->set_direction(direction);
        b->set_speed(6);
    }
}
const Row kSetUp5[] = {
    Row::at(0, platform_and_walls),
    Row::at(1,
            [](rand_0&) {
                place_soul(320, choose({290, 375}));
            }),
    Row::every(3, 0, 30, ramp_bones),
    Row::at(60, [](rand_0&) { attack::play_once(snd_throw); }),
};

// 6: six squares of bones pulsing out of step around the box, which drifts to the middle.
void pulsing_squares(rand_0& s) {
    const battle_board& b = board();
    s.startx = b.x;
    const double phase = engine::rng().random(100);
    for (int g = 0; g < 6; ++g)
        for (const double dir : {45.0, 135.0, 225.0, 315.0}) {
            auto* d = engine::rt().create<bullet_bone_diamond>(b.x, b.y);
            d->dir = d->image_angle = dir;
            d->len = d->image_yscale = 30;
            d->xs = b.x;
            d->ys = b.y;
            d->time = phase + 41 * (g + 1) + 6 * g * (g + 1);
        }
}
void drift_to_middle(rand_0& s) {
    battle_board& b = board();
    b.x += (320 - s.startx) / 60;
    engine::rt().with<bullet_bone_diamond>([&](bullet_bone_diamond& d) { d.xs = b.x; });
}
const Row kSetUp6[] = {
    Row::at(0,
            [](rand_0& s) {
                board().x = choose({200, 440});
                place_soul(board().x, board().y);
                pulsing_squares(s);
            }),
    Row::at(1, [](rand_0&) { place_soul(board().x, board().y); }),
    Row::every(1, 31, 89, drift_to_middle),
};

// 7: three platforms and rows of bones closing in, all but one free row; the soul starts on a
// random platform and has the more time the farther it stands from the free row.
void rows_but_one(rand_0& s) {
    s.ran7 = static_cast<double>(engine::rng().irandom(3));
    const double r = static_cast<double>(engine::rng().irandom(2));
    s._time_off = 20 * std::abs(r - s.ran7);
    s._time = 70 + s._time_off;
    place_soul(320, 230 + 40 * r);
    double k = 0;
    for (int j = 0; j < 4; ++j) {
        if (j == s.ran7) continue;
        for (int i = 1; i <= 4; ++i) {
            growing_bone(260, 190 + 11 * i + 50 * j, 21, 15 + k + s._time_off);
            growing_bone(380, 190 + 11 * i + 50 * j, 21, 15 + k + s._time_off);
        }
        k += 5;
    }
}
void throw_sound_after_offset(rand_0& s) {
    const double since = s.tl1 - s._time_off;
    if (since == 15 || since == 20 || since == 25) attack::play_once(snd_throw);
}
const Row kSetUp7[] = {
    Row::at(0,
            [](rand_0&) {
                for (const double y : {240.0, 280.0, 320.0}) platform(300, y);
            }),
    Row::at(5, rows_but_one),
    Row::every(1, 15, throw_sound_after_offset),
};

// 8: a spear shows one height and withdraws, another thrusts at the other; two cannons fire down.
void feint_and_thrust(rand_0&) {
    const double q = static_cast<double>(engine::rng().irandom(1));
    const bullet_spear* feint = spear(230, 280 + 70 * q, 0, 1.7);
    Anim_Tween(*feint, "x", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 230, -10, 15, 60);
    const bullet_spear* thrust = spear(-10, 350 - 70 * q, 0, 1.7);
    Anim_Tween(*thrust, "x", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 0, 240, 15, 70);
    platform(250, 320);
    platform(350, 320);
    cannon(430, 100, 2, 2, -90, 60);
    cannon(360, 100, 2, 2, -90, 70);
}
void spear_and_shake(rand_0&) {
    spear_sound();
    shake(3, 3);
}
const Row kSetUp8[] = {
    Row::at(0, feint_and_thrust),
    Row::at(5, [](rand_0&) { place_soul(440, 375); }),
    Row::at(60, spear_and_shake),
    Row::at(70, spear_and_shake),
};

// 9: a small maze, the soul in a random cell, and two spears that strike two of its rows.
void maze_and_spears(rand_0& s) {
    const bullet_spear* down = spear(choose({300, 330}), -20, -90, 2.3);
    Anim_Tween(*down, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, -20, 210, 10, 110);
    const bullet_spear* across = spear(-20, choose({300, 330}), 0, 2.3);
    Anim_Tween(*across, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, -20, 210, 10, 110);
    const battle_board& b = board();
    auto* gen = engine::rt().create<bonemaze_gen>(0, 0);
    gen->w = 4;
    gen->enable_puzzle = 0;
    gen->xs = b.x - b.left + BONEMAZE_CELL_PX;
    gen->ys = b.y - b.up + BONEMAZE_CELL_PX;
    s.maze = gen->id();
    place_soul(gen->xs + BONEMAZE_CELL_PX * static_cast<double>(engine::rng().irandom(3)),
               gen->ys + BONEMAZE_CELL_PX * static_cast<double>(engine::rng().irandom(3)));
}
// The maze's bones stay until the set-up is replaced.
void strike_and_stop_the_maze(rand_0& s) {
    spear_sound();
    if (engine::Instance* gen = engine::rt().find(s.maze)) engine::rt().destroy(gen);
    s.maze = engine::kNoInstance;
}
const Row kSetUp9[] = {
    Row::at(0, maze_and_spears),
    Row::at(110, strike_and_stop_the_maze),
};

constexpr TurnBox kUpperBox{.up = 64, .down = 64, .left = 64, .right = 64, .y = 240};
constexpr TurnBox kThinBox{.up = 8, .down = 8, .left = 64, .right = 64, .y = 320};

const SetUp kSetUps[RAND_SETUP_COUNT] = {
    {battle_soul_red::type_number, kUpperBox, Point{320, 240}, 100, kSetUp0},
    {battle_soul_red::type_number, kUpperBox, Point{320, 240}, 145, kSetUp1},
    {battle_soul_red::type_number, kUpperBox, Point{320, 240}, 75, kSetUp2},
    {battle_soul_red::type_number, kThinBox, Point{320, 320}, 60, kSetUp3},
    {battle_soul_red::type_number, kThinBox, Point{320, 320}, 60, kSetUp4},
    {battle_soul_blue::type_number,
     {.up = 64, .down = 64, .left = 100, .right = 100, .y = 320},
     Point{320, 375},
     100,
     kSetUp5},
    {battle_soul_red::type_number,
     {.up = 64, .down = 64, .left = 64, .right = 64, .y = 320},
     std::nullopt,
     90,
     kSetUp6},
    {battle_soul_blue::type_number,
     {.up = 128, .down = 64, .left = 64, .right = 64, .y = 320},
     std::nullopt,
     RAND_SETUP_UNTIMED,
     kSetUp7},
    {battle_soul_blue::type_number,
     {.up = 64, .down = 64, .left = 130, .right = 130, .y = 320},
     std::nullopt,
     130,
     kSetUp8},
    {battle_soul_red::type_number,
     {.up = 75, .down = 75, .left = 75, .right = 75, .x = 320, .y = 320},
     std::nullopt,
     140,
     kSetUp9},
};

const SetUp& set_up_of(double type) {
    const int n = static_cast<int>(type);
    return kSetUps[n >= 0 && n < RAND_SETUP_COUNT ? n : 0];
}

void open(rand_0& s, const SetUp& setup) {
    Battle_SetSoul(setup.soul());
    battle_board& b = board();
    b.up = setup.box.up;
    b.down = setup.box.down;
    b.left = setup.box.left;
    b.right = setup.box.right;
    if (setup.box.x) b.x = *setup.box.x;
    if (setup.box.y) b.y = *setup.box.y;
    if (setup.soul_at) place_soul(setup.soul_at->x, setup.soul_at->y);
    s._time = setup.time;
}

}  // namespace

void rand_0::on_create() {
    _type = static_cast<double>(engine::rng().irandom(RAND_SETUP_COUNT - 1));
    ran1 = choose({-1, 1});
}

void rand_0::on_step() {
    const SetUp& setup = set_up_of(_type);
    const double t = tl1;
    if (t == 0) open(*this, setup);
    for (const Row& row : setup.rows) {
        if (!alive()) return;
        if (row.runs_at(t, kTurnEnd)) row.run(*this);
    }
    if (t == 0) {
        // The box's walls take the new shape now, before they push the soul in this frame.
        board().on_step();
        Cut_HoldSoul(true);
    }
    if (t == kSoulHeldFrames) Cut_HoldSoul(false);
    tl1 += 1;
    _time -= 1;
}

void rand_0::on_cleanup() {
    if (engine::Instance* gen = engine::rt().find(maze)) engine::rt().destroy(gen);
}
