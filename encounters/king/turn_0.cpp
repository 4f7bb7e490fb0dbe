#include "encounters/king/turn_0.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bonewall.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_hand.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "attacks/rell_gragen.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/flag.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/king_defs.h"
#include "encounters/turn_tools.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_0, 2100);

namespace {

using Row = TurnRow<turn_0>;
using turn_tools::each;

constexpr double kBoxHalf = 64;  // a 128 x 128 box about the default centre
constexpr double kDepthPreview = -601, kDepthHands = -800;

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = kBoxHalf, .down = kBoxHalf, .left = kBoxHalf, .right = kBoxHalf},
    .counts_from_one = true,
};

// ---- the cast

void play(const char* sound) {
    battle_util::play_sound(sound);
}

battle_board* board() {
    return Battle_GetBoard();
}

// ---- the showcase's attacks

BoneWall wall(double x, double y, double count, double length, double warn, double rise,
              double angle, double stay) {
    return {.x = x,
            .y = y,
            .count = count,
            .length = length,
            .warn = warn,
            .rise = rise,
            .angle = angle,
            .stay = stay};
}

// A wall as tall as the box that rises at once with no warning shown, in a colour code.
BoneWall full_height(double x, double y, double count, double angle, double stay, double type) {
    BoneWall w = wall(x, y, count, 64, 0, 5, angle, stay);
    w.has_mute = w.has_type = true;
    w.mute = BONEWALL_WARNING_HIDDEN;
    w.type = type;
    return w;
}

void flash_preview(double x, double y, std::vector<double> colours) {
    attack::spawn<btbg_flasheye>(x, y, kDepthPreview)->attack = std::move(colours);
}

// One swipe in front of each image of the king, every 14 frames.
void swipe(double x, double y, std::vector<double> colours) {
    auto* s = attack::spawn<bullet_swipe>(x, y, kDepthPreview);
    s->sped = 2;
    s->attack = std::move(colours);
}

void gesture(double dir) {
    engine::rt().create<rell_gragen>(0, 0)->dir = dir;
}

bullet_fire_bigbomb* big_bomb(double x, double y, double to_x, double to_y, double dietime) {
    auto* bomb = attack::spawn<bullet_fire_bigbomb>(x, y, DEPTH_TOP);
    bomb->xtarget = to_x;
    bomb->ytarget = to_y;
    bomb->dietime = dietime;
    return bomb;
}

// The king splits into two jittering images that fly apart to either side of the box.
void king_splits() {
    each<enemy_Borvak>([](enemy_Borvak& k) {
        k.shd_enable = 1;
        k.miryes = 1;
        k.alpha1 = k.alpha2 = 0.8;
        k.state = KING_POSE_FLASH;
        Anim_Tween(k, "xs", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, 320, 160, 30);
        Anim_Tween(k, "xsm", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, 320, 480, 30);
    });
    play("snd_waa");
}

void steady_bomb_and_regroup() {
    bullet_fire_bigbomb* bomb = big_bomb(320, 650, 320, 320, 270);
    bomb->_type = BIGBOMB_TYPE_STEADY;
    bomb->alarm[0] = 20;
    bomb->alarm[1] = 50;
    bomb->time_expo = 3;
    each<enemy_Borvak>([](enemy_Borvak& k) {
        Anim_Tween(k, "xs", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, 160, 260, 40);
        Anim_Tween(k, "xsm", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, 480, 260, 40);
    });
    each<enemy_Rell>([](enemy_Rell& r) {
        Anim_Tween(r, "xss", ANIM_TWEEN_EXPO, ANIM_EASE_INOUT, 320, 440, 40);
    });
}

void king_whole_again() {
    each<enemy_Borvak>([](enemy_Borvak& k) {
        k.alpha1 = 1;
        k.miryes = 0;
        k.shd_enable = 0;
    });
}

// A white bone marching right across the box, centred on its span.
void wave_bone(double top, double bottom) {
    auto* bone = attack::spawn<bullet_bone>(240, (top + bottom) / 2, DEPTH_BULLET);
    bone->image_yscale = (bottom - top) / BONE_UNIT_PX;
    bone->set_hspeed(3);
    bone->protectOut = 1;
    bone->alarm[0] = 100;
}

