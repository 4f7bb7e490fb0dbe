// The battle's narration slots, the victory, and the way out of the battle room.
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_fader.h"
#include "battle/battle_util.h"
#include "battle/encounter.h"
#include "core/anim.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/flag.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/escape.h"
#include "text/text_typer.h"

namespace {

// These commands go ahead of the caller's text, so a command inside that text comes later than the
// shared look.
constexpr const char* kNarrationLook =
    "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";
constexpr double kChoiceIndent = 40, kSecondColumn = 256;

// The slot is both the index into `_dialog` and the choice of column. Exact comparison keeps the
// later cast in range and refuses a fraction such as 0.5.
bool text_slot_ok(double slot) {
    return slot == 0 || slot == 1;
}

// A return room that does not exist would hold the battle in its result state for ever, so the
// battle then leaves for the overworld's first room, or failing that the room after start-up.
int exit_room() {
    // An unset flag reads as -1. The flag is a double, so it is also compared with its truncated
    // value: 12.5 would otherwise pass as room 12.
    double stored = Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, -1).number();
    if (engine::rt().room_exists(static_cast<int>(stored)) && stored == static_cast<int>(stored))
        return static_cast<int>(stored);
    Console_OutputLine("Battle return room " + engine::format_number(stored) + " doesn't exist.");
    if (const int overworld = Battle_Rooms().overworld; engine::rt().room_exists(overworld))
        return overworld;
    // With two or more rooms this gives the second, with one room that room, and with none -1.
    // Battle_End tests the result again before it goes there.
    const auto& order = engine::RoomRegistry::get().order();
    return order.size() > 1 ? order[1] : (order.empty() ? -1 : order[0]);
}

}  // namespace

// Whatever the slot held is destroyed before the new text is looked at, so an empty text clears
// the slot. The result is the new typer's id, or kNoInstance when nothing was put up.
double Battle_SetDialog(const std::string& text, bool choice, double slot) {
    battle* b = the_battle();
    if (!b || !text_slot_ok(slot)) return engine::kNoInstance;
    double& held = b->_dialog[static_cast<size_t>(slot)];
    if (engine::Instance* old = engine::rt().find(static_cast<engine::InstanceId>(held)))
        engine::rt().destroy(old);
    // Cleared before the early returns below, so the slot never keeps the id of a typer that was
    // just destroyed.
    held = engine::kNoInstance;
    if (text.empty()) return engine::kNoInstance;
    battle_board* board = Battle_GetBoard();
    double bx = board ? board->x - board->left : BOARD_X - BOARD_LEFT;
    double by = board ? board->y - board->up : BOARD_Y - BOARD_UP;
    // The offsets count from the board's left and top edges, or from the default box while no
    // board exists. A plain text in slot 0 starts at bx + 23, a choice in slot 1 at bx + 23 + 40 +
    // 256 = bx + 319.
    double x = bx - 5 + 28 + (choice ? kChoiceIndent : 0) + (slot == 1 ? kSecondColumn : 0);
    double y = by - 5 + 20;
    auto* typer = engine::rt().create_at_depth<text_typer>(x, y, 0);
    if (!typer) return engine::kNoInstance;
    std::string& typed = typer->text;
    typed = kNarrationLook;
    if (choice) typed += "{instant true}";
    typed += text;
    held = static_cast<double>(typer->id());
    return held;
}

bool Battle_SetDialogAutoEnd(bool on) {
    battle* b = the_battle();
    if (!b) return false;
    b->_dialog_auto_end = on ? 1 : 0;
    return true;
}

bool Battle_IsDialogAutoEnd() {
    battle* b = the_battle();
    return b && b->_dialog_auto_end == 1;
}

// The fader is made opaque before the room changes, so the fade that follows runs from 1 down to
// 0. The room's music is resumed and set to volume 0 before the rise to 1 over 50, which makes it
// fade in.
void Battle_End() {
    int room = exit_room();
    if (!engine::rt().room_exists(room)) return;
    if (fader* f = the_fader()) f->alpha = 1;
    engine::rt().goto_room(room);
    Fader_Fade(FADER_ALPHA_CURRENT, 0, 20);
    BGM_Resume(BGM_SLOT_ROOM);
    BGM_SetVolume(BGM_SLOT_ROOM, 0);
    BGM_SetVolume(BGM_SLOT_ROOM, 1, 50);
}

bool Battle_FadeFader(double alpha, double time) {
    // The animation takes a start and a change, not a target: going from 1 to 0.25 passes -0.75.
    // The function returns true even when there is no fader to animate.
    if (auto* f = static_cast<battle_fader*>(engine::rt().nth(battle_fader::type_number(), 0)))
        Anim_Create(*f, "alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, f->alpha, alpha - f->alpha, time);
    return true;
}

void battle::step_victory() {
    // Entering the result state below makes this test stop later calls, so the rewards are paid
    // once per victory.
    if (_state == BATTLE_STATE_RESULT || Battle_GetEnemyNumber() != 0) return;
    Battle_SetState(BATTLE_STATE_RESULT);
    Battle_SetNextState(BATTLE_STATE_RESULT);
    BGM_Stop(BGM_SLOT_BATTLE);
    // The two number definitions stand ahead of the sentence, so they are read before it can refer
    // to them.
    std::string text = Text_DefineNumber("EXP", _reward_exp) +
                       Text_DefineNumber("GOLD", _reward_gold) +
                       Lang_GetString("battle.result.won");
    Player_SetExp(Player_GetExp() + _reward_exp);
    Player_SetGold(Player_GetGold() + _reward_gold);
    // The level is updated only after the EXP has been added, so that this battle's reward counts
    // towards it.
    if (Player_UpdateLv()) {
        text += '&';
        text += Lang_GetString("battle.result.lv_up");
        battle_util::play_sound("snd_level_up");
    }
    Battle_SetDialog(text + "{pause}{end}");
}

// ---- by name ----
WYRD_EXPORT(Battle_SetDialog);
WYRD_EXPORT(Battle_SetDialogAutoEnd);
WYRD_EXPORT(Battle_IsDialogAutoEnd);
WYRD_EXPORT(Battle_End);
WYRD_EXPORT(Battle_FadeFader);
