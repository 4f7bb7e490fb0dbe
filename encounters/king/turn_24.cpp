#include "encounters/king/turn_24.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/after_images.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bonewall.h"
#include "attacks/btbg_scenery.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_arrow.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/gameover.h"
#include "battle/zy_board.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/king_fight.h"
#include "encounters/king/rand_0.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_24, 2124);

namespace {

using attack_math::along_x;
using attack_math::along_y;
using Row = TurnRow<turn_24>;

constexpr double kOverScreen = -1000;  // bullets drawn over everything, as `show` 1 asks
constexpr double kInBox = -500;
constexpr double kWhite = 16777215;
constexpr double kBoneTop = 256, kBoneBottom = 360;  // the city strip's box edges
constexpr double kPuzzleTints[] = {32768, 255, 16711680};  // green, red, blue by puzzle id

engine::Runtime& rt() { return engine::rt(); }
double id_of(const engine::Instance& inst) { return static_cast<double>(inst.id()); }
double random(double a, double b) { return engine::rng().random_range(a, b); }

void sine_out(double target, const char* field, double from, double to, double frames, double delay = 0) {
    Anim_Create(target, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, from, to - from, frames, delay);
}
void linear(double target, const char* field, double from, double to, double frames) {
    Anim_Create(target, field, ANIM_TWEEN_LINEAR, ANIM_EASE_OUT, from, to - from, frames);
}

template <class T>
T* first() {
    return static_cast<T*>(rt().nth(T::type_number(), 0));
}
template <class T>
void destroy_every() {
    rt().with<T>([](T& inst) { rt().destroy(&inst); });
}

// The screen fader of the run, which the finale turns white from the monster soul on.
void fade(double from, double to, double frames, double delay = 0) {
    if (fader* f = the_fader()) sine_out(id_of(*f), "alpha", from, to, frames, delay);
}
void fader_colour(double colour) {
    if (fader* f = the_fader()) f->color = colour;
}

void set_soul_drawn(int sprite, double angle) {
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->sprite_index = sprite;
        soul->image_angle = angle;
    }
}
// The red soul, drawn as the blue heart lying on its side: the way the box flies.
void fly_red_soul() {
    Battle_SetSoul(battle_soul_red::type_number());
    set_soul_drawn(spr_battle_soul_blue, 90);
}

void set_box(double up, double down, double left, double right) {
    if (battle_board* board = Battle_GetBoard()) {
        board->up = up, board->down = down, board->left = left, board->right = right;
    }
}
void set_box_up(double up) {
    if (battle_board* board = Battle_GetBoard()) board->up = up;
}

void skeleton_heads(double heads) {
    if (enemy_Rell* rell = first<enemy_Rell>()) rell->heads = heads;
}
void skeleton_at(double xss) {
    if (enemy_Rell* rell = first<enemy_Rell>()) rell->xss = xss;
}

void play(int sound) { engine::audio::play_sound(sound, 0, false); }

void music_gain(double gain, double ms) {
    if (enemy_Borvak* king = first<enemy_Borvak>()) engine::audio::set_gain(static_cast<int>(king->bgm), gain, ms);
}

// ---- bones

bullet_bone* bone(double x, double y, double depth, double length) {
    auto* b = attack::spawn<bullet_bone>(x, y, depth);
    b->image_yscale = length;
    return b;
}
// A bone over the screen that fades in, thrown as the forest's rows and flakes are.
void thrown_in(bullet_bone& b, double angle, double speed, double gravity, double life) {
    b.show = 1;
    b.protectOut = 1;
    b.image_angle = angle;
    b.set_direction(90);
    b.set_speed(speed);
    b.gravity = gravity;
    b.alarm[0] = life;
    sine_out(id_of(b), "image_alpha", 0, 1, 30);
}
void colour(bullet_bone& b, double code) {
    b._type = code;
    b.image_blend = Bone_TintForType(code);
}
// A vertical bone from top to bottom, flying left out of the room's right edge.
bullet_bone* bar(double top, double bottom, double speed, double life) {
    bullet_bone* b = bone(680, (top + bottom) / 2, kInBox, (bottom - top) / BONE_UNIT_PX);
    b->set_direction(180);
    b->set_speed(speed);
    b->alarm[0] = life;
    b->protectOut = 1;
    return b;
}
double box_top() {
    battle_board* board = Battle_GetBoard();
    return board ? board->y - board->up : kBoneTop;
}
double box_bottom() {
    battle_board* board = Battle_GetBoard();
    return board ? board->y + board->down : kBoneBottom;
}

