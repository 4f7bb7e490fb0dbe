#include "attacks/btbg_warnings.h"

#include <cmath>

#include "attacks/attack_util.h"
#include "attacks/beam_type.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(btbg_flasheye, 1520);
WYRD_REGISTER_OBJECT(btbg_waring, 1521);

namespace {
constexpr double kHop = 30;
// Just in front of the box (-600), so the box's black never hides the colours it shows.
constexpr double kDepth = -601;
}  // namespace

void btbg_flasheye::on_create() {
    default_depth(kDepth);
    sprite_index = engine::sprite_number("spr_btbg_flasheye");
    image_speed = 0;
    image_xscale = image_yscale = 2;
}

// Once every entry has shown, the preview only waits for its removal: a `time` under 5
// would otherwise read past the last entry.
void btbg_flasheye::on_step() {
    size_t index = static_cast<size_t>(_index);
    if (std::fmod(_clock, time) == 0 && index < attack.size()) {
        image_blend = Beam_GetTint(attack[index], image_blend);
        attack::play_once(engine::sound_number("snd_ding"));
        _index += 1;
        if (std::fmod(_clock, 2 * time) == time)
            x += kHop;
        else if (_clock != 0)
            x -= kHop;
        if (static_cast<size_t>(_index) >= attack.size()) alarm[0] = 4;
    }
    image_index += 1;
    _clock += 1;
}

void btbg_flasheye::on_alarm(int n) {
    if (n == 0) engine::rt().destroy(this);
}

void btbg_waring::on_create() {
    alarm[1] = 5;
}

void btbg_waring::on_alarm(int n) {
    if (n == 0) {
        engine::rt().destroy(this);
    } else if (n == 1) {
        engine::audio::play_sound(engine::sound_number("snd_warn_borvak"), 10, false);
        alarm[1] = 5;
    }
}
