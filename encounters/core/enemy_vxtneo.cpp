#include "encounters/core/enemy_vxtneo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/asset_ids.h"
#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/battle_util.h"
#include "battle/debug.h"
#include "core/bgm.h"
#include "core/input.h"
#include "core/player.h"
#include "encounters/core/ui_tem.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(enemy_VXTNEO, 1);

enemy_VXTNEO* the_core() {
    return static_cast<enemy_VXTNEO*>(engine::rt().nth(enemy_VXTNEO::type_number(), 0));
}

namespace {

namespace gfx = engine::gfx;

constexpr double kDepth = 1;
constexpr double kSwayAlarm = 0, kWalkAlarm = 1;
constexpr double kSwayPeriod = 240, kSway = 40;
constexpr double kWalkFrames = 90, kWalkSpread = 5;
constexpr double kCoolingHeld = 0.5;
constexpr double kHeal = 99;
// The thermometer stands right of the always-on debug overlay's column of figures (x 10 to
// about 140, y 20 to 130), which it would otherwise cover, and above the box.
constexpr double kThermometerX = 200, kThermometerY = 200;
constexpr int kMusicSlot = 1;
constexpr int kPurple = 8388736, kBlack = 0;

// What the narration says after a move, by the turn number reached; moves past the last
// line keep it.
const char* const kDistanceLines[] = {
    nullptr,
    "*The thermometer is rising.&*Hope you still have your&clothes on.",
    "*Wait...&*Where did that blood come from?",
    "*When I catch that star,&*I'll cut him to bits.",
    "*Being a fish down here&must be terrible.",
    "*Almost halfway.&*Thanks a lot, star.",
    "*This heat could burn that&flower in a second.",
    "*How were you not scalded?",
    "*You could swim through the&lava to get here.",
    "*What...is that?",
    "*One more Step...",
    "*......",
};
static_assert(std::size(kDistanceLines) == CORE_LAST_TURN + 1);

// What it says while the player dawdles before the first step, by the commands so far; past
// the last line the narration stays as it was.
const char* const kDawdleLines[] = {
    nullptr,
    "*We need to catch him quickly.",
    "*What are you waiting for?&*Go and kill him!",
    "*......?",
    "*Want to take a nap here?",
    "*......",
    "*Are you trying to chat?",
    "*But...no.",
    "*Don't you have anything more&important to do?",
};
constexpr const char* kStandingStill = "*Standing here won't help.&*Keep moving.";

// The star rings at these turn numbers, right after a move.
struct PhoneCall {
    double turn;
    const char* text;
};
const PhoneCall kPhoneCalls[] = {
    {3,
     "{voice 2}HEY! WHY DIDN'T&YOU LEAVE?{pause}{clear}{voice 2}MOVE FORWARD AND&YOU CAN GO HOME."
     "{pause}{clear}{voice 2}BUT THE CORE WON'T&LET YOU FIND IT!"},
    {5,
     "{voice 2}WHAT? YOU'RE STILL&ALIVE?{pause}{clear}{voice 2}I LEFT A HOT&SURPRISE FOR YOU."
     "{pause}{clear}{voice 2}YOU'RE HALFWAY&THERE, BY THE WAY."},
    {11,
     "{voice 2}THIS IS A RECORDED&MESSAGE.{pause}{clear}{voice 2}FAREWELL, FROM THE&STAR OF THE "
     "UNDERGROUND."},
};

bool chose_act(double action) {
    return Battle_GetMenuChoiceButton() == BATTLE_COMMAND_ACT &&
           Battle_GetMenuChoiceAction() == action;
}

}  // namespace

void enemy_VXTNEO::on_create() {
    battle_enemy::on_create();
    depth = kDepth;
    alarm[kSwayAlarm] = kSwayPeriod;
    engine::rt().create_at_depth<ui_tem>(kThermometerX, kThermometerY, 0);
}

void enemy_VXTNEO::on_user(int event) {
    switch (event) {
        case BATTLE_ENEMY_EVENT_INIT: init_in_slot(); break;
        case BATTLE_ENEMY_EVENT_MENU_END: answer_command(); break;
        case BATTLE_ENEMY_EVENT_DIALOG_START: phone_in(); break;
        case BATTLE_ENEMY_EVENT_TURN_PREPARATION_START: {
            const double n = Battle_GetTurnNumber();
            if (n >= 0 && n <= CORE_LAST_TURN && n == std::floor(n)) {
                const int turn =
                    battle_util::object_named("turn_VXTNEO" + std::to_string(static_cast<int>(n)));
                if (turn >= 0) engine::rt().create(turn, 0, 0);
            }
            break;
        }
        case BATTLE_ENEMY_EVENT_TURN_END: set_narration(); break;
        default: break;
    }
}