// ---- scene 1: slams, triangles, spirals and stars

void slam(turn_24&) {
    cr_grav(engine::rng().choose({0.0, 90.0, 180.0, 270.0}), 1);
}
void toggle_heads(turn_24&) {
    if (enemy_Rell* rell = first<enemy_Rell>()) rell->heads = rell->heads == 0 ? 1 : 0;
}
void bone_triangle(turn_24& turn) {
    turn.inAngle = 360 / turn.edge;
    turn.centerx = random(300, 340);
    turn.centery = random(300, 340);
    const double start = random(0, 180);
    for (int side = 0; side < turn.edge; ++side) {
        const double a = start + turn.inAngle * side;
        BoneWall wall;
        wall.x = turn.centerx + along_x(turn.length, a - 90) + along_x(75, a - 30) + along_x(150, a - 120);
        wall.y = turn.centery + along_y(turn.length, a - 90) + along_y(75, a - 30) + along_y(150, a - 120);
        wall.count = turn.boneNum;
        wall.length = turn.height;
        wall.warn = 8;
        wall.rise = 10;
        wall.angle = a + 150;
        wall.stay = 0;
        cr_bonewall(wall);
    }
}
void box_rises(turn_24&) {
    if (battle_board* board = Battle_GetBoard()) {
        const double id = id_of(*board);
        for (const char* side : {"up", "down", "left", "right"}) sine_out(id, side, 64, 72, 50, 40);
        sine_out(id, "y", 320, 240, 8, 17);
    }
    cr_grav(270, 1);
}
void fire_spiral(turn_24& turn) {
    turn._angle += 50;
    for (int i = 0; i < 9; ++i) {
        auto* fire = attack::spawn<bullet_fire_circle>(320 + along_x(500, turn._angle),
                                                       240 + along_y(500, turn._angle), kOverScreen);
        fire->xs = 320, fire->ys = 240;
        fire->len = 500;
        fire->dir = turn._angle;
        fire->vi = -1;
        fire->vr = turn.com;
        turn._angle += 40;
    }
    turn.com = -turn.com;
}
void red_again(turn_24&) {
    Battle_SetSoul(battle_soul_red::type_number());
    auto* gesture = rt().create_at_depth<rell_gragen>(0, 0, 0);
    gesture->level = 3;
    gesture->dir = 180;
    skeleton_heads(8);
}
void bone_star(turn_24& turn) {
    turn._angle2 += 147;
    for (int i = 0; i < 6; ++i) {
        bullet_bone* b = bone(320, 240, kOverScreen, 0);
        b->show = 1;
        colour(*b, i % 3);
        b->image_angle = 60 * i + turn._angle2;
        b->set_direction(b->image_angle + 90);
        b->set_speed(1.5);
        sine_out(id_of(*b), "image_yscale", 0, 4, 20);
    }
}

// ---- scene 2: the city and the colour puzzle

