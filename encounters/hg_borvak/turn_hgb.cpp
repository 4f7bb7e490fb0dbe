/*
 * Drives the hard king's two turns: an open-ended one that sets the box and waits, and the
 * scripted demo. The demo is a table pairing frames with free functions; the kit base works
 * through it, and the functions spawn bullets, change the soul, speak or end the game. Timing is
 * fixed by the table, while many positions and angles are drawn at random. Both turns put the red
 * soul back at their end, before their base class handles that event.
 */
#include "encounters/hg_borvak/turn_hgb.h"

#include <cmath>

#include "attacks/bullet_exterminator.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_defs.h"
#include "battle/battle_parry.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_yellow.h"
#include "battle/battle_util.h"
#include "battle/gameover.h"
#include "battle/ui_parry.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/typer_tables.h"

WYRD_REGISTER_OBJECT(turn_HGB_0, 2602);
WYRD_REGISTER_OBJECT(turn_HGB_1, 2603);

// About (440, 440) these margins give a box 480 wide and 164 high, from x 200 to 680 and y 340 to
// 504. kDemoSetUp repeats the same numbers, so a change to one needs the other.
void HGB_SetTurnBox() {
    Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, -1);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_UP, 100);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_DOWN, 64);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_LEFT, 240);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_RIGHT, 240);
}

void turn_HGB_0::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) HGB_SetTurnBox();
    if (event == BATTLE_TURN_EVENT_TURN_START) start = 1;
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn::on_user(event);
}

namespace {

using turn_tools::change_soul;
using turn_tools::uniform;

constexpr double kBulletDepth = -1000;
// The healing stops at 1800, the frame of the great_beam row; move the two together.
constexpr double kMercyHealBelow = 50, kMercyHeal = 40, kMercyUntil = 1800;
constexpr double kDemoHp = 92;

// Colours of the soul modes as the typer's four corners take them (blue in the high byte). Each
// word is ringed in black, or the yellow, green and aqua ones are lost on the white bubble; the
// commas between them are in the bubble's own black.
#define HGB_WORD(colour, word)                                 \
    "{color_text " #colour " " #colour " " #colour " " #colour \
    "}{outline 1}{color_outline 0 0 0 0}" word "{outline 0}{color_text 0 0 0 0}"
const TurnSpeaker kHardKing{520, 200, BUBBLE_TEMPLATE_RIGHT, TYPER_VOICE_GROUP_KING_HARD, 6, 2,
                            4,   4};
// Each line holds its Chinese text, then its English one. A colour is red + 256 × green + 65536 ×
// blue, so orange is 33023 = 255 + 256 × 128.
const TurnLine kColours[] = {
    {kHardKing,
     {"{effect 0}灵魂有七种颜色：&" HGB_WORD(255, "红") "、" HGB_WORD(33023, "橙") "、" HGB_WORD(
          65535,
          "黄") "、" HGB_WORD(65280,
                              "绿") "、&" HGB_WORD(16776960,
                                                   "青") "、" HGB_WORD(16711680,
                                                                       "蓝") "、" HGB_WORD(8388736,
                                                                                           "紫") "。",
      "{effect 0}A soul comes in&seven colours: " HGB_WORD(255, "red") ",&" HGB_WORD(33023, "orange") ", " HGB_WORD(
          65535,
          "yellow") ",&" HGB_WORD(65280,
                                  "green") ", " HGB_WORD(16776960,
                                                         "aqua") ", " HGB_WORD(16711680,
                                                                               "blue") ",&" HGB_WORD(8388736,
                                                                                                     "purple") "."}}};
#undef HGB_WORD
const TurnLine kDemoOver[] = {
    {kHardKing,
     {"{voice 5}{font 6}{speed 4}演示结束了，{sleep 30}&感谢观看。",
      "{voice 5}{font 2}{speed 4}DEMO is over,{sleep 30}&thanks for watching."}}};

// His bubbles stand behind the box and the command buttons, at the enemies' depth.
void say(const TurnLine& line) {
    turn_tools::say_at_depth(line, DEPTH_ENEMY);
}

template <class T>
T* spawn(double x, double y) {
    return engine::rt().create_at_depth<T>(x, y, kBulletDepth);
}

void bomb(turn_HGB_1&) {
    spawn<bullet_fire_HGB_bomb>(uniform(300, 500), uniform(350, 450));
}

// The three bombs form a triangle 160 px from a random centre. Its corners are 120 degrees apart,
// so a random turn of 0 to 120 covers every orientation. With a = 30 the angles are 30, 150 and
// 270, and the last bomb lies straight below the centre, because y grows downward and the sine is
// subtracted.
void three_bombs(turn_HGB_1&) {
    const double x = uniform(300, 500), y = uniform(350, 450), a = uniform(0, 120);
    for (int i = 0; i < 3; ++i) {
        const double d = (120 * i + a) * M_PI / 180;
        spawn<bullet_fire_HGB_bomb>(x + 160 * std::cos(d), y - 160 * std::sin(d));
    }
}

// Six flames at y 345 to 495 fill the box's height of 340 to 504. At speed 8 and one row every 15
// frames, successive rows are 120 px apart, which is the room the player has to dash through.
void fire_row(turn_HGB_1&) {
    for (int i = 0; i < 6; ++i) {
        auto* f = spawn<bullet_fire_norm>(-20, 345 + 30 * i);
        f->image_xscale = f->image_yscale = 2;
        f->set_direction(0);
        f->set_speed(8);
    }
}

// One fireball starts beyond each side of the 880 px window and drifts inward; each draws its own
// height between 360 and 520.
void yellow_pair(turn_HGB_1&) {
    spawn<bullet_fire_HGB_yellow>(-50, 440 + uniform(-80, 80))->set_hspeed(1);
    spawn<bullet_fire_HGB_yellow>(900, 440 + uniform(-80, 80))->set_hspeed(-1);
}

void green_soul(turn_HGB_1&) {
    change_soul(battle_soul_green::type_number());
    ui_parry* bar = spawn<ui_parry>(-100, 440);
    // The tween takes a start and a change, not an end: -100 + 180 brings the bar to rest at x =
    // 80.
    Anim_Create(*bar, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, -100, 180, 30);
}

// The spear starts 600 px from the soul and faces back along the same line, so a = 90 puts it
// straight above, flying down at 270. It is aimed at where the soul stands now, and at speed 35
// needs about 17 frames, less than the 20 between spears. With no soul the sound still plays but
// nothing is spawned.
void parry_spear_at_soul(turn_HGB_1&) {
    battle_util::play_sound("Spear");
    battle_soul* soul = Battle_GetSoulInstance();
    if (!soul) return;
    const double a = uniform(0, 360), r = a * M_PI / 180;
    auto* s = spawn<parry_spear>(soul->x + 600 * std::cos(r), soul->y - 600 * std::sin(r));
    s->image_angle = a + 180;
    s->set_direction(a + 180);
    s->set_speed(35);
}

void great_beam(turn_HGB_1&) {
    battle_util::play_sound("snd_change");
    // The soul is moved to the box's centre first, so that the beam, aimed at 270 degrees from
    // (440, 200), points straight down at it.
    battle_util::move_souls(440, 440);
    auto* beam = spawn<bullet_exterminator>(0, 0);
    beam->xTarget = 440;
    beam->yTarget = 200;
    beam->angleStart = uniform(0, 360);
    beam->angleTarget = 270;
    beam->releaseDelay = 200;
    beam->xScale = beam->yScale = 4;
}

// The demo ends in a game over whatever the player did: the soul breaks where it stands.
void forced_game_over(turn_HGB_1&) {
    global().fatelx = 1;
    Player_Hurt(kDemoHp);
    battle_soul* soul = Battle_GetSoulInstance();
    if (soul) {
        soul->visible = false;
        // The place of death is stored relative to the camera, with a missing camera counted as
        // (0, 0), and before the game over is created.
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X, soul->x - (the_camera() ? the_camera()->x : 0));
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y, soul->y - (the_camera() ? the_camera()->y : 0));
    }
    // Created outside the test for a soul, so the demo ends even when there is none.
    engine::rt().create<gameover>(0, 0);
}

