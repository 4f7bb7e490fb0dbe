/*
 * Runs a boss fight that opens with a fixed timeline. on_step() counts tl0 up and runs the rows of
 * kIntro due on that frame: the window grows, the king sheds his cloak, hurls a trident and brings
 * it down, and end_intro() starts the music and shows the box and buttons. The rows change the
 * pose in state and the frame indices, from which on_draw() picks the picture. Battle events come
 * through on_user(), which creates the numbered turns and answers commands. on_create() records
 * the screen's sizes before the growth and on_cleanup() puts them back.
 */
#include "encounters/hg_borvak/enemy_hg_borvak.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_button.h"
#include "battle/battle_defs.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn.h"
#include "battle/battle_turn_kit.h"
#include "battle/battle_ui.h"
#include "battle/battle_util.h"
#include "battle/bullet_player.h"
#include "battle/effect_shadow.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/hg_borvak/effect_gborvak.h"
#include "encounters/hg_borvak/obj_wall.h"
#include "encounters/turn_tools.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/text_typer.h"

WYRD_REGISTER_OBJECT(enemy_HG_Borvak, 2601);

namespace {

namespace gfx = engine::gfx;
using attack_math::dsin;
using turn_tools::each;

// 440 is the middle of the 880-pixel view that the window grows to.
constexpr double kBoxX = 440, kBoxTurnY = 440, kBoxMenuY = 470;
constexpr double kUiHiddenY = 550, kButtonHiddenY = 580, kIntroShift = 120;
constexpr double kFightHp = 92, kFightLv = 19;
constexpr double kNarrationAt = 527, kButtonJitterEvery = 4;
constexpr double kScale = 2, kTopDepth = -1000;
// The declaration stands under the hem of his cloak (the floor, 190 below him), clear of him and
// above the old screen's falling bottom edge.
constexpr double kDeclarationY = 412;
constexpr int kFaderWhite = 0xFFFFFF;
constexpr const char* kCaption = "The Ancient Battle";

// The body parts at their places about the anchor (head, torso, right arm, left arm, robe, cape).
constexpr std::array<double, HGB_PARTS> kPartSprite{spr_HGB_head, spr_HGB_torso, spr_HGB_hand,
                                                    spr_HGB_arm,  spr_HGB_robe,  spr_HGB_cape};
constexpr std::array<double, HGB_PARTS> kPartX{0, 0, 100, -50, 0, 0};
constexpr std::array<double, HGB_PARTS> kPartY{-75, 0, 10, 60, 190, 190};
constexpr int kHead = 0, kTorso = 1, kRightArm = 2, kLeftArm = 3, kRobe = 4, kCape = 5;

// Each text in this fight comes in two versions; a language other than English gets the Chinese
// one.
bool english() {
    return global().language == LANGUAGE_ENGLISH;
}

void shake_the_screen() {
    Camera_Shake(6, 6, 6, 6, 5);
}

// The old screen's edges: where each slab stands, its size, and how it falls once loose.
struct WallSlab {
    double x, y, xscale, yscale, direction;
    double delay, speed, rotation;
};
// The slabs start from x 640 and y 480, the edges of the old 640×480 picture, and cover the new
// space beyond them. The right-hand pair falls 250 frames after the declaration, the bottom pair
// 160 frames later, and the two halves of a pair turn opposite ways.
constexpr WallSlab kWalls[] = {
    {640, 0, 5, 300, 0, 250, 18, 240},
    {640, 300, 5, 360, 0, 250, 18, -240},
    {0, 480, 430, 5, -135, 410, 12, -240},
    {430, 480, 450, 5, -45, 410, 12, 240},
};

void drop_wall(const WallSlab& slab) {
    auto* wall = engine::rt().create_at_depth<obj_wall>(slab.x, slab.y, 0);
    wall->image_xscale = slab.xscale;
    wall->image_yscale = slab.yscale;
    wall->set_direction(slab.direction);
    // The three tweens share the slab's delay, so it hangs still until its moment. Then the speed
    // is reached in 3 frames, while the turning takes 90.
    Anim_Tween(*wall, "speed", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, slab.speed, 3, slab.delay);
    Anim_Tween(*wall, "image_angle", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, slab.rotation, 90,
               slab.delay);
    Anim_Tween(*wall, "gravity", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 0.1, 1, slab.delay);
}

// "This space is too small for war", typed large across the empty screen; it ends itself.
const char* declaration() {
    return english()
               ? "{scale 2 2}{font 4}{voice 5}{speed 4}This space is&too small for war.{sleep 120}{end}"
               : "{scale 2 2}{font 4}{voice 5}{speed 4}这点地方，&容不下战争。{sleep 120}{end}";
}

using Moment = TurnRow<enemy_HG_Borvak>;
// The intro against the frames since his creation.
const Moment kIntro[] = {
    Moment::every(1, 0, HGB_GROWTH_FRAMES - 1, [](enemy_HG_Borvak& k) { k.grow_window(); }),
    Moment::at(HGB_GROWTH_FRAMES, [](enemy_HG_Borvak& k) { k.finish_growth(); }),
    Moment::at(HGB_DECLARATION, [](enemy_HG_Borvak& k) { k.declare(); }),
    Moment::at(326, [](enemy_HG_Borvak& k) { k.light_eye(); }),
    Moment::at(334, [](enemy_HG_Borvak& k) { k.light_eye(); }),
    Moment::at(338, [](enemy_HG_Borvak& k) { k.light_eye(); }),
    Moment::every(4, 334, 350, [](enemy_HG_Borvak& k) { k.flare(); }),
    Moment::at(354, [](enemy_HG_Borvak& k) { k.fakeanim = -1; }),
    Moment::at(357, [](enemy_HG_Borvak&) { battle_util::play_sound("snd_waa"); }),
    Moment::at(362, [](enemy_HG_Borvak& k) { k.brandish(); }),
    Moment::at(365,
               [](enemy_HG_Borvak&) {
                   // brandish() set the fader to 0.8 at frame 362, so the white flash lasts three
                   // frames.
                   if (fader* f = the_fader()) f->alpha = 0;
               }),
    Moment::at(367, [](enemy_HG_Borvak& k) { k.shadow_index += 1; }),
    Moment::every(5, 367, 392, [](enemy_HG_Borvak& k) { k.pindex += 1; }),
    Moment::at(372, [](enemy_HG_Borvak& k) { k.shadow_index = -2; }),
    Moment::at(452, [](enemy_HG_Borvak& k) { k.throw_trident(); }),
    Moment::every(3, 454, 520, [](enemy_HG_Borvak& k) { k.trace_trident(); }),
    Moment::at(kNarrationAt, [](enemy_HG_Borvak& k) { k.slam(); }),
    Moment::at(HGB_INTRO_END, [](enemy_HG_Borvak& k) { k.end_intro(); }),
};

}  // namespace

