/*
 * A table of steps stages the opening: the swipe at 55, the broken box at 92, the bone backdrop at
 * 120 and the first curve at 150. From then on the pickup heart's count drives the turn. Each new
 * phase sends the step counter back to just before 150, so the shrinking and the wait for a pickup
 * replay while the opening does not. The traps are checked on every step and strike later through
 * alarms. The red shader and the hidden box outlast the code that sets them, so the turn's end
 * puts both back.
 */
#include "encounters/king/turn_18.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/broken_box.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_player_fix.h"
#include "attacks/bullet_swipe.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_red_pixel.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/player.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/king_defs.h"
#include "encounters/turn_tools.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_18, 2118);

namespace {

namespace gfx = engine::gfx;
using Row = TurnRow<turn_18>;

constexpr double kTopDepth = -1000;
constexpr int kSwipeTrapAlarm = 1, kSlamTrapAlarm = 2;
constexpr double kSwipeTrapEvery = 10, kSlamTrapDelay = 70;
constexpr double kSwipeTrapDamage = 10, kSlamTrapBlow = 50;
constexpr double kPickupEvery = 250;
// The pickup heart's count: each pickup adds one, each phase change another.
constexpr double kSecondPhaseAt = 1, kThirdPhaseAt = 3, kMendedAt = 5;

// With a time of -1 no step count is set; the turn ends itself in mend_and_end.
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .narration = TurnText{"{font 4}* 我很好奇你会&  怎么修好它。",
                          "{font 0}* I am curious about&  how you fix it."},
};

const TurnLine kWarning[] = {
    {kTurnSkeleton,
     {"{qface 3}陛下，科学研究表明，&人类的决心是&有极限的。{pause}{clear}"
      "{qface 5}……好吧，&这是我瞎编的。{pause}{clear}"
      "{qface 2}反正这家伙也&不会听的。&别再废话了。{pause}{clear}"
      "{qface 8}{dia_scale 140 80 20 20 180}{voice 3}{font 6}那么，&我就给你一个警告。{pause}{kface 2}{end}",
      "{qface 3}your majesty, science&says a human's&resolve has limits.{pause}{clear}"
      "{qface 5}...ok, i made that&one up.{pause}{clear}"
      "{qface 2}they won't listen&anyway. enough&talking.{pause}{clear}"
      "{qface 8}{dia_scale 140 80 20 20 180}{voice 3}{font 2}Then let me give&you a warning.{pause}{kface 2}{end}"}},
};

bool blood_on() {
    return gfx::shader_current() == shd_bloodworld;
}
void blood_off() {
    // Resets only its own shader, so a different one in use is left alone and repeated calls do no
    // harm.
    if (blood_on()) gfx::shader_reset();
}

// The world turns red and the king's trident sweeps the top of the screen.
void blood_swipe(double superkill) {
    // The shader stays set after this call. The opening swipe's red is cleared at step 120, but
    // that step is not replayed, so a trap's red lasts until the turn ends or is cleaned up.
    gfx::shader_set(shd_bloodworld);
    auto* swipe = attack::spawn<bullet_swipe>(320, 100, kTopDepth);
    swipe->attack = {BEAM_TYPE_NORMAL};
    swipe->superkill = superkill;
    Camera_Shake(4, 4, 4, 4, 4);
}

void set_box_shown(double on) {
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    board->alpha_bg = board->enable_frame = board->enable_draw = on;
}

void break_box(turn_18&) {
    Camera_Shake(5, 5, 4, 4, 4);
    battle_util::play_sound("snd_bigbreak");
    // The box is only hidden here: the board object lives on, and its place is still read for the
    // shards.
    set_box_shown(0);
    const battle_board* board = Battle_GetBoard();
    BrokenBox_Shatter(board ? board->x : 320, board ? board->y : 320);
}

void backdrop_of_bones(turn_18&) {
    blood_off();
    engine::rt().with<effect_borvak>([](effect_borvak& backdrop) {
        Anim_Create(backdrop, "effecty", ANIM_TWEEN_QUAD, ANIM_EASE_INOUT, backdrop.effecty, -370,
                    30);
        backdrop.rtx = BACKDROP_MODE_BONES;
    });
}

// The curve's shape in each of the three phases: it loops a little wider every time.
struct Curve {
    double a, b;
};
constexpr Curve kCurves[] = {{161.85, 26.04}, {162.1, 27.36}, {165.51, 28.99}};

void fire_curve(int phase) {
    const Curve& curve = kCurves[phase];
    for (int i = 0; i < 180; ++i) {
        // The flames start off the top of the screen; the curve's centre, xs and ys, is the middle
        // of the screen.
        auto* fire = attack::spawn<bullet_fire_touhou>(320, -20, kTopDepth);
        fire->xs = 320;
        fire->ys = 240;
        fire->_speed = 0;
        fire->_angle = 270;
        // The 180 flames take sigma 0, 2, 4 up to 358, so no two share a place in the sequence.
        fire->sigma = 2 * i;
        fire->omega = 0.006;
        // Equal to the start of the tween in shrink_curve, so the size does not jump when the
        // turn's value takes over.
        fire->am = 2;
        fire->a = curve.a;
        fire->b = curve.b;
        fire->image_speed = 0;
        fire->image_xscale = fire->image_yscale = 0.6;
    }
}

// Null while the soul is of another kind, so callers must test the result.
battle_soul_red_pixel* pickup_heart() {
    return static_cast<battle_soul_red_pixel*>(
        engine::rt().first(battle_soul_red_pixel::type_number()));
}

