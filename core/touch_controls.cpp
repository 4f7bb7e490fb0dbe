/*
 * Turns pointer presses on on-screen controls into simulated key presses. The `mouse` object
 * follows the pointer, and each Controller tests in its step whether it touches that object, then
 * raises its own press and hold events. Key buttons react to the press, the arrow pad to the hold,
 * and both let go in their end step once the mouse button is up. Without a `mouse` instance in the
 * room no control reacts.
 */
#include "core/touch_controls.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

namespace in = engine::input;

WYRD_REGISTER_OBJECT(mouse, 1027);
WYRD_REGISTER_OBJECT(Controller, 1020);

void mouse::on_create() {
    depth = -1000;
    sprite_index = engine::sprite_number("spr_touch_pointer");
    image_xscale = image_yscale = 0.5;
}

void mouse::on_step() {
    x = in::mouse_room_x();
    y = in::mouse_room_y();
}

void Controller::on_step() {
    // Only the start of a touch needs the overlap; the releases below do not test it, so sliding
    // off a button cannot leave its key down.
    if (!engine::instance_place(*this, x, y, mouse::type_number())) return;
    if (in::mouse_pressed(in::kMouseLeft)) engine::rt().user_event(*this, CONTROLLER_EVENT_PRESS);
    // The press event may have destroyed this control, so it is checked again before the hold.
    if (alive() && in::mouse_down(in::kMouseLeft))
        engine::rt().user_event(*this, CONTROLLER_EVENT_HOLD);
}

namespace {

// A button that presses one key. Its simulated release repeats on every frame the
// mouse button is up; it only ever lets go of its own simulated press.
class key_button : public Controller {
    WYRD_OBJECT(key_button, Controller)
public:
    virtual int key() const = 0;
    virtual int frame() const = 0;
    void on_create() override {
        depth = -700;
        sprite_index = engine::sprite_number("spr_touch_buttons");
        image_index = frame();
        // The buttons share one sprite with a picture each, so the animation must stand still.
        image_speed = 0;
    }
    void on_user(int event) override {
        // The hold events are ignored: one press keeps the key down until the release.
        if (event != CONTROLLER_EVENT_PRESS) return;
        if (!in::key_down(key())) in::simulate_key_press(key());
        key_memory = key();
    }
    void on_end_step() override {
        // key_memory is 0 until the first press, so an untouched button releases nothing.
        if (!in::mouse_down(in::kMouseLeft) && key_memory != 0)
            in::simulate_key_release(static_cast<int>(key_memory));
    }
};

// NOLINTBEGIN(bugprone-macro-parentheses): Class names a class, not a value
#define WYRD_KEY_BUTTON(Class, Number, Key, Frame)   \
    class Class : public key_button {                \
        WYRD_OBJECT(Class, key_button)               \
    public:                                          \
        int key() const override { return Key; }     \
        int frame() const override { return Frame; } \
    };                                               \
    WYRD_REGISTER_OBJECT(Class, Number)
// NOLINTEND(bugprone-macro-parentheses)

WYRD_KEY_BUTTON(Controlller_z, 1021, 'Z', 0);
WYRD_KEY_BUTTON(Controlller_x, 1022, 'X', 1);
WYRD_KEY_BUTTON(Controlller_c, 1023, 'C', 2);
WYRD_KEY_BUTTON(Controlller_DEBUG, 1024, in::kF3, 3);

// The arrow pad presses the arrows of the sector the pointer is in, 45 degrees each.
class Controlller_arrowkey : public Controller {
    WYRD_OBJECT(Controlller_arrowkey, Controller)
public:
    void on_create() override {
        depth = -1000;
        // Sector 0 is the right arrow, so here -1 stands for no sector.
        key_memory = -1;
        sprite_index = engine::sprite_number("spr_touch_pad");
        image_xscale = image_yscale = 1.5;
    }
    void on_user(int event) override {
        if (event != CONTROLLER_EVENT_HOLD) return;
        // Room y grows downwards, so it is negated to make up 90 degrees. atan2 gives -180 to 180,
        // which the next line shifts to 0 to 360.
        double dir = std::atan2(-(in::mouse_room_y() - y), in::mouse_room_x() - x) * 180 / M_PI;
        if (dir < 0) dir += 360;
        // Rounding centres each sector on its direction: 100 degrees gives 2, up. 350 degrees
        // rounds to 8, which the remainder brings back to 0, right.
        int sector = static_cast<int>(std::lround(dir / 45)) % 8;
        // The old sector is released before the new one is pressed, because neighbours share a
        // key: going from right to right and up, the other order would let go of right again.
        if (sector != key_memory) press(static_cast<int>(key_memory), false);
        key_memory = sector;
        press(sector, true);
    }
    void on_end_step() override {
        if (in::mouse_down(in::kMouseLeft)) return;
        press(static_cast<int>(key_memory), false);
        key_memory = -1;
    }

private:
    static void press(int sector, bool down) {
        // Indexed by sector, counterclockwise from the right; a 0 means there is no second key.
        static const int keys[8][2] = {
            {in::kRight, 0}, {in::kRight, in::kUp},  {in::kUp, 0},   {in::kUp, in::kLeft},
            {in::kLeft, 0},  {in::kLeft, in::kDown}, {in::kDown, 0}, {in::kDown, in::kRight}};
        // The -1 of an idle pad ends here, so callers need not test for it.
        if (sector < 0 || sector > 7) return;
        for (int key : keys[sector])
            if (key) down ? in::simulate_key_press(key) : in::simulate_key_release(key);
    }
};
WYRD_REGISTER_OBJECT(Controlller_arrowkey, 1025);

// Placed in a room, it lays out the touch controls and leaves ten frames later.
class controller_gen : public engine::Instance {
    WYRD_OBJECT(controller_gen, engine::Instance)
public:
    void on_create() override {
        auto& r = engine::rt();
        // The depths repeat those the controls set in their own on_create, so change both
        // together.
        r.create_at_depth(Controlller_arrowkey::type_number(), 128, 384, -1000);
        r.create_at_depth(Controlller_z::type_number(), 416, 352, -700);
        r.create_at_depth(Controlller_x::type_number(), 512, 384, -700);
        r.create_at_depth(Controlller_c::type_number(), 416, 416, -700);
        r.create_at_depth(Controlller_DEBUG::type_number(), 576, 64, -700);
        r.create(mouse::type_number(), 128, 384);
        alarm[0] = 10;
    }
    void on_alarm(int) override { engine::rt().destroy(this); }
};
WYRD_REGISTER_OBJECT(controller_gen, 1026);

}  // namespace
