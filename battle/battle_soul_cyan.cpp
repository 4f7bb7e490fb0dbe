#include "battle/battle_soul_cyan.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_bullet.h"
#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_soul_cyan, 19);

namespace {

namespace gfx = engine::gfx;

constexpr double kScreenW = 640, kScreenH = 480;
constexpr double kWarpPeak = 3, kWarpRise = 120, kWarpFall = 50;
constexpr double kCircleFrames = 170;
constexpr double kGrayFade = 120;
constexpr double kMoveTimePerSubStep = 0.1;

void set_enemies_running(bool on) {
    engine::rt().with<battle_enemy>([&](battle_enemy& e) { e.set_time_running(on); });
}

void set_turns_running(double on) {
    engine::rt().for_each(battle_turn::type_number(),
                          [&](engine::Instance& t) { t.set_field("start", on); });
}

int practice_music() {
    return engine::sound_number("plv_fight");
}

void set_uniform(int shader, const char* name, std::initializer_list<float> values) {
    gfx::shader_set_uniform_f(gfx::shader_get_uniform(shader, name),
                              std::span<const float>(values.begin(), values.size()));
}

}  // namespace

void battle_soul_cyan::on_create() {
    become("spr_battle_soul_cyan");
    cd = 1;
    timestop_start = timestop_timer = 0;
    offset = _indensity = _offset = gray = 0;
    center = _center = {0.5, 0.5};
    sur_id = -1;
    player_movetime = tl1 = 0;
}

void battle_soul_cyan::on_step() {
    step_and_clear_moved();
    if (timestop_start == 1 && Battle_GetState() != BATTLE_STATE_TURN) restart_time(true);
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1)
        player_movetime -= kMoveTimePerSubStep * walk();
    if (Input_IsPressed(INPUT_CONFIRM) && cd <= 0 && Battle_GetState() == BATTLE_STATE_TURN)
        stop_time();
    if (cd > 0) cd -= 1;
    if (timestop_start == 1) run_stopped_frame();
}

void battle_soul_cyan::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
}

void battle_soul_cyan::stop_time() {
    paused_sounds_.clear();
    for (int sound : engine::audio::playing_sounds())
        if (!engine::audio::is_paused(sound) &&
            std::find(paused_sounds_.begin(), paused_sounds_.end(), sound) == paused_sounds_.end())
            paused_sounds_.push_back(sound);
    engine::audio::pause_all();
    battle_util::play_sound("snd_timestop_start");
    cd = TIMESTOP_COOLDOWN;
    timestop_start = 1;
    timestop_timer = 0;
    for (const char* field : {"offset", "_indensity"}) {
        Anim_Create(*this, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, kWarpPeak, kWarpRise);
        Anim_Create(*this, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, kWarpPeak, -kWarpPeak, kWarpFall,
                    kWarpRise);
    }
    set_enemies_running(false);
    tell_bullets(BATTLE_BULLET_EVENT_TIMESTOP_FREEZE);
    set_turns_running(0);
}

// Every bullet hears that time stops and starts again; those that stand still answer it.
// Bullets made during the stop heard nothing and move on as their family does.
void battle_soul_cyan::tell_bullets(int event) {
    engine::rt().user_event_all(battle_bullet::type_number(), event);
}

void battle_soul_cyan::run_stopped_frame() {
    const double t = timestop_timer;
    center = {x / kScreenW, y / kScreenH};
    if (t < kCircleFrames) _offset += 1;
    if (t == 120) gray = 1;
    if (t == kCircleFrames + 1) {
        _offset = 0;
        battle_util::play_sound("snd_timestop_process");
    }
    if (t == 710) {
        battle_util::play_sound("snd_timestop_end");
        Anim_Create(*this, "gray", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 1, -1, kGrayFade);
    }
    if (t == TIMESTOP_LENGTH) {
        restart_time(false);
        return;
    }
    timestop_timer = t + 1;
}

// At its natural end the stop brings back only the practice music; the other sounds it paused
// stay paused. A turn that ends during the stop takes the stop with it, and then every sound it
// paused plays on, or the practice music would stay silent for the rest of the fight.
void battle_soul_cyan::restart_time(bool early) {
    set_enemies_running(true);
    if (early) {
        for (int sound : paused_sounds_) engine::audio::resume_sound(sound);
        Anim_Destroy(static_cast<double>(id()));
        offset = _indensity = _offset = gray = 0;
    } else if (int music = practice_music(); music >= 0) {
        engine::audio::resume_sound(music);
    }
    paused_sounds_.clear();
    tell_bullets(BATTLE_BULLET_EVENT_TIMESTOP_RESUME);
    timestop_start = 0;
    set_turns_running(1);
}

// The warp draws the game surface through its shader into the work surface, and the inversion
// draws that over the screen: two full-screen passes, and none while both are at rest, when they
// would leave the picture as it is. Nothing reads the game surface after this frame's drawing,
// so the warped picture goes straight on to the inversion instead of back to the game surface.
void battle_soul_cyan::on_draw_gui() {
    if (offset == 0 && _indensity == 0 && gray == 0) return;
    const float cx = static_cast<float>(center[0]), cy = static_cast<float>(center[1]);
    int picture = gfx::application_surface();
    if (offset != 0 && work_surface() >= 0 && gfx::surface_set_target(work_surface())) {
        const int warp = engine::shader_number("shd_radial_deform");
        gfx::shader_set(warp);
        set_uniform(warp, "offset", {static_cast<float>(offset)});
        set_uniform(warp, "v_Center", {cx, cy});
        gfx::draw_surface_ext(picture, 0, 0, 1, 1, 0, gfx::kWhite, 1);
        gfx::shader_reset();
        gfx::surface_reset_target();
        picture = work_surface();
    }
    const int invert = engine::shader_number("shd_inv_round");
    gfx::shader_set(invert);
    set_uniform(invert, "indensity", {static_cast<float>(_indensity)});
    set_uniform(invert, "offset", {static_cast<float>(_offset)});
    set_uniform(invert, "_gray_off", {static_cast<float>(gray)});
    set_uniform(invert, "v_Center", {cx, cy});
    gfx::draw_surface_ext(picture, 0, 0, 1, 1, 0, gfx::kWhite, 1);
    gfx::shader_reset();
}

int battle_soul_cyan::work_surface() {
    if (!gfx::surface_exists(static_cast<int>(sur_id)))
        sur_id = gfx::surface_create(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    return static_cast<int>(sur_id);
}

void battle_soul_cyan::on_cleanup() {
    if (timestop_start == 1) restart_time(true);
    if (gfx::surface_exists(static_cast<int>(sur_id))) gfx::surface_free(static_cast<int>(sur_id));
    sur_id = -1;
}