void into_the_city(turn_24& turn) {
    fly_red_soul();
    finale_city(turn);
    skeleton_heads(2);
    destroy_every<battle_bullet>();
    rt().create_at_depth<zy_cutscene>(0, 0, 0)->length = 60;
    set_box(64, 40, 340, 340);
    if (battle_board* board = Battle_GetBoard()) board->y = 320;
    if (effect_borvak* backdrop = first<effect_borvak>()) backdrop->rtx = -1;
    if (enemy_Borvak* king = first<enemy_Borvak>()) king->alpha1 = 0;
    if (enemy_Rell* rell = first<enemy_Rell>()) {
        rell->xss = 320;
        rell->states = SKELETON_POSE_NORMAL;
    }
}
void first_tunnel(turn_24& turn) {
    const double t = turn.tl1;
    const double power = std::fmod(t / 3, 2) == 0 ? 1 : 2;
    turn.wavey = 320 + 5 * std::pow(-std::abs(std::sin(t / 10)) - 0.5, power) +
                 20 * std::pow(std::cos(t / 30 - 2), 3);
    for (bullet_bone* b : {bar(box_top(), turn.wavey - turn.wavelength, 3, 100),
                           bar(turn.wavey + turn.wavelength, box_bottom(), 3, 100)})
        b->friction = -0.25;
}
void colour_wall(turn_24& turn) {
    engine::rng().shuffle(turn.randlist);
    constexpr double kBand = (kBoneBottom - kBoneTop) / 3;
    for (int i = 0; i < 3; ++i) {
        auto* b = attack::spawn<bullet_bone_puzzle>(700, kBoneTop + kBand * (i + 0.5), kInBox);
        b->image_yscale = 5.5778;
        b->set_direction(180);
        b->set_speed(12);
        b->protectOut = 1;
        b->puzzle_id = turn.randlist[static_cast<size_t>(i)];
        b->image_blend = kPuzzleTints[static_cast<int>(b->puzzle_id)];
    }
}
// A puzzle bone touched in the turn's order of the colours moves the puzzle on.
WYRD_INSTALL(colour_puzzle) {
    BonePuzzle_Advance.install([](double puzzle_id) {
        turn_24* turn = first<turn_24>();
        if (!turn || turn->process != puzzle_id) return false;
        turn->process += 1;
        return true;
    });
}
// Each solved step of the puzzle opens the second tunnel wider, shortly before the soul.
void second_tunnel(turn_24& turn) {
    const double t = turn.tl1, p = turn.process;
    turn.wavey = 320 + (14 - 2 * p) * std::sin(t / 10);
    bullet_bone* upper = bar(box_top(), turn.wavey, 8, 100);
    bullet_bone* lower = bar(turn.wavey, box_bottom(), 8, 100);
    if (p <= 0) return;
    sine_out(id_of(*upper), "y", upper->y, upper->y - 5 * p, 10, 55 - 5 * p);
    sine_out(id_of(*lower), "y", lower->y, lower->y + 5 * p, 10, 55 - 5 * p);
}

// ---- scene 3: the monster soul breaks

void monster_soul(turn_24&) {
    music_gain(0.2, 6000);
    if (battle_soul* soul = Battle_GetSoulInstance()) rt().create_at_depth<zy_fatsoul>(soul->x, soul->y, 0);
    // It trembles about (320, 180); made there, it does not jump when the trembling begins.
    auto* monster = rt().create_at_depth<btbg_monstersoul>(320, 180, -101);
    monster->image_angle = 180;
    sine_out(id_of(*monster), "image_alpha", 0, 1, 180);
    sine_out(btbg_remote::type_number(), "image_alpha", 1, 0, 180);
}
void shy_bones(turn_24&) {
    const double length = random(16, 22);
    for (auto [y, angle] : {std::pair{kBoneTop, random(100, 260)}, std::pair{kBoneBottom, random(-80, 80)}}) {
        auto* b = attack::spawn<bullet_bone_Maelis>(680, y, kInBox);
        b->image_yscale = length;
        b->image_angle = angle;
        b->xs = 680, b->ys = y;
        b->_speed = 8;
        b->protectOut = 1;
        b->alarm[0] = 180;
    }
}
// The crack runs through it and the halves part over the first of the 80 frames it has left.
void monster_cracks(turn_24&) {
    if (btbg_monstersoul* monster = first<btbg_monstersoul>()) {
        monster->sprite_index = spr_battle_soul_monster_break;
        monster->image_index = 0;
        monster->image_speed = 1.0 / 12;
        monster->triggered = 1;
    }
    play(snd_break_0);
    fader_colour(kWhite);
    fade(0, 1, 240);
}
void monster_shatters(turn_24&) {
    play(snd_break_1);
    destroy_every<btbg_monstersoul>();
    for (int i = 0; i < 6; ++i) rt().create_at_depth<gameover_shard>(320, 180, kOverScreen)->image_blend = kWhite;
}

// ---- scene 4: the snowy forest