void enemy_HG_Borvak::on_create() {
    battle_enemy::on_create();
    for (int i = 0; i < HGB_PARTS; ++i) {
        group_spr[i] = kPartSprite[i];
        group_x[i] = kPartX[i];
        group_y[i] = kPartY[i];
        group_scale_x[i] = group_scale_y[i] = kScale;
    }
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, battle_menu_fight_knife::type_number());
    // The END pair is the box's place after a turn, the other its place during one: the same x,
    // but y 470 for the menu against 440.
    Battle_SetTurnInfo(BATTLE_TURN_INFO_END_X, kBoxX);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_END_Y, kBoxMenuY);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_X, kBoxX);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_Y, kBoxTurnY);
    if (battle_board* board = Battle_GetBoard()) {
        board->x = kBoxX;
        board->y = kBoxMenuY;
        // The box, the status line, the buttons and the soul stay out of sight during the intro;
        // end_intro() brings back all but the soul.
        board->alpha_bg = board->alpha_frame = 0;
    }
    each<battle_ui>([](battle_ui& ui) {
        ui.visible = false;
        ui.y = kUiHiddenY;
    });
    each<battle_button>([](battle_button& b) {
        b.visible = false;
        b.y = kButtonHiddenY;
    });
    each<battle_soul>([](battle_soul& s) { s.visible = false; });

    // These must be read before the first grow_window(), which runs from on_step(); later they
    // would hold the grown sizes and restore_screen() would bring back the wrong ones. The camera,
    // border and fader may be absent, and their fields then keep their defaults.
    caption_before_ = engine::window::caption();
    window_w_before_ = engine::window::width();
    window_h_before_ = engine::window::height();
    if (camera* c = the_camera()) camera_w_before_ = c->width, camera_h_before_ = c->height;
    if (border* b = the_border()) border_w_before_ = b->window_x, border_h_before_ = b->window_y;
    if (fader* f = the_fader()) fader_w_before_ = f->w, fader_h_before_ = f->h;
    surface_w_before_ = gfx::surface_get_width(gfx::application_surface());
    surface_h_before_ = gfx::surface_get_height(gfx::application_surface());
    engine::window::set_caption(kCaption);
}

