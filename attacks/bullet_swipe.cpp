#include "attacks/bullet_swipe.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/beam_type.h"
#include "battle/battle_defs.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_swipe, 1582);

namespace {
constexpr int kFramesPerSlash = 7;
constexpr double kPoseSwipe = 14, kPoseSwipeMirrored = 15, kPoseNormal = -2;
constexpr double kSuperkillDamage = 50;

double king_mirror() {
    const SwipeWielder* king = Swipe_Wielder();
    return king ? king->swipe_mirror() : 0;
}
double king_pose() {
    const SwipeWielder* king = Swipe_Wielder();
    return king ? king->swipe_pose() : 0;
}
void set_king_pose(double pose) {
    if (SwipeWielder* king = Swipe_Wielder()) king->set_swipe_pose(pose);
}
void set_king_frame(double frame) {
    if (SwipeWielder* king = Swipe_Wielder()) king->set_swipe_frame(frame);
}
}  // namespace

void bullet_swipe::on_create() {
    battle_bullet::on_create();
    sprite_index = spr_borvak_swipe;
    image_speed = 0;
    // With his mirror image shown the king always swings from the same side.
    ran = king_mirror() == 1 ? 0 : static_cast<double>(engine::rng().irandom(1));
    image_yscale = 2;
    image_xscale = -2 + 4 * ran;
    set_king_pose(kPoseSwipeMirrored - ran);
}

// An empty run reads as one red slash, so a careless creator still gets a swipe that ends.
double bullet_swipe::code() const {
    if (attack.empty()) return BEAM_TYPE_NORMAL;
    return attack[std::min(static_cast<size_t>(_index), attack.size() - 1)];
}

bool bullet_swipe::on_last() const {
    return _index + 1 >= static_cast<double>(attack.size());
}

// A swipe with no frames per frame would never reach the end of a slash, nor end at all.
double bullet_swipe::frames_per_frame() const {
    return std::max(1.0, std::floor(sped));
}

void bullet_swipe::end_of_slash(double slash_frames) {
    image_xscale = -image_xscale;
    set_king_frame(0);
    if (x >= 320 || king_mirror() == 0)
        set_king_pose(kPoseSwipe + kPoseSwipeMirrored - king_pose());
    if (wait > 0) superwait = wait;
    if (on_last()) alarm[0] = static_cast<int>(slash_frames);
}

void bullet_swipe::slash() {
    const double per_frame = frames_per_frame(), slash_frames = kFramesPerSlash * per_frame;
    touch_soul(kBeamColours, code());
    if (std::fmod(_clock, per_frame) == 0) {
        image_index += 1;
        set_king_frame(image_index);
    }
    if (_clock != 0 && std::fmod(_clock, slash_frames) == 0) end_of_slash(slash_frames);
    if (std::fmod(_clock, slash_frames) == 3) engine::audio::play_sound(Spear, 1, false);
    _clock += 1;
    if (std::fmod(_clock, slash_frames) == 0 && !on_last()) _index += 1;
}

void bullet_swipe::on_step() {
    if (superwait < 0) slash();
    superwait -= 1;
    image_blend = Beam_GetTint(code(), image_blend);
}

void bullet_swipe::on_alarm(int n) {
    if (n != 0) return;
    set_king_pose(kPoseNormal);
    engine::rt().destroy(this);
}

void bullet_swipe::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION) {
        attack::heavy_hit();
        if (superkill == 1) Player_Hurt(kSuperkillDamage);
    } else {
        battle_bullet::on_user(event);  // the turn's end removes it and leaves the pose
    }
}

void bullet_swipe::on_draw() {
    draw_self();
}
