#include "encounters/wendrake/turn_wdr_0.h"

#include "attacks/attack_util.h"
#include "attacks/bullet_fire.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_red.h"
#include "core/globals.h"
#include "encounters/turn_tools.h"
#include "encounters/wendrake/wendrake_lesson.h"

WYRD_REGISTER_OBJECT(turn_wdr_0, 2700);

namespace {

using Row = TurnRow<turn_wdr_0>;

constexpr int kPairs = 12;

// Who the king is and why there is hope; the English game gets an empty bubble to close.
void introduce() {
    Wendrake_Say(kWendrakeHigh,
                 "{wface 0}嗨！{sleep 20}我是温德雷，&这个游戏的作者。{pause}{clear}"
                 "{wface 3}国王柏瓦克……{sleep 20}&是这里最强的怪物。{pause}{clear}"
                 "{wface 0}不过你还有机会：&{sleep 20}灵魂不只有红色。{pause}{clear}"
                 "{wface 1}训练就从橙色开始吧！{pause}{end}",
                 "{pause}{end}");
}

void explain_dash(turn_wdr_0&) {
    Wendrake_Say(kWendrakeHigh,
                 "{skippable 0}{wface 0}橙色。{sleep 20}按[C]冲刺。{sleep 40}{clear}"
                 "冲刺的时候是无敌的，&{sleep 20}不过冲完要等一小会儿&才能再冲。{sleep 90}{clear}"
                 "{wface 1}来试试吧！{sleep 900}{clear}"
                 "{wface 3}……那些子弹只能&冲过去才躲得开哦。{pause}{end}");
}

// One fire of each wall per row i, the lower rows farther out and faster, so the two walls lean
// in as they close.
void closing_walls(turn_wdr_0&) {
    for (int i = 0; i < kPairs; ++i) {
        const double speed = 1.5 + 0.45 * i, y = 180 + 30 * i;
        for (double side : {-1.0, 1.0}) {
            const double x = side < 0 ? -20 - 30 * i : 660 + 30 * i;
            auto* f = attack::spawn<bullet_fire_norm>(x, y, WENDRAKE_BULLET_DEPTH);
            f->image_xscale = f->image_yscale = 2;
            f->set_hspeed(-side * speed);
        }
    }
}

const TurnSetUp kSetUp{
    .time = 1600,
    .box = {.up = 100, .down = 64, .left = 240, .right = 240},
};
const Row kRows[] = {
    Row::at(0, [](turn_wdr_0&) { turn_tools::change_soul(battle_soul_orange::type_number()); }),
    Row::at(80, explain_dash),
    Row::every(40, 400, 920, closing_walls),
};

}  // namespace

turn_wdr_0::turn_wdr_0() : battle_turn_kit(kSetUp, kRows) {
    global().isfurry = 0;
}

void turn_wdr_0::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) introduce();
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
}
