/*
 * Draws ten pairs of slash colours when the turn is made, then plays 1220 frames around them. The
 * eyes at frame 30 and the swipes at 200 are filled from the same two lists, so the preview
 * matches the attack. The king's split at frame 0 is undone in two steps, a slide back at 1160 and
 * the return to one image at 1200. Cannon volleys run alongside, every 90 frames from 120.
 */
#include "encounters/king/turn_4.h"

#include <vector>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_4, 2104);

namespace {

using Row = TurnRow<turn_4>;

// The two images stand 160 to either side of x 320, while the king's home is at 260, so they
// travel unequal distances: 100 to the left and 220 to the right.
constexpr double kKingHome = 260, kLeftImage = 160, kRightImage = 480;
constexpr double kImageAlpha = 0.8;

const TurnSetUp kSetUp{
    .time = 1220,
    .box = {.up = 100, .down = 60, .left = 100, .right = 100},
    .soul = battle_soul_red::type_number,
    .narration = TurnText{"{font 4}* {speed 10}……{sleep 20}{speed 4}继续攻击就好。",
                          "{font 0}* {speed 10}......{sleep 20}{speed 4}Just keep attacking."},
};

std::vector<double> as_list(const std::array<double, turn_4::kSlashes>& codes) {
    return {codes.begin(), codes.end()};
}

// The skeleton steps aside for the turn and back at its end; the king splits in two.
void split(turn_4&) {
    if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) {
        // Read before either tween is set up, because both need the starting place. The way back
        // is booked now with a delay of 1160 and takes 40 frames, so the skeleton is home at 1200,
        // 20 frames before the turn ends.
        const double x0 = skeleton->xss;
        Anim_Tween(*skeleton, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, x0, x0 - 120, 30);
        Anim_Tween(*skeleton, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, x0 - 120, x0, 40, 1160);
    }
    enemy_Borvak* king = turn_tools::first<enemy_Borvak>();
    if (!king) return;
    king->shd_enable = 1;
    king->miryes = 1;
    king->alpha1 = king->alpha2 = kImageAlpha;
    king->state = KING_POSE_FLASH;
    battle_util::play_sound("snd_waa");
    // Both tweens start from the fixed home and not from the king's present place, so he must be
    // standing at 260 or he will jump there.
    Anim_Tween(*king, "xs", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, kKingHome, kLeftImage, 30);
    Anim_Tween(*king, "xsm", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, kKingHome, kRightImage, 30);
}

void preview_eyes(turn_4& turn) {
    if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) king->state = KING_POSE_FLASH;
    // The right-hand position goes with R and the left-hand one with L, as in the swipes. Swapping
    // the lists in one place alone would make the eyes announce the wrong side.
    for (auto [x, codes] : {std::pair{460.0, &turn.R}, std::pair{140.0, &turn.L}}) {
        auto* eye = engine::rt().create_at_depth<btbg_flasheye>(x, 50, DEPTH_BOARD - 1);
        eye->time = 10;
        eye->attack = as_list(*codes);
    }
}

// Four cannons glide in from above or below, each toward a point beside the box, and turn
// on the soul.
void cannon_volley(turn_4&) {
    engine::Random& r = engine::rng();
    const battle_soul* soul = Battle_GetSoulInstance();
    for (int i = 0; i < 4; ++i) {
        const double side = r.irandom(1) == 1 ? 1 : -1;
        // Measured from 320, x lands in 100 to 200 or 440 to 540, which leaves at least 20 between
        // it and the box's sides at 100 from the centre. y lies between 120 and 390.
        const double x = 320 + side * r.random_range(120, 220), y = 320 + r.random_range(-200, 70);
        // The aim is taken once, as the cannon is made, so a soul that moves on afterwards is no
        // longer in line. With no soul the aim is a fixed 90.
        const double aim = soul ? attack_math::direction_to(x, y, soul->x, soul->y) : 90;
        // The cannon starts 400 away on the other side and crosses over: one bound for x 500 sets
        // out from 100, one bound for 150 from 550.
        const double from_x = x > 320 ? x - 400 : x + 400, from_y = r.irandom(1) == 1 ? 700 : -50;
        crzk(from_x, from_y, x, y, 1.6, 0.8, aim + r.random_range(120, 220), aim, 60, {},
             BEAM_TYPE_NORMAL);
    }
}

void swipes(turn_4& turn) {
    for (auto [x, codes] : {std::pair{480.0, &turn.R}, std::pair{160.0, &turn.L}}) {
        auto* swipe = engine::rt().create_at_depth<bullet_swipe>(x, 200, DEPTH_BOARD - 1);
        swipe->sped = 3;
        swipe->wait = 90;
        swipe->attack = as_list(*codes);
    }
}

void rejoin(turn_4&) {
    enemy_Borvak* king = turn_tools::first<enemy_Borvak>();
    if (!king) return;
    Anim_Tween(*king, "xs", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, kLeftImage, kKingHome, 40);
    Anim_Tween(*king, "xsm", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, kRightImage, kKingHome, 40);
}

// Runs as the 40-frame slide begun at 1160 comes to its end. Any earlier, the second image would
// be switched off while the two were still apart.
void whole_again(turn_4&) {
    enemy_Borvak* king = turn_tools::first<enemy_Borvak>();
    if (!king) return;
    king->shd_enable = 0;
    king->miryes = 0;
    king->alpha1 = king->alpha2 = 1;
}

// The volleys have no end of their own; the last one that fits is at 120 + 12 * 90 = 1200.
const Row kRows[] = {
    Row::at(0, split),    Row::at(30, preview_eyes), Row::every(90, 120, cannon_volley),
    Row::at(200, swipes), Row::at(1160, rejoin),     Row::at(1200, whole_again),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 2}惊慌之中，我&做出了一个猜想。{pause}{clear}"
      "{qface 6}你拥有一种&操纵时间线的力量，&超出我所知的&一切。{pause}{clear}"
      "比重置还要&彻底。{pause}{clear}"
      "{qface 5}我暂且给它&起了个名字：&“深层重置”。",
      "{qface 2}in my panic i&formed a conjecture.{pause}{clear}"
      "{qface 6}you have a power&over timelines&beyond anything&i know.{pause}{clear}"
      "more thorough than&a reset.{pause}{clear}"
      "{qface 5}i gave it a&provisional name:&\"deep reset\"."}},
};

}  // namespace

// Two sides that never match: one blue and one orange at the first slash; at each slash after
// it the right takes the colour drawn last (from the third slash on, the left's colour of the
// slash before) and the left a fresh draw unlike it.
turn_4::turn_4() : battle_turn_kit(kSetUp, kRows) {
    engine::Random& r = engine::rng();
    double next = static_cast<double>(r.irandom(2));
    R[0] = r.irandom(1) == 1 ? BEAM_TYPE_ORANGE : BEAM_TYPE_BLUE;
    // This works because the orange and blue codes add up to 3, so taking one away leaves the
    // other.
    L[0] = 3 - R[0];
    for (size_t i = 1; i < kSlashes; ++i) {
        R[i] = next;
        // Draws again until the colour differs from the right's. With next at 2, R[i] is 2; a draw
        // of 2 is refused, a draw of 0 is accepted and becomes L[i], and then R[i + 1] as well.
        do next = static_cast<double>(r.irandom(2));
        while (next == R[i]);
        L[i] = next;
    }
}

void turn_4::on_user(int event) {
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        speak(kSpeech);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->heads = 2;
    }
}