void into_the_forest(turn_24& turn) {
    music_gain(1, 2000);
    destroy_every<btbg_remote>();
    fade(1, 0, 100);
    turn.forest = id_of(finale_forest(turn));
}
void endless_forest(turn_24& turn) {
    engine::Instance* forest = rt().find_id(turn.forest);
    if (forest && forest->x < -770) forest->x += 770;
}
void electric_walls(turn_24& turn) {
    battle_soul* soul = Battle_GetSoulInstance();
    if (soul && (soul->x < 100 || soul->x > 540) && turn._inv <= 0) {
        play(snd_elect);
        turn._inv = 30;
        Player_Hurt(20);
    }
    turn._inv -= 1;
}
void wheels(turn_24&) {
    for (double to_x : {100.0, 500.0})
        for (int k = 0; k < 3; ++k) {
            auto* b = attack::spawn<bullet_bone_3d>(320, 320, kOverScreen);
            b->show = 1;
            b->spin = 1;
            b->len = 0;
            b->_angle = 120 * k;
            b->_z = 1.5;
            colour(*b, BULLET_TYPE_BLUE);
            const double id = id_of(*b);
            sine_out(id, "_z", 1.5, 0.7, 80, 50);
            sine_out(id, "len", 0, 4, 30);
            sine_out(id, "len", 4, 50, 30, 50);
            sine_out(id, "x", 320, to_x, 80, 50);
            if (to_x != 100) continue;
            for (double* linked : {&b->linked1, &b->linked2}) {
                bullet_bone* bar = bone(100, 320, kOverScreen, 0);
                bar->image_angle = 90;
                bar->show = 1;
                bar->protectOut = 1;
                sine_out(id_of(*bar), "image_yscale", 0, 400 / BONE_UNIT_PX, 80, 50);
                *linked = id_of(*bar);
            }
        }
}
void falling_row(turn_24& turn) {
    turn.randsnow += engine::rng().choose({-1.0, 1.0});
    if (turn.randsnow > 10) turn.randsnow = 8;
    if (turn.randsnow < 1) turn.randsnow = 2;
    for (int i = 0; i < 12; ++i) {
        if (std::abs(i - turn.randsnow) <= 1) continue;
        for (double angle : {0.0, 90.0}) {
            bullet_bone* b = bone(120 + 35 * i, 80, kOverScreen, 3.5);
            b->spin = 2;
            thrown_in(*b, angle, 3, 0.08, 200);
        }
    }
}
void wheels_turn_orange(turn_24&) {
    rt().with<bullet_bone_3d>([](bullet_bone_3d& b) {
        colour(b, BULLET_TYPE_ORANGE);
        b.spin = 2.5;
    });
    play(snd_change);
}
void snowflake(turn_24&) {
    const double r = random(0, 14), q = random(0, 60);
    for (double angle : {q, q + 60, q + 120}) {
        auto* flake = attack::spawn<bullet_bone_snowflake>(120 + 30 * r, 80, kOverScreen);
        flake->image_yscale = 8;
        flake->spin = 2;
        thrown_in(*flake, angle, 4, 0.1, 102);
    }
}
void forest_thins_out(turn_24&) {
    sine_out(bullet_bone::type_number(), "image_yscale", 400 / BONE_UNIT_PX, 0, 20, 60);
    rt().with<bullet_bone_3d>([](bullet_bone_3d& b) {
        const double id = id_of(b);
        sine_out(id, "len", 50, 20, 50);
        sine_out(id, "len", 20, 0, 30, 80);
        sine_out(id, "x", b.x < 320 ? 100 : 500, 320, 20, 60);
    });
}
void spinning_crosses(turn_24&) {
    destroy_every<bullet_bone>();
    for (int i = 0; i < 12; ++i)
        for (double angle : {20.0 * i, 20.0 * i + 90}) {
            bullet_bone* b = bone(720 + 110 * i, 308, kOverScreen, 19);
            b->show = 1;
            b->image_angle = angle;
            b->spin = i % 2 == 0 ? -2.5 : 2.5;
            b->set_direction(180);
            b->set_speed(3);
            colour(*b, i % 3);
            b->protectOut = 1;
            b->alarm[0] = 1000;
        }
}
void fog(turn_24& turn) {
    sine_out(id_of(finale_fog(turn)), "image_alpha", 0, 1, 120);
    fader_colour(kWhite);
    fade(0, 1, 240, 120);
}
void aqua_bone(turn_24&) {
    const double speed = random(6, 24) / 4;
    bullet_bone* b = bone(660, random(kBoneTop, kBoneBottom), kInBox, 4 * speed);
    colour(*b, BULLET_TYPE_BLUE);
    b->set_direction(180);
    b->set_speed(speed);
    b->protectOut = 1;
    // Alarms count whole frames.
    b->alarm[0] = std::trunc(660 / speed);
}

