/*
 * Moves and animates the overworld's characters, the player, signs and the save point, which share
 * the base char_. A character walks off the frame counts in move[], filled by held keys or text
 * commands: on_step spends them in walk(), then choose_sprite() picks the look. The confirm key
 * makes the player probe the space ahead and send CHAR_EVENT_INTERACT to the character found,
 * whose on_user replies. Commands and hooks installed at the end let text and other code reach the
 * characters.
 */
#include "world/char.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "battle/block.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/overworld_player.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/typer_command.h"
#include "text/ui_dialog.h"
#include "world/hint.h"
#include "world/ui_menu.h"
#include "world/ui_save.h"

// The engine's name for the base is the game's "char", which C++ keeps for itself.
static const engine::ObjectRegistration<char_> wyrd_object_char_{1300, "char"};
WYRD_REGISTER_OBJECT(char_player, 1301);
WYRD_REGISTER_OBJECT(char_sign, 1302);
WYRD_REGISTER_OBJECT(char_save, 1303);

namespace {

// Twenty sub-steps of 0.05 make one pixel, so a walker stops within 0.05 pixel of a wall. The two
// constants must keep a product of 1.
constexpr double kSubStep = 0.05;
constexpr int kSubStepsPerPixel = 20;
constexpr double kDepthBase = -2000;
constexpr int kWalkFrames = 2;  // a held key keeps two frames of walking in hand
constexpr double kRunSpeed = 4, kWalkSpeed = 2;
constexpr double kRunAnimation = 1, kWalkAnimation = 1.0 / 3;
constexpr int kRunSoundTail = 13;  // frames the sound rings on after Space is let go
constexpr int kCameraScale = 2;
constexpr int kRunUpgradeBit = 2;  // the shop's Rage of Dust: Space runs

// The index order right, up, left, down is shared by move[], move_speed[], the looks and kProbes;
// y grows downwards.
const double kStepX[4] = {1, 0, -1, 0};
const double kStepY[4] = {0, -1, 0, 1};
const int kDirs[4] = {DIR::RIGHT, DIR::UP, DIR::LEFT, DIR::DOWN};

// The probe in front of the player, by facing: (left, top, right, bottom) offsets, the
// horizontal ones in half sprite widths plus pixels, the vertical ones from the sprite's top.
// Facing sideways it reaches from the feet up to the waist and a little below the feet, so
// whatever stands beside the human is found wherever its box sits on it: a band at the feet
// alone misses the save point's star, whose box is higher than a sign's, unless the two feet
// line up to the pixel.
struct Probe {
    double left_w, left, top_h, top, right_w, right, bottom_h, bottom;
};
const Probe kProbes[4] = {
    {0, 0, 1, 10, 1, 15, 0, 6},    // right: x .. x + w/2 + 15, y - h + 10 .. y + 6
    {-1, 4, 1, 5, 1, -4, 0, -5},   // up
    {-1, -15, 1, 10, 0, 0, 0, 6},  // left
    {-1, 4, 1, 20, 1, -4, 0, 15},  // down
};

}  // namespace

double Char_DepthAt(double feet_y) {
    // Feet at 100 give -2100 and at 200 give -2200: the lower on screen, the smaller the depth.
    return kDepthBase - feet_y;
}

int DIR_Index(double dir) {
    for (int i = 0; i < 4; ++i)
        if (dir == kDirs[i]) return i;
    return -1;
}

// ---- char

void char_::on_create() {
    int own = sprite_index >= 0 ? sprite_index : 0;
    set_look_sprites({static_cast<double>(own), static_cast<double>(own), static_cast<double>(own),
                      static_cast<double>(own)});
    res_move.image = {1, 1, 1, 1};
    res_talk.image = {1, 1, 1, 1};
    res_move.speed = {1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3};
    res_talk.speed = {0.5, 0.5, 0.5, 0.5};
    // The opposite of talking, so that the first choose_sprite() with a valid direction sees a
    // change and loads a look.
    _talking_previous = !talking;
}

void char_::set_look_sprites(const DirTable& sprites) {
    res_idle.sprite = res_move.sprite = res_talk.sprite = sprites;
}

