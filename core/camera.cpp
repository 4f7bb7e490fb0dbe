/*
 * Runs the screen-wide objects: camera, fader, border and shaker. The free functions find the
 * first instance of the object they need and set its fields, and the instance's own events then
 * act on them in later frames. Fades of the fader and the border are tweens from core/anim, which
 * write the alpha fields by name. Camera and shaker share Shake_Kick, which keeps its whole state
 * in the caller's variables, so each shaken value needs its own set.
 */
#include "core/camera.h"

#include <algorithm>
#include <cmath>

#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(camera, 1030);
WYRD_REGISTER_OBJECT(fader, 1031);
WYRD_REGISTER_OBJECT(border, 1032);
WYRD_REGISTER_OBJECT(shaker, 1033);
WYRD_REGISTER_OBJECT(fader_leave, 1034);

namespace {
template <class T>
T* first() {
    // The cast is unchecked and relies on the runtime listing only T objects under T's type
    // number.
    return engine::has_runtime() ? static_cast<T*>(engine::rt().nth(T::type_number(), 0)) : nullptr;
}

// An idle axis is put back to rest.
void rest_axis(double& amplitude, double& speed, double& random, double& decrease, double& pos,
               double& time, double& positive) {
    // Run after Shake_Kick, this clears the offset in the very step the amplitude is used up, so
    // the view does not stay displaced.
    if (amplitude > 0) return;
    speed = 0, decrease = 1, random = 0, time = 0, pos = 0, positive = 1;
}
}  // namespace

camera* the_camera() {
    return first<camera>();
}
fader* the_fader() {
    return first<fader>();
}
border* the_border() {
    return first<border>();
}

void Shake_Kick(double& amplitude, double speed, double random, double decrease, double& pos,
                double& time, double& positive) {
    if (amplitude <= 0) return;
    // The wait is counted in calls: a speed of 2 gives two idle calls after each kick, so every
    // third call kicks.
    if (time > 0) {
        time -= 1;
        return;
    }
    // Any nonzero random selects random offsets; its size has no effect. Otherwise an amplitude of
    // 4 with a decrease of 1 gives 4, -3, 3, -2, 2, -1, 1 and then 0.
    if (random == 0) {
        if (positive > 0.5) {
            pos = amplitude;
        } else {
            amplitude -= decrease;
            pos = -amplitude;
        }
        positive = positive > 0.5 ? 0 : 1;
    } else {
        pos = engine::rng().random_range(-amplitude, amplitude);
        amplitude -= decrease;
    }
    time = speed;
}

// ---------------------------------------------------------------- camera

void camera::on_create() {
    persistent = true;
    on_user(CAMERA_EVENT_RESET);
    drive_view();
}

void camera::on_user(int event) {
    if (event != CAMERA_EVENT_RESET) return;
    // Only fields are reset here; the view itself follows at the next drive_view(), which the
    // create and room start events call straight after.
    x = y = 0;
    width = 640, height = 480;
    scale_x = scale_y = 1;
    angle = 0;
    target = engine::kNoInstance;
    shake_x = shake_y = shake_speed_x = shake_speed_y = shake_random_x = shake_random_y = 0;
    shake_decrease_x = shake_decrease_y = 1;
    _shake_pos_x = _shake_pos_y = _shake_time_x = _shake_time_y = 0;
    _shake_positive_x = _shake_positive_y = 1;
}

void camera::on_room_start() {
    // The camera persists between rooms, so a target or shake from the last room is dropped here.
    // Whatever is to be followed in the new room must be set after this event.
    on_user(CAMERA_EVENT_RESET);
    engine::gfx::ViewState& v = engine::rt().view();
    v.enabled = v.visible = true;
    drive_view();
}

void camera::on_step() {
    Shake_Kick(shake_x, shake_speed_x, shake_random_x, shake_decrease_x, _shake_pos_x,
               _shake_time_x, _shake_positive_x);
    rest_axis(shake_x, shake_speed_x, shake_random_x, shake_decrease_x, _shake_pos_x, _shake_time_x,
              _shake_positive_x);
    Shake_Kick(shake_y, shake_speed_y, shake_random_y, shake_decrease_y, _shake_pos_y,
               _shake_time_y, _shake_positive_y);
    rest_axis(shake_y, shake_speed_y, shake_random_y, shake_decrease_y, _shake_pos_y, _shake_time_y,
              _shake_positive_y);
    drive_view();
}