// ---- scene 5: the castle

void into_the_castle(turn_24& turn) {
    destroy_every<btbg_remote>();
    destroy_every<bullet_bone>();
    fade(1, 0, 90, 60);
    play(snd_vaporize);
    set_box_up(160);
    finale_castle(turn);
}
void arrow_spawner(turn_24&) {
    auto* gen = attack::spawn<bullet_bone_arrow_gen>(620, static_cast<double>(engine::rng().irandom_range(50, 150)),
                                                     kInBox);
    gen->set_direction(180);
    gen->set_speed(2);
}
void arrow_trio(turn_24& turn) {
    turn._ys = turn._ys > 320 ? 60 : 460;
    const bool from_below = turn._ys == 460;
    for (double x : {570.0, 600.0, 630.0}) {
        auto* arrow = attack::spawn<bullet_bone_arrow>(x, turn._ys, kInBox);
        arrow->show = 0;
        arrow->_speed = -5;
        arrow->set_direction(from_below ? 90 : 270);
        sine_out(id_of(*arrow), "y", turn._ys, turn._ys + (from_below ? -100 : 100), 30);
    }
}
void hunting_arrow(turn_24&) {
    auto* arrow = attack::spawn<bullet_bone_arrow_kessra>(320, 100, kOverScreen);
    sine_out(id_of(*arrow), "image_alpha", 0, 1, 30);
    arrow->alarm[0] = 45;
}
void hunting_arrow_dissolves(turn_24&) {
    rt().with<bullet_bone_arrow_kessra>([](bullet_bone_arrow_kessra& arrow) {
        auto* dust = rt().create_at_depth<battle_death_particle>(arrow.x, arrow.y, arrow.depth);
        dust->sprite = spr_hunting_arrow;
        dust->image_angle = arrow.image_angle;
        rt().destroy(&arrow);
    });
}
void fade_out_60(turn_24&) { fade(0, 1, 60); }
void fade_out_49(turn_24&) { fade(0, 1, 49); }

// ---- scene 6: the core

void into_the_core(turn_24& turn) {
    destroy_every<btbg_remote>();
    finale_core(turn);
    fade(1, 0, 60);
    set_box_up(100);
    Battle_SetSoul(battle_soul_blue::type_number());
    auto* lava = rt().create_at_depth<btbg_lava_gen>(-60, 320, -100);
    lava->set_direction(180);
    lava->set_speed(0.3);
}
void platform(turn_24&) {
    auto* board = rt().create_at_depth<zy_board>(640, 320, kOverScreen);
    board->image_angle = 30;
    board->_mode = ZY_BOARD_MODE_SINE;
    board->ys = 320;
    board->ym = 20;
    board->yt = 120;
    board->sped = -2;
}
void wave_bone(turn_24& turn) {
    auto* b = attack::spawn<bullet_bone_wave>(660, 360, kInBox);
    b->set_direction(180);
    b->set_speed(3);
    b->omega = 2 * turn.tl1;
    b->protectOut = 1;
    b->alarm[0] = std::trunc(680.0 / 3);  // gone as it reaches x -20
}
void bone_bundle(turn_24&) {
    for (int i = 0; i < 5; ++i) {
        bullet_bone* b = bone(640, 220, kInBox, 7);
        b->set_direction(180);
        b->set_speed(5);
    }
}
void lava_geyser(turn_24&) {
    const double x = random(170, 470);
    for (int i = 0; i < 15; ++i) {
        auto* b = attack::spawn<bullet_bone_lava>(x, 360 + 20 * i, kInBox);
        b->image_yscale = 3.5;
        colour(*b, BULLET_TYPE_ORANGE);
        b->set_speed(random(11, 13));
        b->set_direction(random(85, 95));
        b->gravity = 0.15;
        b->protectOut = 1;
        b->alarm[0] = 240;
    }
}

// ---- scene 7: the core's wall