bool char_::walking() const {
    for (double m : move)
        if (m > 0) return true;
    return false;
}

void char_::typer_move(double d, double frames) {
    int i = DIR_Index(d);
    if (i >= 0) move[static_cast<size_t>(i)] = frames;
}

bool char_::wall_at(double nx, double ny) const {
    engine::Shape me;
    if (!engine::shape_of(*this, nx, ny, me)) return false;
    bool hit = false;
    engine::rt().with<block>([&](block& b) {
        if (hit || b.block_enabled != 1) return;
        if (const engine::Shape* wall = b.shape()) hit = engine::shapes_overlap(me, *wall);
    });
    return hit;
}

void char_::walk() {
    for (size_t i = 0; i < 4; ++i) {
        if (move[i] <= 0) continue;
        if (dir_locked != 1) dir = kDirs[i];
        // Speed 2 is 40 sub-steps. Each direction runs on its own, so a wall ends only that
        // direction's loop and a character moving diagonally slides along it.
        int steps = static_cast<int>(std::lround(move_speed[i] * kSubStepsPerPixel));
        for (int s = 0; s < steps; ++s) {
            double nx = x + kStepX[i] * kSubStep, ny = y + kStepY[i] * kSubStep;
            if (collision == 1 && wall_at(nx, ny)) break;
            x = nx;
            y = ny;
        }
        // A frame is spent even against a wall, so a scripted move ends on time.
        move[i] -= 1;
    }
}

void char_::choose_sprite() {
    int d = DIR_Index(dir);
    if (d < 0) return;
    size_t i = static_cast<size_t>(d);
    // walk() has already taken one frame: a held key sets kWalkFrames = 2, which leaves 1 here, so
    // the player still counts as moving. With kWalkFrames at 1 the idle look would show while
    // walking.
    bool moving_now = move[i] > 0;
    bool changed = dir != _dir_previous || talking != _talking_previous ||
                   moving_now != (_move_previous == 1) ||
                   (_stat != _stat_prev && res_override == 0);
    // The look is loaded only on a change; setting image_index each step would hold the animation
    // at its first frame.
    if (changed) {
        const Look& look = walking() ? res_move : talking == 1 ? res_talk : res_idle;
        sprite_index = static_cast<int>(look.sprite[i]);
        image_index = look.image[i];
        image_speed = look.speed[i];
        image_xscale = std::abs(image_xscale) * (look.flip_x[i] == 1 ? -1 : 1);
    }
    _dir_previous = dir;
    _talking_previous = talking;
    _move_previous = moving_now ? 1 : 0;
}

void char_::on_step() {
    walk();
    choose_sprite();
}

void char_::on_end_step() {
    depth = Char_DepthAt(y);
}

void char_::on_user(int event) {
    if (event != CHAR_EVENT_INTERACT || dir_locked == 1) return;
    // Turns to face the player: a player at 270 gives 450, which wraps to 90.
    if (engine::Instance* player = engine::rt().nth(char_player::type_number(), 0))
        dir = std::fmod(player->field("dir").number() + 180, 360);
}

// ---- char_player

void char_player::on_create() {
    // The base fills the looks from sprite_index, so the player's own sprites must be set after
    // it.
    char_::on_create();
    char_id = 0;
    set_look_sprites({spr_player_side, spr_player_up, spr_player_side, spr_player_down});
    sprite_index = spr_player_down;
    // Mask 5 (binary 101) has bit 2 set and gives 1; mask 3 gives 0.
    shoe = (Flag_GetShopMask(FLAG_DYNAMIC_SHOP_EQUIPPED) >> kRunUpgradeBit) & 1;
}

void char_player::on_room_start() {
    // arrive() looks up the camera and the landmarks, so it is left to alarm 0 rather than done
    // here.
    alarm[0] = 1;
}

void char_player::on_room_end() {
    // The run sound belongs to the room it started in: a tail still counting when the room
    // changes would never get to stop it.
    if (alarm[1] > 0) engine::audio::stop_sound(snd_kaqi);
}

