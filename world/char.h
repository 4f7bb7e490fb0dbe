#pragma once
// Everything that walks in the overworld. A character walks in sub-steps of
// 0.05 px that stop at walls, picks its sprite from per-direction tables for
// standing, walking and talking, sorts itself by its feet, and answers the
// interact event. `char_player` is the human the player steers; `char_sign`
// shows a text when spoken to; `char_save` is the save point.

#include <array>
#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "text/typed_character.h"

constexpr int CHAR_EVENT_INTERACT = 0;
// Seconds into the running steps where the run's loop starts.
constexpr double CHAR_PLAYER_RUN_SOUND_START = 0.12;

// Directions in degrees; the per-direction tables are indexed by DIR_Index.
namespace DIR {
constexpr int RIGHT = 0;
constexpr int UP = 90;
constexpr int LEFT = 180;
constexpr int DOWN = 270;
}  // namespace DIR
// 0 right, 1 up, 2 left, 3 down; -1 for any other angle.
int DIR_Index(double dir);

// The depth of whatever stands with its feet at y: lower on the screen is nearer.
double Char_DepthAt(double feet_y);

using DirTable = std::array<double, 4>;

class char_ : public engine::Instance, public TypedCharacter {
    WYRD_OBJECT(char_, engine::Instance)
public:
    double char_id = -1;
    WYRD_FIELD(char_id);
    double dir = DIR::DOWN;
    WYRD_FIELD(dir);
    double dir_locked = 0;
    WYRD_FIELD(dir_locked);
    double talking = 0;
    WYRD_FIELD(talking);
    DirTable move_speed{2, 2, 2, 2};
    WYRD_FIELD(move_speed);
    DirTable move{0, 0, 0, 0};
    WYRD_FIELD(move);
    double collision = 1;
    WYRD_FIELD(collision);
    double _stat = 0, _stat_prev = 0;
    WYRD_FIELD(_stat);
    WYRD_FIELD(_stat_prev);
    double res_override = 0;
    WYRD_FIELD(res_override);

    // One look (standing, walking or talking): per direction its sprite, first frame,
    // animation speed and whether it is mirrored.
    struct Look {
        DirTable sprite{0, 0, 0, 0};
        DirTable image{0, 0, 0, 0};
        DirTable speed{0, 0, 0, 0};
        DirTable flip_x{0, 0, 1, 0};
    };
    Look res_idle, res_move, res_talk;

    double _talking_previous = 0, _dir_previous = -1, _move_previous = -1;
    WYRD_FIELD(_talking_previous);
    WYRD_FIELD(_dir_previous);
    WYRD_FIELD(_move_previous);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_user(int event) override;
    void typer_move(double d, double frames) override;

    // Gives all three looks one sprite per direction (the object's own sprite at creation).
    void set_look_sprites(const DirTable& sprites);
    bool walking() const;

protected:
    void walk();
    void choose_sprite();

private:
    bool wall_at(double nx, double ny) const;
};

class char_player : public char_ {
    WYRD_OBJECT(char_player, char_)
public:
    double moveable = 1;
    WYRD_FIELD(moveable);
    double _moveable_dialog = 1, _moveable_menu = 1, _moveable_save = 1, _moveable_warp = 1,
           _moveable_encounter = 1, _moveable_box = 1;
    WYRD_FIELD(_moveable_dialog);
    WYRD_FIELD(_moveable_menu);
    WYRD_FIELD(_moveable_save);
    WYRD_FIELD(_moveable_warp);
    WYRD_FIELD(_moveable_encounter);
    WYRD_FIELD(_moveable_box);
    double shoe = 0;
    WYRD_FIELD(shoe);

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_alarm(int n) override;
    void on_step() override;

    bool can_move() const;

private:
    void run_or_walk();
    void steer();
    void interact();
    void run_sound();
    void arrive();
};

class char_sign : public char_ {
    WYRD_OBJECT(char_sign, char_)
public:
    std::string text;
    WYRD_FIELD(text);
    void on_create() override;
    void on_user(int event) override;
};

class char_save : public char_sign {
    WYRD_OBJECT(char_save, char_sign)
public:
    void on_create() override;
    void on_user(int event) override;
};