void at_the_wall(turn_24& turn) {
    rt().create_at_depth<btbg_glow>(0, 0, -100);
    fade(1, 0, 60);
    destroy_every<btbg_remote>();
    destroy_every<btbg_lava_gen>();
    destroy_every<battle_bullet>();
    destroy_every<zy_board>();
    finale_core_wall(turn);
}
void pillar(turn_24& turn) { finale_pillar(turn); }
void pistons(turn_24& turn) {
    for (int i = 0; i < 3; ++i) {
        auto* b = attack::spawn<bullet_bone_machine>(700 + 20 * i + turn.x_ex, 200, kInBox);
        b->maxlen = 50;
        b->set_direction(180);
        b->set_speed(1.5);
        b->alarm[1] = std::fmod(turn.tl1, 80) + 1;
        b->alarm[0] = std::trunc(700 + turn.x_ex / 2);
        b->protectOut = 1;
    }
    turn.x_ex += 30;
}
void laser_bone(double group, double x, double direction, double speed, double life) {
    auto* b = attack::spawn<bullet_bone_laser>(x, 280, kInBox);
    b->group_id = group;
    b->set_direction(direction);
    b->set_speed(speed);
    colour(*b, engine::rng().choose({1.0, 2.0}));
    b->image_yscale = 27.67;
    b->protectOut = 1;
    b->alarm[0] = life;
}
void slow_laser(turn_24&) { laser_bone(1, -40, 0, 2, 400); }
void fast_laser(turn_24&) { laser_bone(0, 760, 180, 6, 200); }
// One group goes dark and harmless; the other, dark since the last switch, comes back.
void switch_lasers(turn_24& turn) {
    turn.gi = turn.gi == 0 ? 1 : 0;
    play(snd_noise);
    rt().with<bullet_bone_laser>([&](bullet_bone_laser& b) {
        if (b.group_id == turn.gi) {
            b._type -= 3, b.image_alpha -= 0.3;
        } else if (b._type < 0) {
            b._type += 3, b.image_alpha += 0.3;
        }
    });
}

// ---- scene 8: the city again

const TurnSpeaker kSkeletonAside{240, 140, BUBBLE_TEMPLATE_LEFT, 4, 3, 5, 3, 2};
const TurnLine kNothingMore{
    kSkeletonAside,
    {"{skippable 0}{qface 2}风景不错吧？{sleep 60}{clear}{qface 7}……{sleep 60}{clear}"
     "{qface 8}我没什么要说的了。&去死吧。{sleep 60}{end}",
     "{skippable 0}{qface 2}nice view, huh?{sleep 60}{clear}{qface 7}...{sleep 60}{clear}"
     "{qface 8}i've got nothing&more to say.&so die now.{sleep 60}{end}"}};

void back_in_the_city(turn_24& turn) {
    play(snd_explode);
    fade(1, 0, 50);
    destroy_every<battle_bullet>();
    destroy_every<btbg_remote>();
    destroy_every<btbg_glow>();
    skeleton_at(320);
    Turn_Say(kNothingMore);
    set_box_up(64);
    fly_red_soul();
    finale_city(turn);
    rt().with<btbg_remote>([](btbg_remote& layer) { layer.image_blend = kWhite; });
}
void face_the_king(turn_24&) {
    fade(1, 0, 50);
    destroy_every<btbg_remote>();
    set_soul_drawn(spr_battle_soul_red, 0);
    if (battle_board* board = Battle_GetBoard()) board->left = board->right = board->down = 64;
    if (enemy_Rell* rell = first<enemy_Rell>()) {
        rell->xss = 440;
        rell->heads = 8;
    }
    if (enemy_Borvak* king = first<enemy_Borvak>()) {
        king->alpha1 = 1;
        king->state = KING_POSE_FLASH;
    }
}

// ---- scene 9: the trident

