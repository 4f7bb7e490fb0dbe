/*
 * Lays a maze at frame 1, blacks out the screen at 120 and, from 121, keeps the box centred on the
 * soul while corner cannons fire every 90 frames from 180. The order matters: the blackout finds
 * the maze through the id that the first row stored. It also sets the dark flag and alarm 0, which
 * together bring back the light, the music and the player's control, either after ten frames or
 * when the turn ends early.
 */
#include "encounters/king/turn_3.h"

#include "attacks/bonemaze.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_3, 2103);

namespace {

using Row = TurnRow<turn_3>;

constexpr double kMazeSide = 8, kWindow = 64, kDarkFrames = 10;

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 50, .down = 60, .left = 150, .right = 135},
    .soul = battle_soul_red::type_number,
    .narration =
        TurnText{"{font 4}* 没有什么能永远隐藏。{sleep 20}&  就像那些记录一样……",
                 "{font 0}* Nothing can be hidden forever.{sleep 20}&  Just like those records..."},
    .counts_from_one = true,
};

// The maze's top-left cell from where the box stands in this step, while it is still growing.
void raise_maze(turn_3& turn) {
    battle_util::play_sound("snd_change");
    const battle_board& b = *Battle_GetBoard();
    auto* gen = turn.make_helper<bonemaze_gen>(0, 0, 0);
    gen->xs = b.x - b.left + 25;
    // The offsets fit the box's height at this early frame. With up still near 50, ys is about b.y
    // - 180, which is 30 below the top edge once up has reached 210. Run after the box has grown,
    // the same line would give b.y - 340, far above the box.
    gen->ys = b.y - b.up - 130;
    gen->w = kMazeSide;
    gen->enable_puzzle = 1;
    // The id is stored, not the pointer, so the blackout can look the generator up again and cope
    // if it is gone.
    turn.maze = turn_tools::id_of(*gen);
}

// The two flags change together, so whoever holds the soul must also release it with false, or the
// player can't move again.
void soul_in_place(bool held) {
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->stinv = held ? 1 : 0;
        soul->moveable = held ? 0 : 1;
    }
}

void set_dark(bool on) {
    if (fader* f = the_fader()) f->alpha = on ? 1 : 0;
    battle_util::play_sound("snd_noise");
    if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) {
        const int music = static_cast<int>(king->bgm);
        // The music is paused, not stopped, so it goes on from the same place when the light
        // returns.
        on ? engine::audio::pause_sound(music) : engine::audio::resume_sound(music);
    }
}

void window_on_soul(turn_3&) {
    battle_soul* soul = Battle_GetSoulInstance();
    battle_board* b = Battle_GetBoard();
    if (!soul || !b) return;
    b->x = soul->x;
    b->y = soul->y;
}

// In the dark the soul is carried to the maze's first cell, out of harm's way, and the box
// shrinks to a window around it.
void blackout(turn_3& turn) {
    battle_soul* soul = Battle_GetSoulInstance();
    const auto* gen = static_cast<bonemaze_gen*>(engine::rt().find_id(turn.maze));
    // The soul has to be moved before the window is centred on it, or the box would be placed
    // around its old position.
    if (soul && gen) soul->x = gen->xs, soul->y = gen->ys;
    soul_in_place(true);
    window_on_soul(turn);
    battle_board* b = Battle_GetBoard();
    // These are distances from the centre, so the window is 128 by 128.
    b->up = b->down = b->left = b->right = kWindow;
    set_dark(true);
    turn.dark = 1;
    turn.alarm[0] = kDarkFrames;
}

void corner_cannon(turn_3&) {
    turn_tools::corner_cannon(40, 0.6);
}

// The window row starts one frame after the blackout, which centres the box itself, so no frame is
// left out between them.
const Row kRows[] = {
    Row::at(1, raise_maze),
    Row::at(120, blackout),
    Row::every(1, 121, window_on_soul),
    Row::every(90, 180, corner_cannon),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 7}我找到了一条&我没有编号的&时间线。{pause}{clear}"
      "不只是没有编号，&它根本没有&任何记录。{pause}{clear}"
      "一点印象都&没有。{pause}{clear}"
      "{qface 6}我已经很久&没有害怕过了，&但那一刻……{pause}",
      "{qface 7}i found a timeline&i had not numbered.{pause}{clear}"
      "not only unnumbered:&there are no records&of it at all.{pause}{clear}"
      "not the slightest&impression.{pause}{clear}"
      "{qface 6}i had not been&afraid for a long&time, but at that&moment...{pause}"}},
};

}  // namespace

turn_3::turn_3() : battle_turn_kit(kSetUp, kRows) {}

void turn_3::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // Ended in the dark (the debug key can), the light and the soul come back all the same.
        if (dark == 1) on_alarm(0);
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        speak(kSpeech);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->heads = 2;
        // The box's top edge rises from 50 to 210 above its centre in 20 frames, making room for
        // the maze.
        Anim_Tween(*Battle_GetBoard(), "up", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 50, 210, 20);
    }
}

void turn_3::on_alarm(int n) {
    if (n != 0) return;
    set_dark(false);
    soul_in_place(false);
    // Clearing the flag keeps the end of the turn from restoring everything a second time.
    dark = 0;
}
