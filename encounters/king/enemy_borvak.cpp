/*
 * Runs the king through the battle's events, his alarms and his drawing. Battle events set up the
 * fight, answer the menus and create the next turn, while alarms drain karma and carry the scene
 * that breaks the MERCY button. `state` names the pose and ties these together: the drawing code
 * reads it but also advances it, so some changes of pose wait for a Draw. The scene is a chain
 * that begins when on_draw() meets the return pose; each stage sets the alarm for the next, until
 * come_back() opens the closing dialog.
 */
#include "encounters/king/enemy_borvak.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "attacks/bullet_spear.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_button.h"
#include "battle/battle_damage.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn.h"
#include "battle/battle_ui.h"
#include "battle/battle_util.h"
#include "battle/debug.h"
#include "battle/effect_shadow.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/player.h"
#include "encounters/king/borvak_dodgen.h"
#include "encounters/king/break_mercy.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/king_fight.h"
#include "encounters/king/turn_non.h"
#include "encounters/turn_tools.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(enemy_Borvak, 2000);

// The swipes and the battle's cheat keys reach the king and his backdrop through these.
WYRD_INSTALL(king_for_the_layers_below) {
    // The hooks look the instance up at each call, so no pointer to a king from an earlier battle
    // is kept.
    Swipe_Wielder.install([]() -> SwipeWielder* { return turn_tools::first<enemy_Borvak>(); });
    Debug_TurnSpear.install([](double by) {
        engine::rt().with<enemy_Borvak>([&](enemy_Borvak& king) { king.angle_spear += by; });
    });
    Debug_NextBackdrop.install([] {
        engine::rt().with<effect_borvak>([](effect_borvak& backdrop) { backdrop.rtx += 1; });
    });
}

namespace {

namespace gfx = engine::gfx;
using turn_tools::each;
using turn_tools::first;

constexpr double kScale = 2;
constexpr double kDrainEvery = 30, kHeal = 99;
constexpr double kFightHp = 92, kFightLv = 19;
constexpr double kBackdropDepthBehind = 2;
constexpr double kMercyBreakTurn = 12, kMercyBreakSlide = 400;
constexpr double kAfterImageEvery = 3;
constexpr int kBrandishAlarm = 0, kDrainAlarm = 3;
// Slots 4 to 7 are the scene in playing order. Each is named for the moment it marks, not for the
// pose it ends: kReturnAlarm fires when the return is over and starts brandish().
constexpr int kReturnAlarm = 4, kThrowAlarm = 5, kBreakAlarm = 6, kComeBackAlarm = 7;
constexpr double kBrandishFrameTime = 5;
constexpr int kKeyQ = 'Q';

// The order is the drawing order, cape at the back, and also the index into partx and party.
// drift() and the sleeves address parts by number, and draw_normal() expects the head last, so a
// reordering has to reach those places too.
const std::array<double, enemy_Borvak::kParts> kPartSprites{
    spr_borvak_part_cape,   spr_borvak_part_legs,       spr_borvak_part_belt,
    spr_borvak_part_robe,   spr_borvak_part_shoulder_r, spr_borvak_part_shoulder_l,
    spr_borvak_part_mantle, spr_borvak_bface_0};

using attack_math::Point;
using attack_math::polar;

// The run's fader turned white, its alpha tweened.
void flash_white(double from, double to, double frames, double delay = 0) {
    // Without a fader the flash is skipped and the scene still runs, since its timing rests on the
    // king's alarms.
    fader* f = the_fader();
    if (!f) return;
    f->color = gfx::kWhite;
    Anim_Tween(*f, "alpha", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, from, to, frames, delay);
}

// Where the thrown spear's plunge ends: so deep that no part of it is left in sight, its butt
// included, which would otherwise stand at the screen's bottom edge beside ITEM as a thin bar
// once the MERCY button is gone.
double below_screen(const engine::Instance& spear) {
    constexpr double kScreenHeight = 480;
    const engine::Sprite* s = engine::Assets::get().sprite(spear.sprite_index);
    if (!s) return kScreenHeight;
    // Takes the distance from the origin to the farthest corner, which holds at every rotation. A
    // 100 by 20 sprite with a centred origin and scale 2 gives hypot(50, 10) * 2, about 102, so
    // the plunge ends near 582. The caller must have set the scale before asking.
    const double along = std::max(s->origin_x, s->width - s->origin_x);
    const double across = std::max(s->origin_y, s->height - s->origin_y);
    return kScreenHeight + std::hypot(along, across) * std::abs(spear.image_yscale);
}

const char* check_text() {
    return KingFight_IsEnglish()
               ? "{font 0}* Borvak Helvick - &  ATK 255 DEF 180{pause}{clear}* Determined to "
                 "bring&  the world hope."
               : "{font 4}* 柏瓦克·赫维 - &  攻击力 255 防御力 180&  决心于带给世界希望。";
}

// The closing script tag calls Battle_EndTurn, and nothing else in this class ends the scene's
// turn, so both languages must keep it.
const char* mercy_break_line() {
    return KingFight_IsEnglish()
               ? "{skippable 0}{speed 5}{voice 3}{font 6}A platitude&needs no answer.{sleep 20}"
                 "{clear}Now.{sleep 10} Shall we&go on?{script `Battle_EndTurn`}"
               : "{skippable 0}{speed 5}{voice 3}{font 6}陈词滥调，&无需回答。{sleep 20}"
                 "{clear}那么，{sleep 10}我们&继续吧。{script `Battle_EndTurn`}";
}

}  // namespace