// A followed target stays centred (a border of half the view), even near the room's edges;
// without a target the view stands at x, y plus the shake.
void camera::drive_view() {
    engine::gfx::ViewState& v = engine::rt().view();
    // The view shrinks as the scale grows while the port keeps its size: 640 at scale 2 shows 320
    // room units across 640 pixels. The scales must not be 0.
    v.width = width / scale_x;
    v.height = height / scale_y;
    v.angle = angle;
    v.port_x = v.port_y = 0;
    v.port_width = width;
    v.port_height = height;
    engine::Instance* followed = engine::rt().find_id(target);
    if (!followed) {
        v.x = x + _shake_pos_x;
        v.y = y + _shake_pos_y;
        return;
    }
    v.x = followed->x - v.width / 2;
    v.y = followed->y - v.height / 2;
    // The position is stored back, so when the target disappears the view stays where it was.
    x = v.x;
    y = v.y;
}

bool Camera_Shake(double x, double y, double speed_x, double speed_y, double random_x,
                  double random_y, double decrease_x, double decrease_y) {
    camera* c = the_camera();
    if (!c) return true;
    c->shake_x = x, c->shake_y = y;
    c->shake_speed_x = speed_x, c->shake_speed_y = speed_y;
    c->shake_random_x = random_x, c->shake_random_y = random_y;
    c->shake_decrease_x = decrease_x, c->shake_decrease_y = decrease_y;
    // Clearing the wait and the direction makes a new shake start with a positive kick on the next
    // step, even when it interrupts another one.
    c->_shake_pos_x = c->_shake_pos_y = c->_shake_time_x = c->_shake_time_y = 0;
    c->_shake_positive_x = c->_shake_positive_y = 1;
    return true;
}

// ---------------------------------------------------------------- fader

void fader::on_create() {
    persistent = true;
    depth = DEPTH_FADER;
}

void fader::on_draw_gui() {
    engine::gfx::set_color(static_cast<int>(color));
    // The alpha field can pass 1, as fader_leave keeps adding to it.
    engine::gfx::set_alpha(std::clamp(alpha, 0.0, 1.0));
    engine::gfx::draw_rectangle(0, 0, w, h, false);
    // The draw alpha is shared state; left as it was, it would tint whatever is drawn next.
    engine::gfx::set_alpha(1);
}

bool Fader_Fade(double start, double target, double time, double delay) {
    fader* f = the_fader();
    // FADER_ALPHA_CURRENT continues from the present alpha: from 0.4 to a target of 1 the change
    // is 0.6.
    double from = start == FADER_ALPHA_CURRENT ? (f ? f->alpha : 0) : start;
    // An earlier fade goes first, without its end value being written; otherwise both tweens would
    // write alpha in the same step.
    Anim_Destroy(fader::type_number(), "alpha");
    Anim_Create(fader::type_number(), "alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, from, target - from,
                time, delay);
    return true;
}

// ---------------------------------------------------------------- border

void border::on_step() {
    if (_enabled > 0.5 && _alpha >= 1) _sprite_previous = -1;
}

