/*
 * Carries a whole scene in one bubble of text, with no attack rows. kTheTalk is spoken when
 * preparation starts, and tags inside it cue the music and the king at set points. The set-up
 * gives no time limit, so the clock doesn't end the turn. When the end does come, the fader, the
 * backdrop bands and the king's music are put back before the base class handles the event.
 */
#include "encounters/king/turn_12.h"

#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/turn_tools.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_12, 2112);

namespace {

constexpr double kBandsSlide = 400, kBandsFrames = 30, kTalkingFace = 9;

// One bubble for both speakers: each `dia_scale` reshapes it toward the one who speaks.
constexpr TurnSpeaker kTalk{400, 140, BUBBLE_TEMPLATE_LEFT, 4, 3, 5, 3, 2};

// A macro, not a constant, because it has to join the string literals beside it; it is undefined
// again right after the table.
#define KING_SPEAKS "{dia_scale 80 50 80 50 180}{voice 3}"
// Skipping is off on the pages holding {bgm1} and {borvak}, so the player can't jump over either
// cue. It comes back on after the first and stays off after the second, which runs to {end}.
const TurnLine kTheTalk[] = {
    {kTalk,
     {"{qface 4}嘿，伙计。&能让我跟这家伙&聊几句吗？{pause}{clear}" KING_SPEAKS
      "{font 6}……聊？{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 3}就一会儿。&我想跟人类&单独谈谈。{pause}{clear}" KING_SPEAKS
      "{skippable 0}{font 6}……随你。{bgm1}{pause}{clear}{skippable 1}"
      "{dia_scale 180 50 -20 50 180}{voice 4}{font 3}{qface 7}听着，孩子。{pause}{clear}"
      "{qface 6}你过不去的。&没有人能过去。{pause}{clear}"
      "{qface 3}为什么不重来呢？{pause}{clear}"
      "{qface 2}去玩玩我兄弟的&谜题，去酒吧&坐一坐。{pause}{clear}"
      "{qface 5}那可比这里的&结局好多了。{pause}{clear}"
      "{qface 2}或者……{pause}{clear}"
      "{qface 2}看到那个落满&灰尘的仁慈按钮了吗？{pause}{clear}"
      "{skippable 0}{qface 2}你只要按下&去{borvak}就好。{end}",
      "{qface 4}hey, buddy.&mind if i talk to&the kid for a bit?{pause}{clear}" KING_SPEAKS
      "{font 2}...Talk?{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 5}just for a bit.&me and the human,&alone.{pause}{clear}" KING_SPEAKS
      "{skippable 0}{font 2}...As you wish.{bgm1}{pause}{clear}{skippable 1}"
      "{dia_scale 180 50 -20 50 180}{voice 4}{font 5}{qface 7}look, kid.{pause}{clear}"
      "{qface 6}you can't get past&him. nobody can.{pause}{clear}"
      "{qface 3}so why not reset?{pause}{clear}"
      "{qface 2}go enjoy my brother's&puzzles. sit in the&bar for a while.{pause}{clear}"
      "{qface 5}that's a better&ending than this.{pause}{clear}"
      "{qface 2}or...{pause}{clear}"
      "{qface 2}see that dusty&MERCY button?{pause}{clear}"
      "{skippable 0}{qface 2}you could just&press i{borvak}t.{end}"}},
};
#undef KING_SPEAKS

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .narration = TurnText{"{font 4}* 真正的战斗开始了？", "{font 0}* The REAL battle begins?"},
};

// The king paused his music and slid the bands up when this turn began; they come back now.
void restore_the_fights_look() {
    if (fader* f = the_fader()) f->color = 0;
    turn_tools::each<effect_borvak>([](effect_borvak& b) {
        // The slide is relative: it adds 400 to wherever the band stands. It must run once per
        // turn, since a second call would leave the bands 400 px too low.
        Anim_Tween(b, "effecty", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b.effecty, b.effecty + kBandsSlide,
                   kBandsFrames);
        b.rtx = BACKDROP_MODE_UPPER;
    });
    turn_tools::each<enemy_Borvak>(
        [](enemy_Borvak& k) { engine::audio::resume_sound(static_cast<int>(k.bgm)); });
}

}  // namespace

turn_12::turn_12() : battle_turn_kit(kSetUp) {}

void turn_12::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::set_skeleton_face(kTalkingFace);
    if (event == BATTLE_TURN_EVENT_TURN_END) restore_the_fights_look();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kTheTalk);
}