// ---------------------------------------------------------------- creation and events

void enemy_Borvak::on_create() {
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, battle_menu_fight_knife::type_number());
    bgm_var = KingFight_IsEquipped(SHOP_ITEM_MUSIC_SELECTOR) ? 1 : 0;
    bgm = bgm_var == 1 ? MUSIC_KING_ALT : MUSIC_KING;
    battle_enemy::on_create();
    // The height is taken once here. Poses are drawn from xs and ys, not from the instance's own x
    // and y.
    ys = y - 20;
    part = kPartSprites;
    // The base enemy has just cleared every switch; the king's fight sets its own.
    global().kr = global().fatelx = 0;
    global().isfurry = KingFight_IsEquipped(SHOP_ITEM_FURSUIT) ? 1 : 0;
    global().iskarma = KingFight_IsEquipped(SHOP_ITEM_INDULGENTIA) ? 1 : 0;
    isheal = KingFight_IsEquipped(SHOP_ITEM_ADRENALINE) ? 1 : 0;
    engine::rt().create_at_depth(effect_borvak::type_number(), 0, 0, depth + kBackdropDepthBehind);
    alarm[kDrainAlarm] = kDrainEvery;
}

void enemy_Borvak::on_user(int event) {
    switch (event) {
        case BATTLE_ENEMY_EVENT_INIT: init_in_slot(); break;
        // The battle goes straight to turn preparation, so the king moves before the player has
        // chosen a command. That is the case `n == 0` in create_turn() lets through.
        case BATTLE_ENEMY_EVENT_BATTLE_START: Battle_SetState(BATTLE_STATE_TURN_PREPARATION); break;
        case BATTLE_ENEMY_EVENT_MENU_CHANGE: answer_fight_display(); break;
        case BATTLE_ENEMY_EVENT_MENU_CHOICE_CHANGE: skip_broken_mercy(); break;
        case BATTLE_ENEMY_EVENT_MENU_END: answer_command(); break;
        case BATTLE_ENEMY_EVENT_TURN_PREPARATION_START: create_turn(); break;
        default: break;
    }
}

void enemy_Borvak::init_in_slot() {
    Battle_SetEnemyName(_enemy_slot,
                        KingFight_IsEnglish() ? "{font 0}Borvak Helvick" : "{font 4}柏瓦克·赫维");
    Battle_SetFleeable(false);
    // One action, at index 0, the index answer_command() tests for before it shows the check text.
    Battle_SetEnemyActionNumber(_enemy_slot, 1);
    Battle_SetEnemyActionName(_enemy_slot, 0,
                              KingFight_IsEnglish() ? "{font 0}Check" : "{font 4}检查");
    // The maximum goes first, so that 92 already lies within the range when the current HP is set.
    Player_SetHpMax(kFightHp);
    Player_SetHp(kFightHp);
    Player_SetLv(kFightLv);
}