void enemy_HG_Borvak::on_user(int event) {
    switch (event) {
        case BATTLE_ENEMY_EVENT_INIT: init_in_slot(); break;
        // The battle goes straight to preparing a turn and not to the menu, so the intro plays
        // inside a turn and the first menu comes after it.
        case BATTLE_ENEMY_EVENT_BATTLE_START: Battle_SetState(BATTLE_STATE_TURN_PREPARATION); break;
        case BATTLE_ENEMY_EVENT_MENU_END: answer_command(); break;
        case BATTLE_ENEMY_EVENT_TURN_PREPARATION_START: create_turn(); break;
        default: break;
    }
}

void enemy_HG_Borvak::init_in_slot() {
    Battle_SetEnemyName(_enemy_slot, english() ? "{font 0}Borvak Helvick" : "{font 4}柏瓦克·赫维");
    Battle_SetFleeable(false);
    Battle_SetEnemyActionNumber(_enemy_slot, 1);
    Battle_SetEnemyActionName(_enemy_slot, 0, english() ? "{font 0}Check" : "{font 4}检查");
    Player_SetHpMax(kFightHp);
    Player_SetHp(kFightHp);
    Player_SetLv(kFightLv);
}

// Records in fight whether the command was Fight, then answers only Check, which is action 0 on
// enemy 0. Other commands add no dialog here.
void enemy_HG_Borvak::answer_command() {
    const double command = Battle_GetMenuChoiceButton();
    fight = command == BATTLE_COMMAND_FIGHT ? 1 : 0;
    if (command != BATTLE_COMMAND_ACT || Battle_GetMenuChoiceEnemy() != 0 ||
        Battle_GetMenuChoiceAction() != 0)
        return;
    Dialog_Add(
        english()
            ? "{font 0}* Borvak Helvick - &  ATK INF DEF INF.{pause}{clear}* {effect 0}The True "
              "Monster&  with no weakness."
            : "{font 4}* 柏瓦克·赫维 - &  攻击力 无限大 防御力 无限大&{sleep 60}{effect 0}  "
              "没有弱点的真正怪物。");
}

// Whatever the command, the next turn: the intro's holding turn first, then the demo turn. The
// game over counts the turns of this fight, not those of an earlier one.
void enemy_HG_Borvak::create_turn() {
    const double n = Battle_GetTurnNumber();
    // The turn is found by its name: turn number 0 gives turn_HGB_0, 1 gives turn_HGB_1.
    const int turn = battle_util::object_named("turn_HGB_" + std::to_string(static_cast<int>(n)));
    // A number without a turn object creates nothing, but the count below still moves on.
    if (turn >= 0) engine::rt().create(turn, 0, 0);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, n);
    Battle_SetTurnNumber(n + 1);
}

// The rows see tl0 before it is raised, so a row for frame 0 runs on the first step. Rows due on
// the same frame run in table order, and alive() is asked before each, so one row's death stops
// those after it. tl1 is set first because light_eye() reads it for its pitch.
void enemy_HG_Borvak::on_step() {
    if (tl0 >= HGB_SECOND_CLOCK) tl1 = tl0 - HGB_SECOND_CLOCK;
    for (const Moment& m : kIntro)
        if (m.runs_at(tl0, kTurnEnd) && alive()) m.run(*this);
    // Strictly after the intro's last frame: end_intro() must have stored the buttons' home places
    // before they are shaken around them.
    if (tl0 > HGB_INTRO_END && std::fmod(tl1, kButtonJitterEvery) == 0) jitter_buttons();
    tl0 += 1;
}

