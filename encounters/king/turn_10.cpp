/*
 * Runs a turn in two halves, both driven by the frame rows in kRows: a maze is built inside an
 * enlarged box, then a blackout moves the soul to the maze's start and shrinks the box to a window
 * that follows it. The blackout arms alarm 0, and on_alarm gives back the fader, the music, the
 * soul's movement and its being open to hits, so the two must stay matched. The generator's id is
 * kept in `maze` because the blackout needs its start position long after it is made.
 */
#include "encounters/king/turn_10.h"

#include "attacks/bonemaze.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/turn_tools.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_10, 2110);

namespace {

using turn_tools::each;

constexpr double kGrownUp = 270;
constexpr double kMazeCells = 10, kWindow = 48, kBlackout = 10, kBlackoutAt = 120,
                 kCannonEvery = 80;

const TurnLine kResets[] = {
    {kTurnSkeleton,
     {"{qface 2}在你之前，&已经有六个人类&来过这里。{pause}{clear}"
      "{qface 7}他们都很强。{pause}{clear}"
      "{qface 3}还有一朵花，&试了很多很多次……{pause}{clear}"
      "{qface 6}最后它放弃了。{pause}{clear}"
      "{qface 5}没有人能&越过国王。{pause}{clear}"
      "{qface 2}没有人。{pause}{clear}"
      "{speed 10}{qface 7}……{pause}{clear}"
      "{qface 3}你是靠一次次&重来找到未来的吧？{pause}{clear}"
      "{qface 6}那么，这一次&你又看见了什么？",
      "{qface 2}six humans came&here before you.{pause}{clear}"
      "{qface 7}all of them were&strong.{pause}{clear}"
      "{qface 3}and a flower tried&again and again...{pause}{clear}"
      "{qface 6}until it gave up.{pause}{clear}"
      "{qface 5}nobody gets past&the king.{pause}{clear}"
      "{qface 2}nobody.{pause}{clear}"
      "{speed 8}{qface 7}...{pause}{clear}"
      "{speed 2}{qface 3}you found your future&by resetting, didn't&you?{pause}{clear}"
      "{qface 6}so what do you see&this time?"}},
};

// Null when the id finds no maze generator, so callers must test the result.
bonemaze_gen* maze_of(const turn_10& turn) {
    return dynamic_cast<bonemaze_gen*>(engine::rt().find_id(turn.maze));
}

// Pauses instead of stopping, so the track goes on from the same place when the light returns.
void bgm(bool playing) {
    each<enemy_Borvak>([playing](enemy_Borvak& k) {
        if (playing)
            engine::audio::resume_sound(static_cast<int>(k.bgm));
        else
            engine::audio::pause_sound(static_cast<int>(k.bgm));
    });
}

void set_fader_alpha(double alpha) {
    if (fader* f = the_fader()) f->alpha = alpha;
}

// The maze fills the box as it grows: its first cell 30 px inside the grown box's corner.
void build_maze(turn_10& turn) {
    // On frame 1 the box has barely begun its 20-frame growth, so its live top edge is no use
    // here. The final one is worked out from the box's centre, 270 px above it.
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    const double grown_top = box.y - kGrownUp;
    auto* m = turn.make_helper<bonemaze_gen>(0, 0, 0);
    m->xs = box.left + BONEMAZE_CELL_PX;
    m->ys = grown_top + BONEMAZE_CELL_PX;
    m->w = kMazeCells;
    m->enable_puzzle = 1;
    turn.maze = turn_tools::id_of(*m);
    battle_util::play_sound("snd_change");
}

void follow_soul_with_box() {
    battle_soul* soul = Battle_GetSoulInstance();
    battle_board* board = Battle_GetBoard();
    if (!soul || !board) return;
    board->x = soul->x;
    board->y = soul->y;
}

// Darkness: the soul is put at the maze's start, held and untouchable, and the box shrinks to
// a window round it.
void blackout(turn_10& turn) {
    // The soul is moved first because the box is then centred on it. The other way round, the
    // window would open where the soul used to be.
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->stinv = 1;
        if (bonemaze_gen* m = maze_of(turn)) {
            soul->x = m->xs;
            soul->y = m->ys;
        }
        soul->moveable = 0;
    }
    if (battle_board* board = Battle_GetBoard()) {
        follow_soul_with_box();
        board->up = board->down = board->left = board->right = kWindow;
    }
    turn.alarm[0] = kBlackout;
    bgm(false);
    battle_util::play_sound("snd_noise");
    set_fader_alpha(1);
}

using Row = TurnRow<turn_10>;
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 50, .down = 60, .left = 180, .right = 160},
    .soul = battle_soul_red::type_number,
    .narration = TurnText{"{font 4}* 别再来迷宫了。", "{font 0}* No more mazes please."},
    .counts_from_one = true,
};
// The blackout centres the window itself on frame 120, so following starts on 121. The first
// cannon comes at 160, about 30 frames after the light is back.
const Row kRows[] = {
    Row::at(1, build_maze),
    Row::at(kBlackoutAt, blackout),
    Row::every(1, kBlackoutAt + 1, [](turn_10&) { follow_soul_with_box(); }),
    Row::every(kCannonEvery, 2 * kCannonEvery,
               [](turn_10&) { turn_tools::corner_cannon(50, 0.6); }),
};

}  // namespace

turn_10::turn_10() : battle_turn_kit(kSetUp, kRows) {}

void turn_10::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) {
        turn_tools::set_skeleton_face(2);
        // Takes 20 frames, so it is long over by the blackout on 120. A tween still running then
        // would fight the window size set there.
        if (battle_board* board = Battle_GetBoard())
            Anim_Tween(*board, "up", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, kSetUp.box.up, kGrownUp,
                       20);
    }
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        // A turn that ends in the dark still gives the light, the music and the soul back.
        if (alarm[0] > 0) on_alarm(0);
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kResets);
}

// Light again: the soul moves and can be hit.
void turn_10::on_alarm(int n) {
    if (n != 0) return;
    // Clears the countdown when the turn's end calls this early, so the alarm can't fire a second
    // time.
    alarm[0] = -1;
    set_fader_alpha(0);
    battle_util::play_sound("snd_noise");
    bgm(true);
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->stinv = 0;
        soul->moveable = 1;
    }
}
