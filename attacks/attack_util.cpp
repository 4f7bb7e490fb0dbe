#include "attacks/attack_util.h"

#include <cmath>
#include <numbers>

#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

namespace attack {

namespace {
constexpr double kRadians = std::numbers::pi / 180;
}

double along_x(double len, double dir) {
    return len * std::cos(dir * kRadians);
}

double along_y(double len, double dir) {
    return -len * std::sin(dir * kRadians);
}

double direction_to(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) / kRadians;
    return d < 0 ? d + 360 : d;
}

bool outside_room(const engine::Instance& inst) {
    engine::Box b = inst.bbox();
    const engine::Runtime& r = engine::rt();
    return b.right < 0 || b.left > r.room_width() || b.bottom < 0 || b.top > r.room_height();
}

void play_once(int sound, double pitch) {
    engine::audio::stop_sound(sound);
    int voice = engine::audio::play_sound(sound, 1, false);
    if (voice >= 0 && pitch != 1) engine::audio::set_pitch(voice, pitch);
}

void heavy_hit() {
    if (battle_soul* soul = Battle_GetSoulInstance()) engine::rt().user_event(*soul, BATTLE_SOUL_EVENT_HEAVY_HIT);
}

void tween(const engine::Instance& inst, const std::string& field, int curve, int ease, double start,
           double end, double frames) {
    Anim_Create(static_cast<double>(inst.id()), field, curve, ease, start, end - start, frames);
}

}  // namespace attack