// Every confirmed FIGHT on the king is dodged and read out as a MISS; an aim that ran out is
// not even dodged.
void enemy_Borvak::answer_fight_display() {
    if (Battle_GetMenuFightDamage() == BATTLE_DAMAGE_MISS || !KingFight_IsChosen(_enemy_slot))
        return;
    if (Battle_GetMenu() == BATTLE_MENU_FIGHT_ANIM) {
        engine::rt().create_at_depth(borvak_dodgen::type_number(), 0, 0, 0);
        dodge = 1;
    } else if (Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE) {
        // The number shown is set to MISS whatever the aim earned.
        auto* miss = static_cast<battle_damage*>(
            engine::rt().create(battle_damage::type_number(), 244, y - 140));
        miss->damage = BATTLE_DAMAGE_MISS;
    }
}

// Once the MERCY button is broken the cursor steps over its place.
void enemy_Borvak::skip_broken_mercy() {
    if (desm != 1 || Battle_GetMenu() != BATTLE_MENU_BUTTON ||
        Battle_GetMenuChoiceButton() != BATTLE_COMMAND_MERCY)
        return;
    // The cursor lands on MERCY by moving right from ITEM or by wrapping left from FIGHT, so the
    // held key tells which way to carry on. The new choice is not MERCY, so the test above ends
    // the matter if this raises the event again.
    Battle_SetMenuChoiceButton(Input_IsHeld(INPUT_RIGHT) ? BATTLE_COMMAND_FIGHT
                                                         : BATTLE_COMMAND_ITEM);
}

void enemy_Borvak::answer_command() {
    // Cleared first, so that a FIGHT from an earlier round does not count again: create_turn()
    // reads it to decide whether the next numbered turn may play.
    fight = 0;
    const double command = Battle_GetMenuChoiceButton();
    if (command == BATTLE_COMMAND_FIGHT) fight = 1;
    if (command == BATTLE_COMMAND_ACT && KingFight_IsChosen(_enemy_slot) &&
        Battle_GetMenuChoiceAction() == 0)
        Dialog_Add(check_text());
}

// The turn the counter names plays after a FIGHT, and always first; anything else, and a
// number whose turn is not part of the game, gives the empty turn and keeps the counter.
void enemy_Borvak::create_turn() {
    const double n = Battle_GetTurnNumber();
    // Stays negative when the player did not FIGHT, which leads to the empty turn below. The
    // integer cast matters to the name: a double of 5 would give "turn_5.000000" instead of
    // "turn_5".
    int turn = -1;
    if (fight == 1 || n == 0)
        turn = battle_util::object_named("turn_" + std::to_string(static_cast<long long>(n)));
    if (turn >= 0) {
        // The scene of turn 12 starts with the music paused and the bands slid away, whichever
        // way the aim went; turn 12 itself puts both back.
        if (n == kMercyBreakTurn) {
            engine::audio::pause_sound(static_cast<int>(bgm));
            if (effect_borvak* backdrop = first<effect_borvak>()) {
                backdrop->rtx = BACKDROP_MODE_UPPER;
                // Slides from wherever the last turn left the bands, so there is no jump at the
                // start.
                Anim_Tween(*backdrop, "effecty", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT,
                           backdrop->effecty, backdrop->effecty - kMercyBreakSlide, 30);
            }
        }
        engine::rt().create_at_depth(turn, 0, 0, 0);
        Battle_SetTurnNumber(n + 1);
    } else {
        engine::rt().create_at_depth<turn_non>(0, 0, 0);
    }
    // Stored after the counter has moved: while turn 5 plays the flag holds 6, but during an empty
    // turn it holds the number still waiting.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, Battle_GetTurnNumber());
    Flag_Save(FLAG_TYPE_TEMP);
}

void enemy_Borvak::on_alarm(int n) {
    switch (n) {
        // During the brandish `state` is also the sprite's frame number, so adding one shows the
        // next frame. The timer is set again from on_draw().
        case kBrandishAlarm: state += 1; break;
        case kDrainAlarm: drain_karma(); break;
        case kReturnAlarm: brandish(); break;
        case kThrowAlarm: throw_spear(); break;
        case kBreakAlarm: break_mercy_button(); break;
        case kComeBackAlarm: come_back(); break;
        default: break;
    }
}