void enemy_VXTNEO::init_in_slot() {
    Battle_SetEnemyName(_enemy_slot, "The CORE");
    Battle_SetFleeable(true);  // the battle clears it before Flee is asked, so Flee still fails
    Battle_SetEnemyActionNumber(_enemy_slot, 3);
    Battle_SetEnemyActionName(_enemy_slot, CORE_ACTION_CHECK, "Check");
    Battle_SetEnemyActionName(_enemy_slot, CORE_ACTION_MOVE, "Move forward");
    Battle_SetEnemyActionName(_enemy_slot, CORE_ACTION_HEAL, "Heal");
    atk_before_ = Player_GetAtk();
    Player_SetAtk(CORE_ATK);
    engine::rt().create<debug>(0, 0);
    Battle_SetEnemyDEF(_enemy_slot, 1);
    BGM_Play(kMusicSlot, Tavrel_core);
}

void enemy_VXTNEO::answer_command() {
    if (chose_act(CORE_ACTION_MOVE)) {
        move_forward();
        return;
    }
    dia += 1;
    if (chose_act(CORE_ACTION_CHECK)) {
        Dialog_Add("*The CORE - ATK 40 DEF 999&*Indestructible.");
    } else if (chose_act(CORE_ACTION_HEAL)) {
        Dialog_Add("*HP fully recovered.");
        Player_Heal(kHeal);
        battle_util::play_sound("snd_item_heal");
    } else if (Battle_GetMenuChoiceButton() == BATTLE_COMMAND_FIGHT) {
        Dialog_Add("But you can't destory a whole &CORE.");
    }
}

void enemy_VXTNEO::move_forward() {
    Dialog_Add("*You moved forward.");
    Battle_SetTurnNumber(Battle_GetTurnNumber() + 1);
    alarm[kWalkAlarm] = kWalkFrames + engine::rng().irandom_range(-kWalkSpread, kWalkSpread);
    dia = 0;
}

void enemy_VXTNEO::phone_in() {
    if (dia != 0) return;
    const double turn = Battle_GetTurnNumber();
    for (const PhoneCall& call : kPhoneCalls) {
        if (call.turn != turn) continue;
        battle_util::play_sound("snd_phone_call");
        auto* bubble = engine::rt().create<battle_dialog_enemy>(430, 90);
        bubble->depth = 0;
        bubble->text = call.text;
        return;
    }
}

void enemy_VXTNEO::set_narration() {
    const double turn = Battle_GetTurnNumber();
    const char* line = nullptr;
    if (dia == 0) {
        if (turn >= 0)
            line = kDistanceLines[static_cast<std::size_t>(std::min<double>(turn, CORE_LAST_TURN))];
    } else if (turn == 0) {
        if (dia < std::size(kDawdleLines)) line = kDawdleLines[static_cast<std::size_t>(dia)];
    } else {
        line = kStandingStill;
    }
    if (line) Battle_SetMenuDialog(line);
}

void enemy_VXTNEO::on_step() {
    cool_down();
    if (alarm[kWalkAlarm] > 0) dis -= 1;
}

// The machine cools by itself toward 5 degrees; holding cancel cools it half a degree more,
// after the floor, so the thermometer can read 4.5.
void enemy_VXTNEO::cool_down() {
    tem -= 0.01 * (std::sqrt(std::max(tem, 0.0)) + 4);
    tem = std::clamp(tem, CORE_TEM_MIN, CORE_TEM_MAX);
    if (Input_IsHeld(INPUT_CANCEL)) tem -= kCoolingHeld;
}

void enemy_VXTNEO::on_alarm(int n) {
    if (n == kSwayAlarm) alarm[kSwayAlarm] = kSwayPeriod;
}

// The player's ATK and the music were the CORE's own for the battle only.
void enemy_VXTNEO::on_room_end() {
    Player_SetAtk(atk_before_);
    BGM_Stop(kMusicSlot);
}

void enemy_VXTNEO::on_draw() {
    draw_walls();
    draw_exit_hint();
}

// Two walls glowing purple at the screen's edges, their inner edges swaying 40 px to and
// fro every 240 frames.
void enemy_VXTNEO::draw_walls() const {
    const double a = std::clamp(alarm[kSwayAlarm], 1.0, kSwayPeriod);
    const double sway = kSway * std::sin(a * M_PI / (kSwayPeriod / 2));
    gfx::set_alpha(1);
    gfx::draw_rectangle_color(0, 0, 140 + sway, 480, kBlack, kPurple, kPurple, kBlack, false);
    gfx::draw_rectangle_color(500 - sway, 0, 640, 480, kBlack, kPurple, kPurple, kBlack, false);
}

// Nothing in the CORE ends the battle: the way out is a restart.
void enemy_VXTNEO::draw_exit_hint() const {
    battle_util::draw_overlay_text({{200, 6, "NO WAY OUT - F2 RESTARTS"}});
}
