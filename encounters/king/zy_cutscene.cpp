#include "encounters/king/zy_cutscene.h"

#include "assets/asset_ids.h"
#include "battle/battle_soul.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(zy_cutscene, 2211);

namespace {

void pause_music(bool paused) {
    auto* king = static_cast<enemy_Borvak*>(engine::rt().first(enemy_Borvak::type_number()));
    if (!king) return;
    const int music = static_cast<int>(king->bgm);
    paused ? engine::audio::pause_sound(music) : engine::audio::resume_sound(music);
}

void black(bool on) {
    if (fader* f = the_fader()) f->alpha = on ? 1 : 0;
}

}  // namespace

void Cut_HoldSoul(bool held) {
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->stinv = held ? 1 : 0;
        soul->moveable = held ? 0 : 1;
    }
}

void BlackCut_Begin() {
    Cut_HoldSoul(true);
    pause_music(true);
    engine::audio::play_sound(snd_noise, 10, false);
    black(true);
}

void BlackCut_End() {
    black(false);
    engine::audio::play_sound(snd_noise, 10, false);
    pause_music(false);
    Cut_HoldSoul(false);
}

void zy_cutscene::on_create() {
    BlackCut_Begin();
    alarm[0] = ZY_CUTSCENE_FRAMES;
}

// The maker sets the length in the frame of creation, after the alarm was armed with the usual
// ten; the first step starts the count again with the length asked for, less the frame gone.
void zy_cutscene::on_step() {
    if (timed_) return;
    timed_ = true;
    const double left = length - 1;
    if (left > 0)
        alarm[0] = left;
    else
        finish();
}

void zy_cutscene::on_alarm(int n) {
    if (n == 0) finish();
}

void zy_cutscene::finish() {
    over_ = true;
    BlackCut_End();
    engine::rt().destroy(this);
}

void zy_cutscene::on_cleanup() {
    if (!over_) {
        over_ = true;
        BlackCut_End();
    }
}