// 2.4 × 1.8 pixels a frame from 640×480; the last frame of the growth lands on the full size
// itself, which the steps alone would miss by a little over two pixels.
void enemy_HG_Borvak::grow_window() {
    // Frames of growth still to come: with 10 left the window is 24 px narrower and 18 px lower
    // than its full size.
    const double left = HGB_GROWTH_FRAMES - tl0;
    if (tl0 == HGB_GROWTH_FRAMES - 1) {
        engine::window::set_size(HGB_WINDOW_W, HGB_WINDOW_H);
        return;
    }
    engine::window::set_size(HGB_WINDOW_W - left * 2.4, HGB_WINDOW_H - left * 1.8);
}

// The room grows with the view: what leaves the room (the yellow soul's shots, the thrown
// trident) leaves what the player sees, and the board's surface covers the whole view.
void enemy_HG_Borvak::finish_growth() {
    if (border* b = the_border()) b->window_x = HGB_WINDOW_W, b->window_y = HGB_WINDOW_H;
    if (camera* c = the_camera()) c->width = HGB_WINDOW_W, c->height = HGB_WINDOW_H;
    if (fader* f = the_fader()) f->w = HGB_WINDOW_W, f->h = HGB_WINDOW_H;
    // The drawing surface takes the window's new size too, so the picture is drawn at full size
    // and not stretched from the old one.
    gfx::surface_resize(gfx::application_surface(), HGB_WINDOW_W, HGB_WINDOW_H);
    engine::rt().set_room_size(HGB_WINDOW_W, HGB_WINDOW_H);
}

void enemy_HG_Borvak::declare() {
    state = HGB_POSE_CLOAKED;
    // Frame -1 means no eyes, so the three light_eye() calls that follow show frames 0, 1 and 2.
    eyeindex = -1;
    auto* typer =
        engine::rt().create_at_depth<text_typer>(english() ? 150 : 200, kDeclarationY, -201);
    typer->text = declaration();
    for (const WallSlab& slab : kWalls) drop_wall(slab);
}

// Three rising dings as his eyes light up in the hood.
void enemy_HG_Borvak::light_eye() {
    // A negative voice means no sound started, so there is nothing to tune. With the second clock
    // running, the 8 frames between the first two dings raise the pitch by 0.25 and the next 4 by
    // 0.125.
    const int voice = battle_util::play_sound("snd_ding");
    if (voice >= 0) engine::audio::set_pitch(voice, 0.5 + tl1 / 32);
    eyeindex += 1;
}

// Steps the fire that draw_fire() shows by one frame; the timeline sets fakeanim to -1 afterwards
// to put it out.
void enemy_HG_Borvak::flare() {
    fakeanim += 1;
}

// Out of the fire: the cloak is gone, the box moves under him and the screen flashes white.
void enemy_HG_Borvak::brandish() {
    if (battle_board* board = Battle_GetBoard()) board->x = kBoxX;
    state = HGB_POSE_BRANDISH;
    handindex = 2;
    battle_util::play_sound("Spear");
    battle_util::play_sound("snd_breakwall");
    shake_the_screen();
    if (fader* f = the_fader()) {
        f->color = kFaderWhite;
        f->alpha = 0.8;
    }
}

