#include "encounters/king/turnx_11.h"

#include "attacks/attack_util.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_parry.h"
#include "battle/battle_util.h"
#include "battle/ui_parry.h"
#include "core/anim.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turnx_11, 2126);

namespace {

using Row = TurnRow<turnx_11>;

constexpr double kBoxHalf = 64;
constexpr int kGreen = 65280;
constexpr double kBoxNarrowing = 2.5;

const TurnSetUp kSetUp{
    .time = 700,
    .box = {.up = kBoxHalf, .down = kBoxHalf, .left = kBoxHalf, .right = kBoxHalf},
    .narration = TurnText{"{font 4}* 瑞尔看起来……{sleep 20}快要累了……？",
                          "{font 0}* Rell looks...{sleep 20}going to be tired...?"},
    .counts_from_one = true,
};

parry_spear* green_spear(double x, double y, double scale, double angle) {
    auto* s = attack::spawn<parry_spear>(x, y, DEPTH_TOP);
    s->image_xscale = s->image_yscale = scale;
    s->image_angle = angle;
    s->image_blend = kGreen;
    return s;
}

// A spear rises beside the box, leans toward it, swings over and fades, to be parried.
void rising_spear(turnx_11& t) {
    const double xr = t.xr;
    parry_spear* s = green_spear(320 - 60 * xr, 600, 2, 90);
    Anim_Tween(*s, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 600, 300, 30);
    Anim_Tween(*s, "image_angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 90, 90 + 30 * xr, 30, 30);
    Anim_Tween(*s, "image_angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 90 + 30 * xr, 90 - 180 * xr, 30,
               60);
    Anim_Tween(*s, "image_alpha", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 1, 0, 30, 90);
    battle_util::play_sound("snd_waa");
    t.xr = -xr;
}

void narrow_box() {
    if (battle_board* box = Battle_GetBoard()) {
        box->up -= kBoxNarrowing;
        box->down -= kBoxNarrowing;
    }
}

// A thin beam straight down through the box.
void thin_beam() {
    const double x = 320 + engine::rng().random_range(-64, 64);
    bullet_zk* zk = crzk(x, 0, x, 200, 2, 1, -90, -90);
    zk->scale_y = 0.5;
}

// A spear from one side or the other that crosses the box at its centre's height.
void crossing_spear() {
    battle_util::play_sound("Spear");
    const double c = engine::rng().irandom(1) == 0 ? -1 : 1;
    parry_spear* s = green_spear(320 + 480 * c, 320, 1, 90 + 90 * c);
    s->set_direction(90 + 90 * c);
    s->set_speed(35);
}

// The first row is written against the counter before its raise, the others after it.
const Row kRows[] = {
    Row::every(30, 1, 331, [](turnx_11& t) { rising_spear(t); }),
    Row::every(1, 361, 379, [](turnx_11&) { narrow_box(); }),
    Row::every(20, 380, [](turnx_11&) { thin_beam(); }),
    Row::every(30, 390, [](turnx_11&) { crossing_spear(); }),
};

void remove_posture_bars() {
    for (engine::Instance* bar : engine::rt().list(ui_parry::type_number()))
        engine::rt().destroy(bar);
}

}  // namespace

turnx_11::turnx_11() : battle_turn_kit(kSetUp, kRows) {}

// Its spears come from its creation on, before the box has its shape.
void turnx_11::on_create() {
    battle_turn_kit::on_create();
    start = 1;
}

// The posture bar lives for the turn only, so the menu after it has none.
void turnx_11::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) engine::rt().create<ui_parry>(0, 0);
    if (event == BATTLE_TURN_EVENT_TURN_END) remove_posture_bars();
    battle_turn_kit::on_user(event);
}