void enemy_Borvak::drain_karma() {
    if (global().kr > 0) global().kr -= 1;
    // An alarm fires once, so it is set again even when there is no karma; otherwise karma gained
    // later would never drain.
    alarm[kDrainAlarm] = kDrainEvery;
}

void enemy_Borvak::on_key_press(int key) {
    if (key == kKeyQ) heal();
}

void enemy_Borvak::heal() {
    // Needs the item and a charge left. HP is not looked at, so a press at full health still
    // spends a charge.
    if (isheal != 1 || healtime <= 0) return;
    battle_util::play_sound("snd_item_heal");
    Player_Heal(kHeal);
    healtime -= 1;
}

void enemy_Borvak::on_step() {
    // The instance stays at 120 while the scene slides xs, so the slides move the picture and not
    // the object.
    x = 120;
    leave_after_images();
}

// While the scene's shadow is on, every third step leaves two fading copies of the pose.
void enemy_Borvak::leave_after_images() {
    // `t` goes on counting while the shadow is off, so the first copies can come up to two steps
    // after it is turned on.
    if (std::fmod(t, kAfterImageEvery) == 0 && shadow == 1) {
        t = 0;
        auto make = [&](int sprite, double frame, double at_x, double at_y, double rotation) {
            auto* s = engine::rt().create_at_depth<effect_shadow>(at_x, at_y, depth);
            s->sprite_index = sprite;
            s->image_index = frame;
            s->image_speed = 0;
            s->image_xscale = s->image_yscale = kScale;
            s->image_angle = rotation;
        };
        // Sprites, frames and offsets repeat those draw_pose() uses for these two poses. Change
        // them together, or the copies will stand beside the king instead of on him.
        if (state == KING_POSE_READY) {
            make(spr_borvak_prebrandish_0, 0, xs, ys - 150, 0);
            make(spr_borvak_bface_0, head, xs, ys - 150, 0);
        } else if (state == KING_POSE_THROW) {
            make(spr_borvak_flashsilhouette, 1, xs, ys - 70, 0);
            if (const bullet_spear* thrown = first<bullet_spear>())
                make(spr_borvakspear_0, 1, thrown->x, thrown->y, thrown->image_angle);
        }
    }
    t += 1;
}

// ---------------------------------------------------------------- drawing

void enemy_Borvak::on_draw() {
    // Drawn before the jitter shader is set, so the labels stay still.
    draw_labels();
    // begin_return() leaves this pose at once, so the scene starts once each time the pose is set,
    // and this same Draw already shows the ready pose.
    if (state == KING_POSE_RETURN) begin_return();
    const bool jitter = shd_enable == 1;
    if (jitter) {
        _shdtime += 1;
        gfx::shader_set(shd_scanline_jitter);
        const float time = static_cast<float>(_shdtime);
        gfx::shader_set_uniform_f(gfx::shader_get_uniform(shd_scanline_jitter, "time"),
                                  std::span<const float>(&time, 1));
    }
    draw_pose(xs, alpha1, false);
    if (miryes == 1 && state != KING_POSE_THROW) draw_pose(xsm, alpha2, true);
    // After the pose, so the Draw that starts the brandish already times its first frame:
    // frames 0 to 12 in 60 frames, 5 each.
    run_brandish_timer();
    if (state == KING_POSE_NORMAL) {
        if (single == 0) draw_spear_in_arms(xs, angle_spear, alpha1);
        // The mirrored king holds his spear at a fixed -30 degrees; changes to angle_spear turn
        // the king's own spear alone.
        if (miryes == 1) draw_spear_in_arms(xsm, -30, alpha2);
    }
    // The shader would otherwise stay on for whatever is drawn next.
    if (jitter) gfx::shader_reset();
}