using Row = TurnRow<turn_HGB_1>;
const TurnSetUp kDemoSetUp{.time = -1, .box = {.up = 100, .down = 64, .left = 240, .right = 240}};
// Pauses separate most phases: the bombs stop by 360, the orange soul comes at 450 and the fire at
// 465. The fireballs, though, begin at 704, 46 frames ahead of the yellow soul. Spears start on
// the same frame as the green soul, while its bar is still sliding in.
const Row kDemoRows[] = {
    Row::every(20, 0, 140, bomb),
    Row::every(60, 180, 360, three_bombs),
    Row::at(450, [](turn_HGB_1&) { change_soul(battle_soul_orange::type_number()); }),
    Row::every(15, 465, 690, fire_row),
    Row::every(8, 704, 1048, yellow_pair),
    Row::at(750, [](turn_HGB_1&) { change_soul(battle_soul_yellow::type_number()); }),
    Row::at(1200, green_soul),
    Row::every(20, 1200, 1680, parry_spear_at_soul),
    Row::at(1700, [](turn_HGB_1&) { say(kDemoOver[0]); }),
    Row::at(1800, great_beam),
    Row::at(2060, forced_game_over),
};

}  // namespace

turn_HGB_1::turn_HGB_1() : battle_turn_kit(kDemoSetUp, kDemoRows) {}

void turn_HGB_1::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
    // The bubble is asked for only after the kit has dealt with the same event.
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) say(kColours[0]);
}

void turn_HGB_1::on_step() {
    // Healing comes before the kit's step, so a row run in that step meets the raised HP. A player
    // at 49 goes to 89; one at 5 goes to 45 and, still below 50, is healed again next step.
    if (tl1 < kMercyUntil && Player_GetHp() < kMercyHealBelow) Player_Heal(kMercyHeal);
    battle_turn_kit::on_step();
}