void char_player::on_alarm(int n) {
    if (n == 0) arrive();
    if (n == 1) engine::audio::stop_sound(snd_kaqi);
}

void char_player::arrive() {
    if (camera* c = the_camera()) {
        c->scale_x = c->scale_y = kCameraScale;
        c->target = static_cast<double>(id());
    }
    double landmark = Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK, -1).number();
    double facing = Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_DIR, -1).number();
    if (landmark != -1) {
        // With no landmark of that id the player stays where it is; with several, the last one
        // visited counts.
        engine::rt().with<hint_landmark>([&](hint_landmark& mark) {
            if (mark.landmark_id == landmark) x = mark.x, y = mark.y;
        });
    }
    if (facing != -1) dir = facing;
    // -1 means no warp is pending; clearing both keeps an old warp from moving the player in the
    // next room.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK, -1);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_DIR, -1);
}

bool char_player::can_move() const {
    // Each lock is kept apart, so releasing one cannot free a player that another still holds.
    return moveable == 1 && _moveable_dialog == 1 && _moveable_menu == 1 && _moveable_save == 1 &&
           _moveable_warp == 1 && _moveable_encounter == 1 && _moveable_box == 1;
}

void char_player::run_or_walk() {
    bool run = engine::input::key_down(engine::input::kSpace) && shoe == 1 && moveable == 1;
    // Refilled each step, so a speed set on the player from elsewhere does not last. _stat tells
    // choose_sprite() to load the new animation speed.
    move_speed.fill(run ? kRunSpeed : kWalkSpeed);
    res_move.speed.fill(run ? kRunAnimation : kWalkAnimation);
    _stat = run ? 1 : 0;
}

void char_player::steer() {
    // Up wins over down and left over right, while one key of each axis may act together.
    if (Input_IsHeld(INPUT_UP))
        move[1] = kWalkFrames;
    else if (Input_IsHeld(INPUT_DOWN))
        move[3] = kWalkFrames;
    if (Input_IsHeld(INPUT_LEFT))
        move[2] = kWalkFrames;
    else if (Input_IsHeld(INPUT_RIGHT))
        move[0] = kWalkFrames;
}

void char_player::interact() {
    int d = DIR_Index(dir);
    if (d < 0) return;
    const Probe& p = kProbes[d];
    // Facing right at (100, 200) with a 20 by 30 sprite, the probe spans x 100 to 125 and y 180 to
    // 206.
    double w = std::abs(sprite_width()), h = sprite_height();
    double left = x + p.left_w * w / 2 + p.left, right = x + p.right_w * w / 2 + p.right;
    double top = y - p.top_h * h + p.top, bottom = y - p.bottom_h * h + p.bottom;
    engine::Instance* found = nullptr;
    engine::rt().with<char_>([&](char_& c) {
        if (found || &c == this) return;
        engine::Box b = c.bbox();
        if (b.left <= right && b.right >= left && b.top <= bottom && b.bottom >= top) found = &c;
    });
    if (found) engine::rt().user_event(*found, CHAR_EVENT_INTERACT);
}

void char_player::run_sound() {
    namespace in = engine::input;
    if (in::key_pressed(in::kSpace) && shoe == 1 && moveable == 1 &&
        !engine::audio::is_playing(snd_kaqi))
        engine::audio::play_sound(snd_kaqi, 0, true, CHAR_PLAYER_RUN_SOUND_START);
    if (in::key_released(in::kSpace)) alarm[1] = kRunSoundTail;
}

void char_player::on_step() {
    // Speeds and move[] must be set before char_::on_step() spends them, and _stat_prev comes
    // last, or choose_sprite() would miss a switch between run and walk. The base step runs even
    // when the locks forbid steering, so scripted moves still work.
    run_or_walk();
    run_sound();
    if (can_move()) {
        steer();
        if (Input_IsPressed(INPUT_CONFIRM)) interact();
        if (Input_IsPressed(INPUT_MENU) && engine::rt().count(ui_dialog::type_number()) == 0)
            engine::rt().create_at_depth<ui_menu>(0, 0, 0);
    }
    char_::on_step();
    _stat_prev = _stat;
}