void enemy_Borvak::draw_labels() const {
    const bool furry = global().isfurry == 1, karma = global().iskarma == 1;
    if (!furry && !karma && isheal != 1) return;
    gfx::set_font(font_mars_needs_cunnilingus);
    gfx::set_color(gfx::kWhite);
    gfx::set_alpha(1);
    if (furry) gfx::draw_text(520, 30, "furry");
    if (karma) gfx::draw_text(520, 60, "karma");
    if (isheal == 1) gfx::draw_text(520, 90, "heal:" + engine::format_number(healtime));
}

void enemy_Borvak::run_brandish_timer() {
    // A negative alarm is one that is not running. Setting it on every Draw would hold it at 5 and
    // freeze the brandish on its first frame. The last frame gets no timer, so that pose holds
    // until the throw.
    if (state >= KING_POSE_BRANDISH && state < KING_POSE_BRANDISH_LAST && alarm[kBrandishAlarm] < 0)
        alarm[kBrandishAlarm] = kBrandishFrameTime;
}

void enemy_Borvak::draw_pose(double anchor, double alpha, bool mirror) {
    auto sprite = [&](int s, double frame, double dy, double xscale, double a) {
        gfx::draw_sprite_ext(s, frame, anchor, ys + dy, xscale, kScale, 0, gfx::kWhite, a);
    };
    if (state == KING_POSE_READY) {
        sprite(spr_borvak_prebrandish_0, 0, -150, kScale, alpha);
        sprite(spr_borvak_bface_0, head, -150, kScale, alpha);
    } else if (state == KING_POSE_NORMAL) {
        draw_normal(anchor, alpha, mirror);
    } else if (state == KING_POSE_BRANDISH_START && !mirror) {
        // A pass-through pose: it plays the sound once and moves on without drawing. The king's
        // pass comes before the mirror's, so the mirror already meets the new state in the same
        // Draw.
        battle_util::play_sound("Spear");
        state = KING_POSE_BRANDISH;
    } else if (state >= KING_POSE_BRANDISH && state <= KING_POSE_BRANDISH_LAST) {
        // The opacity is fixed at 1 here, so alpha1 and alpha2 do not fade this pose.
        sprite(spr_borvak_brandish, state, mirror ? -160 : -150, kScale, 1);
    } else if (state == KING_POSE_FLASH) {
        sprite(spr_borvak_flashsilhouette, 0, -70, kScale, alpha);
    } else if (state == KING_POSE_SWIPE || state == KING_POSE_SWIPE_MIRRORED) {
        sprite(spr_borvak_swipe_nospear, swipe, -90, state == KING_POSE_SWIPE ? kScale : -kScale,
               alpha);
    } else if (state == KING_POSE_THROW) {
        sprite(spr_borvak_flashsilhouette, 1, -70, kScale, alpha);
    }
}

// The puppet: seven parts and the head, which bob while `moving`. The mirror's pass animates
// the body once more, so the mirrored king moves faster.
void enemy_Borvak::draw_normal(double anchor, double alpha, bool mirror) {
    for (size_t i = 0; i + 1 < kParts; ++i)
        gfx::draw_sprite_ext(static_cast<int>(part[i]), fakeanim, anchor + partx[i] - 130,
                             ys + party[i] - 220, kScale, kScale, 0, gfx::kWhite, alpha);
    gfx::draw_sprite_ext(static_cast<int>(part[kParts - 1]), head, anchor + partx[kParts - 1] - 84,
                         ys + party[kParts - 1] - 170, kScale, kScale, 0, gfx::kWhite, alpha);
    // These advance per pass, not per step: with the mirror shown, one Draw adds 2 to siner and
    // 0.18 to fakeanim instead of 1 and 0.08. In the other poses both stand still.
    siner += 1;
    fakeanim += mirror ? 0.1 : 0.08;
    if (moving == 1) drift();
}

void enemy_Borvak::drift() {
    // The sines are added up as speeds, not set as positions. A full wave takes about 94 passes
    // and sums to nearly zero; the head swings about 0.3 * 15 * 2 = 9 pixels. siner runs on while
    // `moving` is off, so a pause in mid-swing shifts the point the parts swing around.
    const double s = siner / 15;
    party[7] += 0.3 * std::sin(s);
    party[6] += 0.2 * std::sin(s);
    party[5] += 0.1 * std::cos(s);
    party[4] += 0.1 * std::cos(s);
    party[3] += 0.1 * std::sin(s);
    party[0] += 0.05 * std::sin(s);
}