// A pair of bones with a gap between them that wanders with the frame.
void bone_wave(const turn_0& turn) {
    const battle_board* box = board();
    if (!box) return;
    const double w = 290 + 15 * std::sin(attack_math::radians(7 * turn.tl1));
    wave_bone(box->y - box->up, w - turn.wavelength);
    wave_bone(w + turn.wavelength, box->y + box->down);
}

// A spear drops in over the box, waits, and plunges through it.
void spear_from_above() {
    auto* spear = attack::spawn<bullet_spear>(350, 640, DEPTH_BULLET);
    spear->image_blend = 255;
    spear->image_xscale = spear->image_yscale = 1.5;
    spear->image_angle = 270;
    spear->_type = BULLET_TYPE_NORMAL;
    Anim_Tween(*spear, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 220, 10);
    Anim_Tween(*spear, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 220, 820, 60, 100);
    play("Spear");
}

// A hand fades in beside a corner of the box and then seizes it.
void hand(double x, double y, double y_from, double y_to) {
    auto* h = attack::spawn<bullet_hand>(x, y, kDepthHands);
    h->image_alpha = 0;
    Anim_Tween(*h, "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 30);
    Anim_Tween(*h, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, y_from, y_to, 10, 30);
}

// Cannons that glide in around the spinning box and turn against it; the last two are big.
void cannons(std::initializer_list<double> offsets, bool big = false) {
    const double angle = board() ? board()->angle : 0;
    for (double offset : offsets) {
        auto* c = attack::spawn<bullet_zk_rotate>(320, 320, kDepthHands);
        c->dir = angle + offset;
        c->len = 400;
        c->len_target = 140;
        c->centerx = c->centery = 320;
        c->rot_speed = -2;
        c->angle_target = 180;
        if (big) {
            c->scale_x = c->scale_y = 3;
            c->time_beam_end_delay = 60;
        }
    }
}

void turn_box_by(double degrees) {
    if (battle_board* box = board()) box->angle += degrees;
}

// After its turns the box is brought into one turn, then eased a fifth of the way a frame to
// whichever of 0 and 360 is nearer.
void fold_box_angle() {
    if (battle_board* box = board()) box->angle = std::fmod(box->angle, 360) + 360;
}
void settle_box_angle() {
    if (battle_board* box = board()) box->angle += ((box->angle < 180 ? 0 : 360) - box->angle) / 5;
}
void square_box() {
    if (battle_board* box = board()) box->angle = 0;
}

// ---- the words

// The king greets in his bubble at speed 5 in Chinese and 4 in English; the first, full
// greeting is in the battle font in English.
constexpr TurnSpeaker kGreeterFirst{420, 100, BUBBLE_TEMPLATE_RIGHT, 3, 6, 2, 5, 4};
constexpr TurnSpeaker kGreeterLater{420, 100, BUBBLE_TEMPLATE_RIGHT, 3, 6, 6, 5, 4};

const TurnText kGreetingFull{
    "{skippable 0}{kface 2}今天真是个好天气。{pause}{clear}{kface 7}鸟儿在歌唱，&花儿在绽放……{pause}"
    "{clear}……{pause}{clear}{speed 1}{kface 9}接招吧！{sleep 10}{end}",
    "{skippable 0}{kface 2}What a beautiful day&it is.{pause}{clear}{kface 7}The birds are singing,&"
    "the flowers are blooming...{pause}{clear}......{pause}{clear}{speed 1}{kface 9}{scale_x 2}"
    "{scale_y 2}EN GARDE!{sleep 10}{end}"};
const TurnText kGreetingCut{
    "{skippable 0}{kface 2}今天真是个好天气。{pause}{clear}{kface 7}鸟儿在歌唱，&花儿在绽{kface 9}{end}",
    "{skippable 0}{kface 2}What a beautiful day&it is.{pause}{clear}{kface 7}The birds are singing,&"
    "the flowers are bloo{kface 9}{end}"};
const TurnText kGreetingShort{"{skippable 0}{kface 2}准备好了？{pause}{kface 9}{end}",
                              "{skippable 0}{kface 2}Ready?{pause}{kface 9}{end}"};

// The banter: the skeleton to the left of the box, the king above it to the right.
constexpr TurnSpeaker kBanterSkeleton{320, 140, BUBBLE_TEMPLATE_LEFT, 4, 3, 5, 4, 2};
constexpr TurnSpeaker kBanterKing{400, 80, BUBBLE_TEMPLATE_RIGHT, 3, 6, 2, 5, 3};

const TurnLine kTwoAgainstOne{kBanterSkeleton,
                              {"{qface 3}二打一……&这算公平的战斗吗？",
                               "{qface 3}two against one...&is that really a fair&fight?"}};
const TurnLine kLetsBegin{kBanterSkeleton,
                          {"{qface 8}那就开始吧。", "{qface 8}let's get this started."}};
const TurnLine kSoundsUnfair{kBanterKing, {"听起来确实不太公平。", "It does sound unfair."}};
const TurnLine kPlatitude{
    kBanterSkeleton,
    {"{qface 5}嘿，那只是句客套话。{pause}{clear}{qface 7}想要公平较量的人类……{pause}{clear}"
     "{qface 8}就该去找凯斯拉和昆利克斯。",
     "{qface 5}heh. that was just a&platitude, pal.{pause}{clear}{qface 7}a human who wants a&fair "
     "fight...{pause}{clear}{qface 8}should be sent to&kessra and quenlyx."}};

bool bubble_up(double bubble) {
    return bubble != 0 && engine::rt().exists(bubble);
}

// ---- the timeline

const Row kRows[] = {
    Row::at(1,
            [](turn_0&) {
                engine::audio::stop_sound(snd_birds);
                cr_grav(90, 3);
                cr_bonewall(wall(256, 384, 30, 32.0 / 3, 10, 10, 90, 120));
                king_splits();
            }),
    Row::at(15,
            [](turn_0&) {
                cr_grav(270, 3);
                cr_bonewall(wall(388, 256, 14, 32.0 / 3, 10, 10, 270, 145));
            }),
    Row::at(30,
            [](turn_0&) {
                cr_bonewall(full_height(252, 384, 14, 90, 0, BULLET_TYPE_ORANGE));
                Battle_SetSoul(battle_soul_red::type_number());
                play("snd_change");
                flash_preview(140, 50, {1, 2, 1, 2, 1, 2, 0});
                flash_preview(460, 50, {0, 2, 1, 2, 1, 2, 1});
            }),
    Row::at(45, [](turn_0&) { cr_bonewall(full_height(384, 256, 14, 270, 0, BULLET_TYPE_BLUE)); }),
    Row::at(60,
            [](turn_0&) {
                cr_bonewall(full_height(256, 384, 3, 90, 5, BULLET_TYPE_NORMAL));
                cr_bonewall(full_height(330, 256, 3, 270, 5, BULLET_TYPE_NORMAL));
                cr_bonewall(full_height(354, 384, 3, 90, 5, BULLET_TYPE_NORMAL));
            }),
    Row::at(70,
            [](turn_0&) {
                gesture(180);
                swipe(160, 180, {1, 2, 1, 2, 1, 2, 0});
                swipe(480, 180, {0, 2, 1, 2, 1, 2, 1});
            }),
    Row::at(160, [](turn_0&) { steady_bomb_and_regroup(); }),
    Row::at(190,
            [](turn_0&) {
                big_bomb(320, -10, 130, 220, 90);
                big_bomb(320, -10, 510, 220, 90);
            }),
    Row::at(200, [](turn_0&) { king_whole_again(); }),
    Row::at(380,
            [](turn_0&) {
                gesture(0);
                play("snd_zk_charge");
            }),
    Row::every(5, 385, 525, [](turn_0& t) { bone_wave(t); }),
    Row::at(440, [](turn_0&) { gesture(180); }),
    Row::at(480, [](turn_0&) { spear_from_above(); }),
    Row::at(560,
            [](turn_0&) {
                hand(256, 444, 474, 384);
                hand(384, 196, 166, 256);
            }),
    Row::at(600, [](turn_0&) { play("snd_collision"); }),
    Row::every(1, 601, 629, [](turn_0& t) { turn_box_by(-2 * (660 - t.tl1) / 30); }),
    Row::every(1, 630, 959, [](turn_0&) { turn_box_by(-2); }),
    Row::at(650,
            [](turn_0&) {
                cannons({45, 135, 225, 315});
            }),
    Row::at(710,
            [](turn_0&) {
                cannons({0, 90, 180, 270});
            }),
    Row::at(770,
            [](turn_0&) {
                cannons({45, 135, 225, 315});
            }),
    Row::at(830,
            [](turn_0&) {
                cannons({0, 180}, true);
            }),
    Row::at(960, [](turn_0&) { fold_box_angle(); }),
    Row::every(1, 961, 989, [](turn_0&) { settle_box_angle(); }),
    Row::at(990, [](turn_0&) { square_box(); }),
    Row::at(1000, [](turn_0& t) { t.c = Turn_Say(t.stats == 0 ? kTwoAgainstOne : kLetsBegin); }),
    Row::every(1, 1001, [](turn_0& t) { t.continue_banter(); }),
};

}  // namespace