// He hurls the trident up into the sky with a white blink, and steps into the middle.
void enemy_HG_Borvak::throw_trident() {
    eyeindex = -1;
    const double fader_type = fader::type_number();
    // An earlier tween still running on the fader's alpha would fight with the two below.
    Anim_Destroy(fader_type, "alpha");
    // Anim_Create takes a start and a change: 0 plus 1, then 1 minus 1. Counted from the throw,
    // the screen whitens over frames 60 to 120, stays white until 180 and is clear at 210.
    Anim_Create(fader_type, "alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 1, 60, 60);
    Anim_Create(fader_type, "alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1, 30, 180);
    battle_util::play_sound("snd_waa");
    Anim_Tween(*this, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, 440, 10);
    state = HGB_POSE_CLOAKED;
    auto* t = engine::rt().create_at_depth<bullet_player>(xs + 260, ys + 110, kTopDepth);
    t->sprite_index = spr_HGB_trident;
    t->image_xscale = t->image_yscale = kScale;
    t->image_blend = gfx::kWhite;
    t->image_angle = 0;
    Anim_Tween(*t, "image_angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, -90, 60);
    // Anim_Tween takes a start and an end. The trident rises to y 60 in 60 frames, and the second
    // y tween waits until frame 70, so the two never overlap. Thrown at 452, it falls from 522 to
    // 542, and slam() sounds at 527 on its way down.
    Anim_Tween(*t, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, 60, 60);
    Anim_Tween(*t, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 580, 440, 60);
    Anim_Tween(*t, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 60, 1060, 20, 70);
    // Kept as an id and not a pointer, because the trident may be gone before trace_trident()
    // looks for it.
    thrown = turn_tools::id_of(*t);
    if (fader* f = the_fader()) f->w = HGB_WINDOW_W, f->h = HGB_WINDOW_H;
}

void enemy_HG_Borvak::trace_trident() {
    engine::Instance* t = engine::rt().find(static_cast<engine::InstanceId>(thrown));
    // With the trident gone there is nothing to trail, and the remaining calls do nothing.
    if (!t) return;
    auto* after = engine::rt().create_at_depth<effect_shadow>(t->x, t->y, kTopDepth);
    after->sprite_index = spr_HGB_trident;
    after->image_xscale = after->image_yscale = kScale;
    after->image_angle = t->image_angle;
}

// The trident comes down: the menu will say time goes back.
void enemy_HG_Borvak::slam() {
    Battle_SetMenuDialog("{font 0}* Back goes time.");
    battle_util::play_sound("Spear");
    battle_util::play_sound("snd_bigattack");
    shake_the_screen();
}

// Hands over from the timeline to the normal battle: he takes his standing pose, the music starts
// with its backdrop, and the turn that held the intro is ended so that the menu can come.
void enemy_HG_Borvak::end_intro() {
    state = HGB_POSE_STAND;
    engine::rt().create_at_depth<effect_Gborvak>(0, 0, -100);
    each<battle_ui>([](battle_ui& ui) {
        ui.visible = true;
        // The layout was made for 640 px; half of the 240 px gained in width keeps it centred.
        ui.x += kIntroShift;
    });
    Battle_EndTurn();
    if (battle_board* board = Battle_GetBoard())
        board->alpha = board->alpha_bg = board->alpha_frame = 1;
    std::size_t i = 0;
    each<battle_button>([&](battle_button& b) {
        b.x += kIntroShift;
        b.visible = true;
        // The home place is stored after the shift, so the jitter moves about the button's final
        // position. Buttons beyond the size of the array are shown but not stored.
        if (i < button_x.size()) button_x[i] = b.x, button_y[i] = b.y, ++i;
    });
}

// Places each button up to 2 px from its stored home and not from where it stands, so the shaking
// never drifts. Buttons are matched to homes by the order in which each() visits them, which must
// be the same as in end_intro().
void enemy_HG_Borvak::jitter_buttons() {
    std::size_t i = 0;
    each<battle_button>([&](battle_button& b) {
        if (i >= button_x.size()) return;
        b.x = button_x[i] + engine::rng().irandom_range(-2, 2);
        b.y = button_y[i] + engine::rng().irandom_range(-2, 2);
        ++i;
    });
}

// The fight leaves the screen as it found it, for the rooms that follow.
void enemy_HG_Borvak::on_cleanup() {
    restore_screen();
}

// Undoes the sizes set by grow_window() and finish_growth() and the caption set in on_create().
// The camera, border and fader are looked up afresh, since they may be gone when the fight is
// cleaned up.
void enemy_HG_Borvak::restore_screen() {
    engine::window::set_caption(caption_before_);
    engine::window::set_size(window_w_before_, window_h_before_);
    if (camera* c = the_camera()) c->width = camera_w_before_, c->height = camera_h_before_;
    if (border* b = the_border()) b->window_x = border_w_before_, b->window_y = border_h_before_;
    if (fader* f = the_fader()) f->w = fader_w_before_, f->h = fader_h_before_;
    gfx::surface_resize(gfx::application_surface(), surface_w_before_, surface_h_before_);
}

// ---- drawing: scale 2, white, with his alpha unless a part is drawn opaque

void enemy_HG_Borvak::on_draw() {
    // One pose is drawn a frame; a state that matches none of the three draws nothing.
    if (state == HGB_POSE_CLOAKED) draw_cloaked();
    if (state == HGB_POSE_BRANDISH) draw_brandish();
    if (state == HGB_POSE_STAND) draw_standing();
}

// Places a part relative to his anchor, raised by lift pixels. A negative alpha stands for his own
// image_alpha; 0 or more replaces it.
void enemy_HG_Borvak::draw_part(int part, double frame, double lift, double alpha) const {
    gfx::draw_sprite_ext(static_cast<int>(group_spr[part]), frame, xs + group_x[part],
                         ys + group_y[part] - lift, group_scale_x[part], group_scale_y[part], 0,
                         gfx::kWhite, alpha < 0 ? image_alpha : alpha);
}

void enemy_HG_Borvak::draw_fire(double lift) const {
    // fakeanim is both the picture's frame and the index into fireoffset, so a value outside the
    // table, such as the resting -1, draws no fire.
    if (fakeanim < 0 || fakeanim >= static_cast<double>(fireoffset.size())) return;
    const double y = ys + group_y[kCape] + fireoffset[static_cast<std::size_t>(fakeanim)] - lift;
    gfx::draw_sprite_ext(spr_trou_fire, fakeanim, xs, y, kScale, kScale, 0, gfx::kWhite,
                         image_alpha);
}

void enemy_HG_Borvak::draw_cloaked() const {
    gfx::draw_sprite_ext(spr_HGB_pre, 0, xs, ys, kScale, kScale, 0, gfx::kWhite, image_alpha);
    if (eyeindex >= 0)
        gfx::draw_sprite_ext(spr_HGB_flasheyes, eyeindex, xs, ys - 90, kScale, kScale, 0,
                             gfx::kWhite, image_alpha);
    draw_fire(25);
}

void enemy_HG_Borvak::draw_brandish() const {
    // Drawn from back to front: the cape lies behind the robe, and the head comes over the torso
    // and arms.
    draw_part(kCape, pindex, 10);
    draw_part(kRobe, 0);
    draw_part(kLeftArm, 0);
    draw_part(kTorso, 0);
    draw_part(kRightArm, handindex);
    draw_part(kHead, kface);
    // Opaque whatever his image_alpha is, unlike the parts above.
    gfx::draw_sprite_ext(spr_HGB_half, 0, xs, ys + 74, kScale, kScale, 0, gfx::kWhite, 1);
    // shadow_index chooses what stands beside him: 0 or more is a frame of the trident's shadow,
    // -2 is the trident itself, and -1 is neither. The timeline switches from the shadow to the
    // trident at frame 372.
    if (shadow_index >= 0)
        gfx::draw_sprite_ext(spr_HGB_trident_shadow, shadow_index, xs + 260, ys - 110, kScale,
                             kScale, 0, gfx::kWhite, image_alpha);
    if (shadow_index == -2)
        gfx::draw_sprite_ext(spr_HGB_trident, 0, xs + 300, ys + 20, kScale, kScale, 0, gfx::kWhite,
                             image_alpha);
}

// Standing with the trident upright in his right hand, breathing: the head, torso and arms bob
// and the robe and cape stretch to keep his feet on the floor.
void enemy_HG_Borvak::draw_standing() {
    draw_fire(0);
    // Counts down from the cape to the torso, so that the parts with higher numbers lie behind.
    for (int part = kCape; part >= kTorso; --part) draw_part(part, 0);
    draw_part(kHead, kface);
    gfx::draw_sprite_ext(spr_HGB_trident, 0, xs + 127, ys + trident_y, kScale, kScale, 90,
                         gfx::kWhite, image_alpha);
    // The right arm was already drawn in the loop with frame 0; frame 1 now goes over the trident,
    // so the hand is in front of the shaft.
    draw_part(kRightArm, 1);
    // 3 degrees a frame make one breath in 120 frames. The new places are set after the drawing
    // and so show from the next frame.
    const double s = dsin(3 * siner);
    group_y[kHead] = -75 + 5 * s;
    group_y[kTorso] = 4 * s;
    group_y[kRightArm] = 10 + 3 * s;
    group_y[kLeftArm] = 60 + 3 * s;
    trident_y = -40 + 3 * s;
    // The robe and cape are anchored 190 below him, and 95 times their scale reaches up to the
    // torso. With the torso at 0 the scale is 190 / 95 = 2; with it 4 px lower the scale is 186 /
    // 95, about 1.96, so the hem stays still while the top follows.
    group_scale_y[kRobe] = group_scale_y[kCape] = (190 - group_y[kTorso]) / 95;
    siner += 1;
}