// Two sleeves stretched from the shoulders to the fists on the shaft, then the spear itself.
void enemy_Borvak::draw_spear_in_arms(double anchor, double spear_angle, double alpha) const {
    const Point spear{anchor + party[4] - 50, ys + party[4] - 150};
    // The fists sit 140 behind and 50 ahead of the spear's origin along its shaft, so they stay on
    // it at every angle.
    const Point back = polar(140, spear_angle), front = polar(50, spear_angle);
    const Point left{spear.x - back.x, spear.y - back.y},
        right{spear.x + front.x, spear.y + front.y};
    // The first two corners are fixed to the shoulder and the last two straddle the fist, 20 to
    // each side. Corners run around the sprite, so the fist's right one comes before its left;
    // swapped, the sleeve would cross over itself.
    gfx::draw_sprite_pos(spr_borvak_arm, 0, anchor - 150 + partx[5], ys - 160 + party[5],
                         anchor - 110 + partx[5], ys - 150 + party[5], left.x + 20, left.y,
                         left.x - 20, left.y, alpha);
    gfx::draw_sprite_pos(spr_borvak_arm, 0, anchor - 120 + partx[4], ys - 170 + party[4],
                         anchor - 80 + partx[4], ys - 170 + party[4], right.x + 20, right.y,
                         right.x - 20, right.y, alpha);
    gfx::draw_sprite_ext(spr_borvakspear_0, 0, spear.x, spear.y, kScale, kScale, spear_angle,
                         gfx::make_color(255, 0, 0), alpha);
    // The hands come after the spear so that they close over the shaft.
    gfx::draw_sprite_ext(spr_spearhandl, 0, left.x, left.y, kScale, kScale, spear_angle,
                         gfx::kWhite, alpha);
    gfx::draw_sprite_ext(spr_spearhandr, 0, right.x, right.y, kScale, kScale, spear_angle,
                         gfx::kWhite, alpha);
}

// The easy-mode label, shown only while the easy-mode switch is on.
void enemy_Borvak::on_draw_gui() {
    if (global().noob != 1) return;
    gfx::set_halign(gfx::HAlign::Center);
    gfx::set_valign(gfx::VAlign::Middle);
    auto label = [&](int font, const char* text, double scale) {
        gfx::set_font(font);
        gfx::draw_text_ext_transformed_color(500, 40, text, -1, -1, scale, scale, angle,
                                             gfx::kWhite, gfx::kWhite, gfx::kWhite, gfx::kWhite, 1);
    };
    if (KingFight_IsEnglish()) {
        label(font_mars_needs_cunnilingus, "Easy mode", 1);
    } else {
        label(Font_chinese0, "简单模式", 2);
        label(Font_chinese0, "Easy mode", 1);
    }
    // Set after the label is drawn, so it shows from the next frame on, swinging 15 degrees either
    // way. siner moves only in the normal pose, so the label holds its tilt during the others.
    if (moving == 1) angle = 15 * std::sin(siner / 15);
    // Alignment is shared drawing state; left centred, it would shift text drawn later by code
    // that expects the top left.
    gfx::set_halign(gfx::HAlign::Left);
    gfx::set_valign(gfx::VAlign::Top);
}

// ---------------------------------------------------------------- the MERCY-break scene

// The king steps back in from the left, where the music cue left him, and the skeleton
// steps out of his way.
void enemy_Borvak::begin_return() {
    state = KING_POSE_READY;
    shadow = 1;
    // The king's slide takes 30 frames and the skeleton's, delayed by 30, ends at 90, so the
    // brandish begins once both have come to rest.
    alarm[kReturnAlarm] = 90;
    battle_util::play_sound("snd_waa");
    Anim_Tween(*this, "xs", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, xs, xs + 300, 30);
    each<enemy_Rell>([](enemy_Rell& r) {
        Anim_Tween(r, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, r.xss, r.xss + 500, 60, 30);
    });
}

