/*
 * Plays the way into a battle as a chain of stages driven by one alarm. Each stage does its work
 * and arms the next, and the drawing code only reads the flags and positions the stages set. The
 * player is locked on creation and released on cleanup. The last stage hands over to
 * Encounter_Start without animation and destroys the object.
 */
#include "battle/encounter_anim.h"

#include "battle/battle_defs.h"
#include "battle/battle_util.h"
#include "battle/encounter.h"
#include "core/anim.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "core/overworld_player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(encounter_anim, 1203);
WYRD_REGISTER_OBJECT(exclamation, 1204);

namespace gfx = engine::gfx;

namespace {

constexpr int kFlashes = 3;
constexpr double kOverworldScale = 2;  // the overworld shows its rooms at scale 2
constexpr double kHeartBelowTop =
    17;  // where the heart starts, below the top of the player's sprite

// A moveable of 0 takes the lock and 1 gives it back, both under the same Encounter lock. Without
// a player it does nothing.
void lock_player(double moveable) {
    if (engine::Instance* player = OverworldPlayer_First())
        OverworldPlayer_SetLock(*player, PlayerLock::Encounter, moveable);
}

double camera_x() {
    return the_camera() ? the_camera()->x : 0;
}
double camera_y() {
    return the_camera() ? the_camera()->y : 0;
}

}  // namespace

void encounter_anim::on_create() {
    depth = DEPTH_BATTLE_UI;
    lock_player(0);
    // The one frame before the first stage lets Encounter_Start fill in _encounter and the other
    // fields, which still hold their defaults here.
    arm(Stage::Mark, 1);
}

// Stage and alarm are set together because all stages share alarm 0. A stage that returns without
// arming or destroying would leave the player locked and the chain stopped.
void encounter_anim::arm(Stage next, double frames) {
    stage_ = next;
    alarm[0] = frames;
}

// A factor on frame counts: the glide of 15 lasts 30 frames normally and 15 when quick.
double encounter_anim::slowness() const {
    return _quick == 1 ? 1 : 2;
}

void encounter_anim::on_alarm(int n) {
    if (n != 0) return;
    switch (stage_) {
        case Stage::Mark: show_mark(); break;
        case Stage::BlackScreen: black_screen(); break;
        case Stage::Flash: flash_or_glide(); break;
        case Stage::EnterBattle: enter_battle(); break;
    }
}

void encounter_anim::show_mark() {
    engine::Instance* player = OverworldPlayer_First();
    // The player or the record may be missing by now. Destroying the object ends the chain, and
    // on_cleanup does the unlocking.
    if (!Encounter_IsExists(_encounter) || !player) {
        engine::rt().destroy(this);
        return;
    }
    if (_exclam != 1) {
        arm(Stage::BlackScreen, 1);
        return;
    }
    // The mark and the alarm share this one value, so the black screen is timed to the end of the
    // mark.
    double lifetime = 30 + static_cast<double>(engine::rng().irandom(10));
    auto* mark = engine::rt().create<exclamation>(player->x, player->y - player->sprite_height());
    mark->time = lifetime;
    battle_util::play_sound("snd_exclamation");
    arm(Stage::BlackScreen, lifetime);
}

void encounter_anim::black_screen() {
    _draw_black = 1;
    _draw_player = 1;
    if (engine::Instance* player = OverworldPlayer_First()) {
        // Room positions become screen positions by taking off the camera and doubling: a player
        // at x 200 with the camera at 100 gives 200. The heart is drawn in the same space.
        _draw_soul_x = (player->x - camera_x()) * kOverworldScale;
        _draw_soul_y =
            (player->y - player->sprite_height() + kHeartBelowTop - camera_y()) * kOverworldScale;
    }
    if (Encounter_IsPauseBGM(_encounter)) BGM_Pause(BGM_SLOT_ROOM);
    arm(Stage::Flash, 1);
}

// Shown, hidden, shown, hidden, shown: a noise with each showing; after the third the heart glides.
void encounter_anim::flash_or_glide() {
    if (_flash < kFlashes) {
        // Only a showing counts, so _draw_soul runs 1, 0, 1, 0, 1 while _flash goes 1, 1, 2, 2, 3.
        // The sixth call then finds 3 and starts the glide.
        _draw_soul = _draw_soul == 1 ? 0 : 1;
        if (_draw_soul == 1) {
            _flash += 1;
            battle_util::play_sound("snd_noise");
        }
        arm(Stage::Flash, 2 * slowness());
        return;
    }
    _draw_player = 0;
    _draw_soul = 1;
    // The animation takes a start and a change, not a target: from 300 to 48 the change is -252.
    // The field is given by name as a string, so renaming it means changing the string too.
    Anim_Create(*this, "_draw_soul_x", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, _draw_soul_x,
                _soul_x - _draw_soul_x, 15 * slowness());
    Anim_Create(*this, "_draw_soul_y", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, _draw_soul_y,
                _soul_y - _draw_soul_y, 15 * slowness());
    battle_util::play_sound("snd_encounter_soul_move");
    // The wait outlasts the glide, 40 frames against 30 at normal speed, so the heart rests on its
    // target before the battle starts.
    arm(Stage::EnterBattle, 20 * slowness());
}

void encounter_anim::enter_battle() {
    // The fade starts from the current alpha, so the fader must be fully opaque first for the
    // battle room to emerge from black.
    if (fader* f = the_fader()) f->alpha = 1;
    Fader_Fade(FADER_ALPHA_CURRENT, 0, 20);
    // The false matters: with the animation on, this call could create another transition instead
    // of changing the room.
    Encounter_Start(_encounter, false);
    engine::rt().destroy(this);
}

void encounter_anim::on_cleanup() {
    lock_player(1);
}

void encounter_anim::on_draw_gui() {
    // The order is the layering: black over the whole screen, then the player, then the heart on
    // top.
    if (_draw_black == 1) {
        gfx::set_color(gfx::kBlack);
        gfx::set_alpha(1);
        gfx::draw_rectangle(0, 0, 640, 480, false);
        gfx::set_color(gfx::kWhite);
    }
    engine::Instance* player = OverworldPlayer_First();
    if (_draw_player == 1 && player)
        gfx::draw_sprite_ext(
            player->sprite_index, player->image_index, (player->x - camera_x()) * kOverworldScale,
            (player->y - camera_y()) * kOverworldScale, player->image_xscale * kOverworldScale,
            player->image_yscale * kOverworldScale, player->image_angle, player->image_blend,
            player->image_alpha);
    if (_draw_soul == 1)
        gfx::draw_sprite_ext(engine::sprite_number("spr_battle_soul_red"), 0, _draw_soul_x,
                             _draw_soul_y, 1, 1, 0, gfx::kWhite, 1);
}

void exclamation::on_create() {
    depth = DEPTH_EXCLAMATION;
    sprite_index = engine::sprite_number("spr_exclamation");
    image_speed = 0;
    image_index = 0;
}

void exclamation::on_step() {
    _time += 1;
    // With a time of 30 the mark is destroyed in its thirtieth step.
    if (_time >= time) engine::rt().destroy(this);
}