// Blue and orange by turns, blue first, as the trident's first swipes come.
std::vector<double> blue_and_orange(int count) {
    std::vector<double> codes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) codes[static_cast<size_t>(i)] = i % 2 == 0 ? BEAM_TYPE_BLUE : BEAM_TYPE_ORANGE;
    return codes;
}
void swipes(std::vector<double> codes) {
    auto* swipe = attack::spawn<bullet_swipe>(320, 180, kOverScreen);
    swipe->sped = 2;
    swipe->attack = std::move(codes);
}
void preview(turn_24&) {
    auto* eye = rt().create_at_depth<btbg_flasheye>(240, 50, -601);
    eye->attack = blue_and_orange(118);
}
void cannon_spiral(turn_24& turn) {
    const double t = turn.tl1, lambda = turn.gblamda, a = turn.gbangle;
    turn.gbcenterx = 320 + lambda * std::cos(attack_math::radians(5 * t));
    turn.gbcentery = 320 + lambda * std::sin(attack_math::radians(5 * t));
    const double cx = turn.gbcenterx, cy = turn.gbcentery;
    crzk(cx + along_x(400, a + 60), cy + along_y(400, a + 60), cx + along_x(160, a), cy + along_y(160, a), 1.8, 1,
         a + 120, a + 180, 45, 15, BEAM_TYPE_NORMAL);
    turn.gbangle = a + 15 - 0.3 * lambda;
    turn.gblamda = lambda + 0.15;
}
void step_aside(turn_24&) {
    if (enemy_Borvak* king = first<enemy_Borvak>()) sine_out(id_of(*king), "xs", 260, 320, 30);
    if (enemy_Rell* rell = first<enemy_Rell>()) sine_out(id_of(*rell), "xss", 440, 560, 30);
}
void no_more_dying(turn_24&) {
    global().fatelx = 1;
    swipes(blue_and_orange(82));
}
void bloody_swipes(turn_24&) {
    destroy_every<bullet_swipe>();
    engine::gfx::shader_set(shd_bloodworld);
    swipes(std::vector<double>(23, BEAM_TYPE_NORMAL));
}
void more_bloody_swipes(turn_24&) { swipes(std::vector<double>(23, BEAM_TYPE_NORMAL)); }
void the_end(turn_24&) {
    engine::audio::stop_all();
    engine::gfx::shader_reset();
    if (enemy_Borvak* king = first<enemy_Borvak>()) global().tempbgm = king->bgm;
    rt().goto_room(KingFight_EndingRoom());
}

// ---- the skeleton flying across the screen

template <int Frames>
void flight(turn_24&) {
    if (enemy_Rell* rell = first<enemy_Rell>()) {
        linear(id_of(*rell), "xss", 700, -100, Frames);
        rell->heads = static_cast<double>(engine::rng().irandom_range(2, 8));
    }
}

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .soul = battle_soul_blue::type_number,
};

const Row kRows[] = {
    // Scene 1: gravity slams and fire spirals.
    Row::every(25, 0, 325, slam),
    Row::every(5, 0, 345, toggle_heads),
    Row::every(25, 0, 325, bone_triangle),
    Row::at(350, box_rises),
    Row::every(50, 50, 450, fire_spiral),
    Row::at(380, red_again),
    Row::every(40, 400, 760, bone_star),
    // Scene 2: the city and the colour puzzle.
    Row::at(850, into_the_city),
    Row::every(3, 921, 1347, first_tunnel),
    Row::every(60, 1440, 1560, colour_wall),
    Row::every(3, 1701, 1899, second_tunnel),
    // Scene 3: the monster soul.
    Row::at(1900, monster_soul),
    Row::every(3, 1902, 2298, shy_bones),
    Row::at(2200, monster_cracks),
    Row::at(2280, monster_shatters),
    // Scene 4: the snowy forest.
    Row::at(2480, into_the_forest),
    Row::every(1, 2481, 4499, endless_forest),
    Row::every(1, 2521, 3399, electric_walls),
    Row::at(2520, wheels),
    Row::every(15, 2535, 2895, falling_row),
    Row::at(2950, wheels_turn_orange),
    Row::every(20, 2920, 3300, snowflake),
    Row::at(3400, forest_thins_out),
    Row::at(3530, spinning_crosses),
    Row::at(4120, fog),
    Row::every(6, 4122, 4338, aqua_bone),
    // Scene 5: the castle.
    Row::at(4500, into_the_castle),
    Row::at(4500, arrow_spawner),
    Row::at(4800, arrow_spawner),
    Row::every(30, 4620, 4980, arrow_trio),
    Row::at(5000, hunting_arrow),
    Row::at(5600, hunting_arrow_dissolves),
    Row::at(5650, fade_out_60),
    // Scene 6: the core.
    Row::at(5710, into_the_core),
    Row::every(60, 5760, 6420, platform),
    Row::every(6, 5754, 6444, wave_bone),
    Row::every(40, 5760, 6440, bone_bundle),
    Row::every(90, 5760, 6390, lava_geyser),
    Row::at(6450, fade_out_60),
    // Scene 7: the core's wall.
    Row::at(6520, at_the_wall),
    Row::every(80, 6640, 7280, pillar),
    Row::every(20, 6620, 6980, pistons),
    Row::every(60, 6660, 7260, slow_laser),
    Row::every(20, 6620, 7280, fast_laser),
    Row::every(60, 6660, 7260, switch_lasers),
    Row::at(7500, fade_out_49),
    // Scene 8: back in the city.
    Row::at(7550, back_in_the_city),
    Row::at(7800, fade_out_49),
    Row::at(7850, face_the_king),
    // Scene 9: the trident.
    Row::at(7900, preview),
    Row::every(5, 7900, 8495, cannon_spiral),
    Row::at(8560, step_aside),
    Row::at(8590, no_more_dying),
    Row::at(9010, bloody_swipes),
    Row::at(9020, more_bloody_swipes),
    Row::at(turn_24::kLength, the_end),
    // The skeleton's flights across the screen, longer scene by scene.
    Row::every(50, 900, 1850, flight<40>),
    Row::every(70, 2520, 4060, flight<60>),
    Row::every(90, 4590, 5580, flight<80>),
    Row::every(110, 5720, 6270, flight<100>),
    Row::every(130, 6630, 7280, flight<120>),
};