// ---- signs and the save point

void char_sign::on_create() {
    // Done before the base's on_create, which copies sprite_index into the looks. dir_locked then
    // keeps a sign from turning.
    if (sprite_index < 0) sprite_index = spr_sign;
    char_::on_create();
    dir_locked = 1;
}

void char_sign::on_user(int event) {
    char_::on_user(event);
    if (event != CHAR_EVENT_INTERACT) return;
    if (!text.empty()) {
        Dialog_Add(text);
        Dialog_Start();
    }
}

void char_save::on_create() {
    // Set first, so that char_sign keeps it instead of spr_sign; the speeds come last because the
    // base sets its own.
    sprite_index = spr_save_point;
    char_sign::on_create();
    res_idle.speed.fill(1.0 / 3);
    res_move.speed.fill(1.0 / 3);
    res_talk.speed.fill(1.0 / 3);
}

void char_save::on_user(int event) {
    char_sign::on_user(event);
    if (event != CHAR_EVENT_INTERACT) return;
    Player_Heal(999);
    engine::audio::play_sound(snd_item_heal, 0, false);
    engine::rt().create_at_depth<ui_save>(0, 0, 0);
}

// ---- what the text and the battle ask of the characters

namespace {

// Ids need not be unique: fn runs for each match, and without a match nothing happens.
template <class F>
void for_every_char(double char_id, F&& fn) {
    engine::rt().with<char_>([&](char_& c) {
        if (c.char_id == char_id) fn(c);
    });
}

template <class T>
bool some_exists() {
    return engine::rt().count(T::type_number()) > 0;
}

// False means wrong arguments or no char_ at all; an id that nobody has still returns true.
bool char_dir(text_typer&, TyperArgs a) {
    if (!Typer_IsNumberAt(a, 0) || !Typer_IsNumberAt(a, 1) || !some_exists<char_>()) return false;
    for_every_char(a[0].number(), [&](char_& c) { c.dir = a[1].number(); });
    return true;
}

// The arguments are id, direction and frames; at speed 2, 10 frames cover 20 pixels if no wall is
// in the way.
bool char_move(text_typer&, TyperArgs a) {
    if (!Typer_IsNumberAt(a, 0) || !Typer_IsNumberAt(a, 1) || !Typer_IsNumberAt(a, 2) ||
        !some_exists<char_>())
        return false;
    for_every_char(a[0].number(), [&](char_& c) { c.typer_move(a[1].number(), a[2].number()); });
    return true;
}

bool char_player_moveable(text_typer&, TyperArgs a) {
    if (!Typer_IsNumberAt(a, 0) || !some_exists<char_player>()) return false;
    engine::rt().with<char_player>([&](char_player& p) { p.moveable = a[0].number(); });
    return true;
}

double& lock_of(char_player& player, PlayerLock lock) {
    // Dialog has its own lock and every other value lands on the encounter lock, so a new
    // PlayerLock with a lock of its own needs a case here.
    return lock == PlayerLock::Dialog ? player._moveable_dialog : player._moveable_encounter;
}

}  // namespace

WYRD_INSTALL(characters_for_texts) {
    Typer_AddCommand("char_dir", &char_dir);
    Typer_AddCommand("char_move", &char_move);
    Typer_AddCommand("char_player_moveable", &char_player_moveable);
    Typer_CharTalking.install([](double char_id, bool talking) {
        for_every_char(char_id, [&](char_& c) { c.talking = talking ? 1 : 0; });
    });
}

WYRD_INSTALL(overworld_player) {
    OverworldPlayer_First.install([] { return engine::rt().first(char_player::type_number()); });
    OverworldPlayer_SetLock.install([](engine::Instance& player, PlayerLock lock, double moveable) {
        // The cast is unchecked: player must be a char_player, such as the one
        // OverworldPlayer_First gives.
        lock_of(static_cast<char_player&>(player), lock) = moveable;
    });
    OverworldPlayer_SetEveryLock.install([](PlayerLock lock, double moveable) {
        engine::rt().with<char_player>([&](char_player& p) { lock_of(p, lock) = moveable; });
    });
}
