/*
 * Runs the green parry lesson from a table of timed rows that battle_turn_kit receives in the
 * constructor. The first rows bring in the soul, the bar and the talk; a repeating row sends the
 * spears. The rows ignore the turn object they are given and reach the soul and the bar through
 * the engine, so on_user can clean up at the turn's end without any stored pointers.
 */
#include "encounters/wendrake/turn_wdr_2.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "battle/battle_parry.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_red.h"
#include "battle/ui_parry.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "encounters/wendrake/wendrake_lesson.h"
#include "engine/runtime/random.h"

WYRD_REGISTER_OBJECT(turn_wdr_2, 2702);

namespace {

using Row = TurnRow<turn_wdr_2>;

constexpr double kBarX = -100, kBarY = 120, kBarSlide = 180, kBarFrames = 30;
constexpr double kSpearDistance = 200;

void green_soul_and_bar(turn_wdr_2&) {
    turn_tools::change_soul(battle_soul_green::type_number());
    auto* bar = engine::rt().create<ui_parry>(kBarX, kBarY);
    // The tween takes a start and a change, so the bar comes to rest at -100 + 180 = 80.
    Anim_Create(*bar, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, kBarX, kBarSlide, kBarFrames);
}

void explain_parry(turn_wdr_2&) {
    Wendrake_Say(
        kWendrakeLow,
        "{skippable 0}{wface 0}绿色。{sleep 20}按[C]格挡。{sleep 60}{clear}"
        "每按一次，&{sleep 20}上面的条就会下降。{sleep 60}{clear}"
        "完美格挡会让它回满，&{sleep 20}不完美的不回也不伤，&{sleep 20}没挡住就会受伤。{sleep 90}{clear}"
        "{wface 2}条空了就直接输了！{sleep 60}{clear}"
        "{wface 0}按住[Z]可以充能，&{sleep 20}但充能时不能格挡，&也不能移动。{sleep 90}{end}");
}

// From a random side, 200 px out, pointing at the soul.
void spear_at_soul(turn_wdr_2&) {
    battle_soul* soul = Battle_GetSoulInstance();
    if (!soul) return;
    const double a = engine::rng().random_range(0, 360);
    auto* spear = attack::spawn<parry_spear_0>(soul->x + attack_math::along_x(kSpearDistance, a),
                                               soul->y + attack_math::along_y(kSpearDistance, a),
                                               WENDRAKE_BULLET_DEPTH);
    // At angle a from the soul, a + 180 points back at it: a spear placed at 90 faces 270. The
    // launch event goes last, once dir, xs and ys are filled in.
    spear->image_angle = spear->dir = a + 180;
    spear->xs = spear->x;
    spear->ys = spear->y;
    engine::rt().user_event(*spear, PARRY_SPEAR_EVENT_LAUNCH);
}

const TurnSetUp kSetUp{
    .time = 1200,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
};
const Row kRows[] = {
    Row::at(0, green_soul_and_bar),
    Row::at(80, explain_parry),
    Row::every(60, 240, spear_at_soul),
};

}  // namespace

turn_wdr_2::turn_wdr_2() : battle_turn_kit(kSetUp, kRows) {}

void turn_wdr_2::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // The bar is a separate object, so it has to be destroyed along with the return to the red
        // soul.
        Battle_SetSoul(battle_soul_red::type_number());
        engine::rt().with<ui_parry>([](ui_parry& bar) { engine::rt().destroy(&bar); });
    }
    battle_turn_kit::on_user(event);
}