const TurnLine kReady[] = {
    {kTurnSkeleton,
     {"{qface 8}准备好了吗？&撑过这一回合，&我就给你看点东西。{pause}{clear}"
      "{dia_scale 160 40 -60 40 180}{voice 3}{font 6}{speed 4}{color_text `red`}超级快速三叉戟{pause}{clear}"
      "{dia_scale -20 50 200 50 0}{voice 4}{font 3}{speed 3}{color_text `black`}撑过"
      "{color_text `red`}超级快速三叉戟{color_text `black`}，&我就给你看。{pause}",
      "{qface 8}ready?&survive this turn&and i'll show you&something.{pause}{clear}"
      "{dia_scale 160 40 -60 40 180}{voice 3}{font 2}{speed 4}{color_text `red`}SUPER FAST TRIDENT{pause}{clear}"
      "{dia_scale -20 50 200 50 0}{voice 4}{font 5}{speed 2}{color_text `black`}survive the&"
      "{color_text `red`}SUPER FAST TRIDENT{color_text `black`}&and i'll show you.{pause}"}},
};

}  // namespace

turn_24::turn_24() : battle_turn_kit(kSetUp, kRows) {}

void turn_24::on_user(int event) {
    switch (event) {
        case BATTLE_TURN_EVENT_PREPARATION_START:
            battle_turn_kit::on_user(event);
            speak(kReady);
            break;
        case BATTLE_TURN_EVENT_TURN_START:
            if (enemy_Borvak* king = first<enemy_Borvak>()) king->moving = 1;
            if (enemy_Rell* rell = first<enemy_Rell>()) {
                rell->moving = 1;
                rell->sweat = 0;
            }
            battle_turn_kit::on_user(event);
            break;
        case BATTLE_TURN_EVENT_TURN_END:
            Battle_SetSoul(battle_soul_red::type_number());
            destroy_every<rand_0>();
            battle_turn_kit::on_user(event);
            break;
        case 4:
            set_up_layer();
            break;
        default: battle_turn_kit::on_user(event); break;
    }
}

void turn_24::on_alarm(int n) {
    if (n == 1) play(snd_collision);
    else battle_turn_kit::on_alarm(n);
}

void turn_24::set_up_layer() {
    engine::Instance* layer = rt().find_id(inst);
    if (!layer) return;
    layer->image_xscale = layer->image_yscale = 2.5;
    layer->image_alpha = 1;
    layer->set_direction(180);
    layer->set_speed(0.3);
    layer->set_field("_blura", engine::Value(0.0035));
}

engine::Instance& turn_24::add_layer(int sprite, double x, double y, double depth) {
    auto* layer = rt().create_at_depth<btbg_remote>(x, y, depth);
    layer->sprite_index = sprite;
    inst = id_of(*layer);
    rt().user_event(*this, 4);
    return *layer;
}