void enemy_Borvak::brandish() {
    state = KING_POSE_BRANDISH_START;
    Camera_Shake(3, 3, 3, 3, 2);
    // White is reached at frame 5, holds until 10 and is gone by 15.
    flash_white(0, 1, 5);
    flash_white(1, 0, 5, 10);
    shadow = 0;
    // The brandish takes about 60 frames, so its last frame holds for roughly 20 before the throw.
    alarm[kThrowAlarm] = 80;
}

void enemy_Borvak::throw_spear() {
    battle_util::play_sound("snd_waa");
    shadow = 1;
    state = KING_POSE_THROW;
    if (effect_borvak* backdrop = first<effect_borvak>()) backdrop->rtx = BACKDROP_MODE_INVERT;
    // Kept so that the king and the spear get the same start, distance and curve and travel side
    // by side.
    const double x1 = xs;
    Anim_Tween(*this, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x1, x1 + 380, 50);
    auto* spear = engine::rt().create_at_depth<bullet_spear>(x1, ys - 80, depth - 1);
    spear->image_xscale = spear->image_yscale = kScale;
    spear->image_index = 1;
    spear->show = 1;
    spear->_type = 3;  // harmless: it only flies
    Anim_Tween(*spear, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x1, x1 + 380, 50);
    // The two moves in y join up: the rise runs from frame 40 to 100 and ends at ys - 200, where
    // the plunge takes over until frame 120.
    Anim_Tween(*spear, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, ys - 80, ys - 200, 60, 40);
    Anim_Tween(*spear, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, ys - 200, below_screen(*spear), 20,
               100);
    Anim_Tween(*spear, "image_angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, -90, 50);
    // Six frames into the plunge: 30% of its time, and with the sine ease about 45% of its way
    // down.
    alarm[kBreakAlarm] = 106;
}

void enemy_Borvak::break_mercy_button() {
    battle_util::play_sound("snd_break_1");
    shadow = 0;
    each<battle_button_mercy>([](battle_button_mercy& button) {
        // Hidden but not yet destroyed; come_back() removes it. The halves are drawn at their own
        // full opacity, so this does not hide them.
        button.image_alpha = 0;
        break_mercy::shatter(button);
    });
    Camera_Shake(5, 5, 5, 3, 3);
    battle_util::play_sound("snd_throwbig");
    flash_white(0, 1, 60);
    // The screen is fully white from frame 60, so by 100 come_back() can move everyone back into
    // place unseen.
    alarm[kComeBackAlarm] = 100;
}

// Out of the white flash the fight's look comes back bit by bit, without the MERCY button.
// Everything that fades in after a delay starts from nothing, so it does not show at once and
// blink away when its delay ends.
void enemy_Borvak::come_back() {
    if (effect_borvak* backdrop = first<effect_borvak>()) backdrop->rtx = BACKDROP_MODE_UPPER;
    state = KING_POSE_NORMAL;
    // A fixed place, not a step back, because the return and the throw have moved him by 300 and
    // 380.
    xs = 260;
    each<enemy_Rell>([](enemy_Rell& r) { r.xss = 440; });
    auto fade_in = [](engine::Instance& inst, const char* field, double delay) {
        inst.set_field(field, 0.0);
        Anim_Tween(inst, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 60, delay);
    };
    // The delays bring things back in turn: buttons at 0, interface at 30, board frame at 60 and
    // soul at 90, the last of them fully visible at 150.
    each<battle_button>([&](battle_button& b) { fade_in(b, "image_alpha", 0); });
    each<battle_ui>([&](battle_ui& ui) { fade_in(ui, "image_alpha", 30); });
    if (battle_board* board = Battle_GetBoard()) fade_in(*board, "alpha_frame", 60);
    flash_white(1, 0, 60);
    each<battle_soul>([&](battle_soul& s) { fade_in(s, "image_alpha", 90); });
    each<battle_button_mercy>([](battle_button_mercy& b) { engine::rt().destroy(&b); });
    // From now on skip_broken_mercy() keeps the cursor off the empty place.
    desm = 1;
    auto* bubble = static_cast<battle_dialog_enemy*>(
        engine::rt().create_at_depth(battle_dialog_enemy::type_number(), 320, 80, 0));
    bubble->bubble_template = BUBBLE_TEMPLATE_RIGHT;
    bubble->text = mercy_break_line();
}