void border::on_post_draw() {
    namespace gfx = engine::gfx;
    bool full = engine::window::fullscreen();
    if (_enabled < 0.5) {
        double W = full ? engine::window::display_width() : window_x;
        double H = full ? engine::window::display_height() : window_y;
        // The smaller ratio keeps the whole image visible, and the rest is split evenly. A 640 by
        // 480 image on a 1920 by 1080 display gets F = 2.25 and a margin of 240 on the left and
        // right.
        double F = std::min(W / window_x, H / window_y);
        double ox = (W - window_x * F) / 2, oy = (H - window_y * F) / 2;
        gfx::display_set_gui_maximize(F, F, ox, oy);
        gfx::draw_surface_ext(gfx::application_surface(), ox, oy, F, F, 0, gfx::kWhite, 1);
        return;
    }
    double W = full ? engine::window::display_width() : engine::window::width();
    double H = full ? engine::window::display_height() : engine::window::height();
    double F = std::min(W / 960, H / 540);
    double ox = (W - 960 * F) / 2, oy = (H - 540 * F) / 2;
    // The 640 by 480 game image sits 160 and 30 units inside a 960 by 540 frame. The GUI gets the
    // same offset and scale as the image drawn below, so that the two line up.
    gfx::display_set_gui_maximize(F, F, ox + 160 * F, oy + 30 * F);
    auto layer = [&](double sprite, double a) {
        if (sprite >= 0 && engine::Assets::get().sprite(static_cast<int>(sprite))) {
            gfx::draw_sprite_stretched_ext(static_cast<int>(sprite), 0, ox, oy, 960 * F, 540 * F,
                                           gfx::kWhite, a);
        } else {
            gfx::set_color(gfx::kBlack);
            gfx::set_alpha(a);
            gfx::draw_rectangle(ox, oy, ox + W, oy + H, false);
            gfx::set_alpha(1);
        }
    };
    // The order makes the crossfade: the old sprite at full strength, the new one over it at
    // _alpha, and the game image on top of both.
    layer(_sprite_previous, 1);
    layer(_sprite, _alpha);
    gfx::draw_surface_ext(gfx::application_surface(), ox + 160 * F, oy + 30 * F, F, F, 0,
                          gfx::kWhite, 1);
}

bool Border_SetEnabled(bool on) {
    border* b = the_border();
    // The window is resized even when there is no border object yet.
    engine::window::set_size(on ? 960 : 640, on ? 540 : 480);
    if (!b) return true;
    b->_enabled = on;
    if (!on) b->_sprite = b->_sprite_previous = -1;
    return true;
}

bool Border_SetSprite(double sprite, bool fade, double time) {
    border* b = the_border();
    if (!b) return false;
    b->_sprite_previous = b->_sprite;
    b->_sprite = sprite;
    if (fade) {
        // The tween writes nothing until its first step, so without this the new sprite could show
        // at its old alpha before fading in.
        b->_alpha = 0;
        Anim_Create(*b, "_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 1, time);
    }
    return true;
}

double Border_GetSprite() {
    border* b = the_border();
    return b ? b->_sprite : -1;
}

bool Border_IsEnabled() {
    border* b = the_border();
    return b && b->_enabled > 0.5;
}

// ---------------------------------------------------------------- shaker

void shaker::on_step() {
    auto& r = engine::rt();
    // An object index as target is split up once: this shaker keeps the first instance and each
    // other one gets a shaker of its own with the same settings. Target then holds an instance id,
    // so later steps skip this block.
    if (target >= 0 && target < engine::kFirstInstanceId && r.count(static_cast<int>(target)) > 0) {
        std::vector<engine::Instance*> all = r.list(target);
        target = static_cast<double>(all.front()->id());
        for (size_t i = 1; i < all.size(); ++i) {
            auto* copy = r.create<shaker>(x, y);
            copy->target = static_cast<double>(all[i]->id());
            copy->var_name = var_name;
            copy->shake_distance = shake_distance, copy->shake_speed = shake_speed;
            copy->shake_random = shake_random, copy->shake_decrease = shake_decrease;
        }
    }
    engine::Instance* t = r.find_id(target);
    // A used-up distance, a lost target or a missing field ends the shaker.
    if (!t || !t->has_field(var_name) || shake_distance <= 0) {
        r.destroy(this);
        return;
    }
    // The resting value is read once, before the first kick; read every step, it would include the
    // last offset and the field would drift.
    if (!_has_base) {
        _shake_base = t->field(var_name).number();
        _has_base = true;
    }
    Shake_Kick(shake_distance, shake_speed, shake_random, shake_decrease, _shake_pos, _shake_time,
               _shake_positive);
    // The field is set from the resting value each step, so changes made to it elsewhere during
    // the shake are overwritten.
    t->set_field(var_name, _shake_base + _shake_pos);
}

// ---- by name ----
WYRD_EXPORT(Camera_Shake, 0, 0, 0, 0, 0, 0, 1, 1);
WYRD_EXPORT(Fader_Fade);
WYRD_EXPORT(Border_SetEnabled);
WYRD_EXPORT(Border_SetSprite, -1, 1, 60);
WYRD_EXPORT(Border_GetSprite);
WYRD_EXPORT(Border_IsEnabled);