turn_0::turn_0() : battle_turn_kit(kSetUp, kRows) {}

void turn_0::on_create() {
    battle_turn_kit::on_create();
    stat = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, MEET_STAGE_FIRST).number();
    stats = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_OPENING_SEEN, 0).number();
}

void turn_0::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        end_opening();
        return;
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) greet();
}

// The battle is in the turn state while the king still speaks, so the showcase's clock waits for
// his bubble rather than for the turn's start.
void turn_0::on_step() {
    start = bubble_up(b) ? 0 : 1;
    battle_turn_kit::on_step();
}

// The stage moves on, and is on disk, before the player has read a word: an opening lost to a
// game over is not greeted in full again.
void turn_0::greet() {
    play("snd_birds");
    if (stat == MEET_STAGE_FIRST) {
        b = Turn_Say({kGreeterFirst, kGreetingFull});
    } else if (stat == MEET_STAGE_SECOND) {
        b = Turn_Say({kGreeterLater, kGreetingCut});
    } else if (stat == MEET_STAGE_LATER) {
        b = Turn_Say({kGreeterLater, kGreetingShort});
    } else {
        b = Turn_Say({kGreeterLater, {"", ""}});
    }
    if (stat == MEET_STAGE_FIRST || stat == MEET_STAGE_SECOND) {
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, stat + 1);
        Flag_Save(FLAG_TYPE_DYNAMIC);
    }
}

