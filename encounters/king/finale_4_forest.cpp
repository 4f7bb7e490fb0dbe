// The finale's fourth scene: the snowy forest runs past the box, whose sides are electric walls.
// Two wheels of bones in depth roll out to the sides, rows of crosses and snowflakes are thrown
// up and fall, the wheels turn orange, crosses spin by, and the forest ends in fog while aqua
// bones fly through.

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "core/player.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"

namespace {

using turn_tools::id_of;
using turn_tools::uniform;

constexpr double kWheelBarLength = 400 / BONE_UNIT_PX;

// A bone over the screen that fades in, thrown up as the forest's rows and flakes are.
void thrown_in(bullet_bone& b, double angle, double speed, double gravity, double life) {
    b.show = 1;
    b.protectOut = 1;
    b.image_angle = angle;
    b.set_direction(90);
    b.set_speed(speed);
    b.gravity = gravity;
    b.alarm[0] = life;
    Anim_Tween(b, "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 30);
}

void into_the_forest(turn_24& turn) {
    finale::music_gain(1, 2000);
    turn_tools::destroy_every<btbg_remote>();
    finale::fade(1, 0, 100);
    turn.forest = id_of(finale_forest());
}
void endless_forest(turn_24& turn) {
    engine::Instance* forest = engine::rt().find_id(turn.forest);
    if (forest && forest->x < -770) forest->x += 770;
}
void electric_walls(turn_24& turn) {
    battle_soul* soul = Battle_GetSoulInstance();
    if (soul && (soul->x < 100 || soul->x > 540) && turn._inv <= 0) {
        finale::play(snd_elect);
        turn._inv = 30;
        Player_Hurt(20);
    }
    turn._inv -= 1;
}
// Each bone of the first wheel carries two long bars that turn with it.
void wheels(turn_24&) {
    for (double to_x : {100.0, 500.0})
        for (int k = 0; k < 3; ++k) {
            auto* b = attack::spawn<bullet_bone_3d>(320, 320, finale::kOverScreen);
            b->show = 1;
            b->spin = 1;
            b->len = 0;
            b->_angle = 120 * k;
            b->_z = 1.5;
            finale::colour(*b, BULLET_TYPE_BLUE);
            Anim_Tween(*b, "_z", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 1.5, 0.7, 80, 50);
            Anim_Tween(*b, "len", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 4, 30);
            Anim_Tween(*b, "len", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 4, 50, 30, 50);
            Anim_Tween(*b, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, to_x, 80, 50);
            if (to_x != 100) continue;
            for (double* linked : {&b->linked1, &b->linked2}) {
                bullet_bone* bar = turn_tools::bone_over_screen(100, 320, 0);
                bar->image_angle = 90;
                bar->protectOut = 1;
                Anim_Tween(*bar, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, kWheelBarLength,
                           80, 50);
                *linked = id_of(*bar);
            }
        }
}
// The three-column gap wanders by one column a row, never past the edge columns.
void falling_row(turn_24& turn) {
    turn.randsnow += turn_tools::choose({-1.0, 1.0});
    if (turn.randsnow > 10) turn.randsnow = 8;
    if (turn.randsnow < 1) turn.randsnow = 2;
    for (int i = 0; i < 12; ++i) {
        if (std::abs(i - turn.randsnow) <= 1) continue;
        for (double angle : {0.0, 90.0}) {
            bullet_bone* b = turn_tools::bone_over_screen(120 + 35 * i, 80, 3.5);
            b->spin = 2;
            thrown_in(*b, angle, 3, 0.08, 200);
        }
    }
}
void wheels_turn_orange(turn_24&) {
    turn_tools::each<bullet_bone_3d>([](bullet_bone_3d& b) {
        finale::colour(b, BULLET_TYPE_ORANGE);
        b.spin = 2.5;
    });
    finale::play(snd_change);
}
void snowflake(turn_24&) {
    const double r = uniform(0, 14), q = uniform(0, 60);
    for (double angle : {q, q + 60, q + 120}) {
        auto* flake = attack::spawn<bullet_bone_snowflake>(120 + 30 * r, 80, finale::kOverScreen);
        flake->image_yscale = 8;
        flake->spin = 2;
        thrown_in(*flake, angle, 4, 0.1, 102);
    }
}
void forest_thins_out(turn_24&) {
    Anim_Create(bullet_bone::type_number(), "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT,
                kWheelBarLength, -kWheelBarLength, 20, 60);
    turn_tools::each<bullet_bone_3d>([](bullet_bone_3d& b) {
        Anim_Tween(b, "len", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 50, 20, 50);
        Anim_Tween(b, "len", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 20, 0, 30, 80);
        Anim_Tween(b, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b.x < 320 ? 100 : 500, 320, 20, 60);
    });
}
void spinning_crosses(turn_24&) {
    turn_tools::destroy_every<bullet_bone>();
    for (int i = 0; i < 12; ++i)
        for (double angle : {20.0 * i, 20.0 * i + 90}) {
            bullet_bone* b = turn_tools::bone_over_screen(720 + 110 * i, 308, 19);
            b->image_angle = angle;
            b->spin = i % 2 == 0 ? -2.5 : 2.5;
            b->set_direction(180);
            b->set_speed(3);
            finale::colour(*b, i % 3);
            b->protectOut = 1;
            b->alarm[0] = 1000;
        }
}
void fog(turn_24&) {
    Anim_Tween(finale_fog(), "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 120);
    finale::fader_colour(finale::kWhite);
    finale::fade(0, 1, 240, 120);
}
void aqua_bone(turn_24&) {
    const double speed = uniform(6, 24) / 4;
    bullet_bone* b = turn_tools::bone(660, uniform(finale::kBoneTop, finale::kBoneBottom),
                                      4 * speed, 180, speed);
    finale::colour(*b, BULLET_TYPE_BLUE);
    b->protectOut = 1;
    // Alarms count whole frames.
    b->alarm[0] = std::trunc(660 / speed);
}

// From turn_24::kForest.
const FinaleRow kRows[] = {
    FinaleRow::at(0, into_the_forest),
    FinaleRow::every(1, 1, 2019, endless_forest),
    FinaleRow::every(1, 41, 919, electric_walls),
    FinaleRow::at(40, wheels),
    FinaleRow::every(15, 55, 415, falling_row),
    FinaleRow::at(470, wheels_turn_orange),
    FinaleRow::every(20, 440, 820, snowflake),
    FinaleRow::at(920, forest_thins_out),
    FinaleRow::at(1050, spinning_crosses),
    FinaleRow::at(1640, fog),
    FinaleRow::every(6, 1642, 1858, aqua_bone),
    // The skeleton's flights across the screen, 60 frames each.
    FinaleRow::every(70, 40, 1580, finale::flight<60>),
};

}  // namespace

std::span<const FinaleRow> finale::forest() {
    return kRows;
}