// The soul changes before the cut begins, so that the cut holds the heart the player will steer.
void first_phase(turn_18& turn) {
    // Step 150 comes round again in every phase. Without this guard the soul would be replaced and
    // the first curve laid over the new one.
    if (turn.yes != 0) return;
    turn.yes = 1;
    Battle_SetSoul(battle_soul_red_pixel::type_number());
    turn_tools::cut();
    fire_curve(0);
}

void shrink_curve(turn_18& turn) {
    Anim_Tween(turn, "am", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 2, 0.8, 100);
}

// Starts one step after shrink_curve, because until then the turn's am still holds 0 or the last
// phase's 0.8.
void curve_follows(turn_18& turn) {
    engine::rt().with<bullet_fire_touhou>([&](bullet_fire_touhou& fire) { fire.am = turn.am; });
}

// False before the first curve and after the right trap, which stops both the pickups and their
// counting.
bool collecting(const turn_18& turn) {
    return turn.yes == 1 && turn.rell == 0;
}

void drop_pickup(turn_18& turn) {
    const battle_soul_red_pixel* heart = pickup_heart();
    if (!collecting(turn) || !heart) return;
    auto* pickup = attack::spawn<bullet_player_fix>(
        static_cast<double>(turn_tools::uniform_int(100, 500)), -100, kTopDepth);
    // One falls 625 px in the 250 steps between drops, more than the 580 px from its start to the
    // screen's bottom.
    pickup->set_direction(270);
    pickup->set_speed(2.5);
    // The count is 0, 2 or 4 while a phase waits for its pickup, which gives image 0, 1 or 2.
    pickup->image_index = std::floor(heart->count / 2);
}

void next_phase(turn_18& turn, battle_soul_red_pixel& heart, int phase) {
    // One short of the phase's start, so that the next step is 150 and the rows there run. The
    // next pickup is then due at step 500.
    turn.tl1 = turn_18::kPhaseStart - 1;
    // The old flames must go before fire_curve runs, or the new ones would be destroyed with them.
    for (engine::Instance* fire : engine::rt().list(bullet_fire_touhou::type_number()))
        engine::rt().destroy(fire);
    turn_tools::cut();
    fire_curve(phase);
    // Moves the count off the value just matched; otherwise the same phase would start again on
    // every step.
    heart.count += 1;
}

void mend_and_end(turn_18&) {
    turn_tools::cut();
    set_box_shown(1);
    Battle_SetSoul(battle_soul_red::type_number());
    Battle_EndTurn();
}

// The count runs 0, pickup 1, second curve 2, pickup 3, third curve 4, pickup 5, end.
void count_pickups(turn_18& turn) {
    battle_soul_red_pixel* heart = pickup_heart();
    if (!collecting(turn) || !heart) return;
    if (heart->count == kSecondPhaseAt)
        next_phase(turn, *heart, 1);
    else if (heart->count == kThirdPhaseAt)
        next_phase(turn, *heart, 2);
    else if (heart->count >= kMendedAt)
        mend_and_end(turn);
}

// Above the middle of the box the king's trident waits; above its right side, the skeleton.
void traps(turn_18& turn) {
    const battle_soul* soul = Battle_GetSoulInstance();
    if (!soul || soul->y >= 100) return;
    // The alarm is set only when it is not running. Setting it on each step would hold it at 10
    // and the swipe would never come; as it is, a soul that stays is struck again and again.
    if (soul->x > 200 && soul->x < 350 && turn.alarm[kSwipeTrapAlarm] <= 0)
        turn.alarm[kSwipeTrapAlarm] = kSwipeTrapEvery;
    if (soul->x > 400 && soul->x < 600 && turn.rell == 0) {
        // Set once and not cleared in this turn, so the slam is prepared a single time.
        turn.rell = 1;
        turn.alarm[kSlamTrapAlarm] = kSlamTrapDelay;
        Battle_SetSoul(battle_soul_blue::type_number());
        battle_util::play_sound("snd_change");
        cr_grav(90, 2);
    }
}

const Row kRows[] = {
    Row::at(0, [](turn_18&) { battle_util::play_sound("snd_waa"); }),
    Row::at(55, [](turn_18&) { blood_swipe(0); }),
    Row::at(92, break_box),
    Row::at(120, backdrop_of_bones),
    Row::at(turn_18::kPhaseStart, first_phase),
    Row::at(turn_18::kPhaseStart, shrink_curve),
    Row::every(1, turn_18::kPhaseStart + 1, turn_18::kPhaseStart + 99, curve_follows),
    Row::every(kPickupEvery, 2 * kPickupEvery, drop_pickup),
    Row::every(1, 0, count_pickups),
    Row::every(1, 0, traps),
};

}  // namespace

turn_18::turn_18() : battle_turn_kit(kSetUp, kRows) {}

void turn_18::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // Whatever way the turn ends, the next turn starts in a whole box, unstained.
        blood_off();
        set_box_shown(1);
        for (engine::Instance* shard : engine::rt().list(btbg_board_piece::type_number()))
            engine::rt().destroy(shard);
        turn_tools::finish();
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kWarning);
}

void turn_18::on_alarm(int n) {
    if (n == kSwipeTrapAlarm) {
        blood_swipe(1);
        Player_Hurt(kSwipeTrapDamage);
    } else if (n == kSlamTrapAlarm) {
        Player_Hurt(kSlamTrapBlow);
        Player_Hurt(kSlamTrapBlow);
    }
}

// The battle can also end inside the turn, in the game-over room: the red stays behind in neither.
void turn_18::on_cleanup() {
    // This covers an exit that skips the turn's end event; after a normal end it finds nothing to
    // reset.
    blood_off();
    battle_turn_kit::on_cleanup();
}