// Once the opening has been seen the skeleton only invites the player to begin; before that the
// king answers him and the skeleton has the last word.
void turn_0::continue_banter() {
    if (stats == 1) {
        if (!bubble_up(c)) Battle_EndTurn();
    } else if (c1 == 1) {
        if (bubble_up(c)) return;
        d = Turn_Say(kSoundsUnfair);
        c1 = 0;
    } else if (d1 == 1) {
        if (bubble_up(d)) return;
        e = Turn_Say(kPlatitude);
        each<enemy_Borvak>([](enemy_Borvak& k) { k.xsm = k.xs; });
        d1 = 0;
    } else if (!bubble_up(e)) {
        Battle_EndTurn();
    }
}

// The fight proper: both start to sway, FIGHT's slash lands where they now stand, the embers
// rise, and the music begins once the turn is gone.
void turn_0::end_opening() {
    double music = -1;
    each<enemy_Borvak>([&](enemy_Borvak& k) {
        k.moving = 1;
        music = k.bgm;
    });
    each<enemy_Rell>([](enemy_Rell& r) {
        r.moving = 1;
        r.heads = 2;
    });
    Battle_SetEnemyCenterPos(1, 234, 140);
    Battle_SetEnemyCenterPos(2, 440, 140);
    each<effect_borvak>([](effect_borvak& e) { e.rtx = BACKDROP_MODE_EMBERS; });
    each<enemy_Rell>([](enemy_Rell& r) { r.states = SKELETON_POSE_NORMAL; });
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_OPENING_SEEN, 1);
    Flag_Save(FLAG_TYPE_DYNAMIC);
    battle_turn_kit::on_user(BATTLE_TURN_EVENT_TURN_END);
    if (music >= 0) engine::audio::play_sound(static_cast<int>(music), 0, true);
}
