#pragma once
// The bone variants: bones that move or change in one particular way. Each keeps the
// bone's fields, colour codes and three-part draw and differs as its comment says.

#include <vector>

#include "attacks/bullet_bone.h"
#include "core/hook.h"

// A plain bone in a group that a turn switches off and on by lowering and raising its code.
class bullet_bone_laser : public bullet_bone {
    WYRD_OBJECT(bullet_bone_laser, bullet_bone)
public:
    double group_id = 0;
    WYRD_FIELD(group_id);
};

// Never hurts: a touch in its turn's order advances the turn's puzzle and takes it away.
class bullet_bone_puzzle : public bullet_bone {
    WYRD_OBJECT(bullet_bone_puzzle, bullet_bone)
public:
    double puzzle_id = 0;
    WYRD_FIELD(puzzle_id);
    void on_user(int event) override;
};
// The turn that keeps the puzzle's order, the finale, installs this: it moves the puzzle on
// and answers true when the bone of this id is the next. Without that turn none ever is.
inline constinit Hook<bool(double puzzle_id)> BonePuzzle_Advance;

// Lies along its flight, whatever its spin.
class bullet_bone_lava : public bullet_bone {
    WYRD_OBJECT(bullet_bone_lava, bullet_bone)
public:
    void on_step() override;
};

// Grows from 3 units to `maxlen` and back in a cycle of 80 frames, started by its alarm 1.
class bullet_bone_machine : public bullet_bone {
    WYRD_OBJECT(bullet_bone_machine, bullet_bone)
public:
    double maxlen = 0;
    WYRD_FIELD(maxlen);
    void on_step() override;
    void on_alarm(int n) override;
};

// Its length swings by a sine between 5 and 25 units; `omega` sets the phase.
class bullet_bone_wave : public bullet_bone {
    WYRD_OBJECT(bullet_bone_wave, bullet_bone)
public:
    double omega = 0;
    WYRD_FIELD(omega);
    void on_step() override;

private:
    double wave_clock_ = 0;
};

// Homes in on the soul, turning harder the closer it is, and lies along its flight.
class bullet_bone_trace : public bullet_bone {
    WYRD_OBJECT(bullet_bone_trace, bullet_bone)
public:
    void on_step() override;
};

// Splits into two falling pieces when its alarm 0 runs out.
class bullet_bone_snowflake : public bullet_bone {
    WYRD_OBJECT(bullet_bone_snowflake, bullet_bone)
public:
    void on_alarm(int n) override;
};

class bullet_bone_snowflake_piece : public bullet_bone {
    WYRD_OBJECT(bullet_bone_snowflake_piece, bullet_bone)
public:
    void on_step() override;
};

// Sweeps left and slides once along its own axis when it first meets the soul's sensor.
class bullet_bone_Maelis : public bullet_bone {
    WYRD_OBJECT(bullet_bone_Maelis, bullet_bone)
public:
    double triggered = 0;
    WYRD_FIELD(triggered);
    double _speed = 0;
    WYRD_FIELD(_speed);
    double xs = 0;
    WYRD_FIELD(xs);
    double ys = 0;
    WYRD_FIELD(ys);
    void on_step() override;

private:
    double drift_ = 0;
};

// A bone turning in pseudo-3D about the vertical axis; two linked flat bones ride its ends
// and are harmless while they are behind it.
class bullet_bone_3d : public bullet_bone {
    WYRD_OBJECT(bullet_bone_3d, bullet_bone)
public:
    double _angle = 0;
    WYRD_FIELD(_angle);
    double linked1 = -4;  // an instance, or none
    WYRD_FIELD(linked1);
    double linked2 = -4;
    WYRD_FIELD(linked2);
    double _z = 0.7;
    WYRD_FIELD(_z);
    void on_step() override;
    void on_draw() override;

private:
    void place_linked(double linked, double end_x, double end_y, bool behind, double fade_around);
};

// Flies round (xs, ys) at `len` px, 2 degrees a frame, lying along the radius.
class bullet_bone_circle : public bullet_bone {
    WYRD_OBJECT(bullet_bone_circle, bullet_bone)
public:
    double xs = 0;
    WYRD_FIELD(xs);
    double ys = 0;
    WYRD_FIELD(ys);
    double dir = 0;
    WYRD_FIELD(dir);
    void on_step() override;
    void on_outside_room() override;  // a ring that swings past the room's edge comes back
    void on_draw() override;
};

// Not an object of its own: white bones in the board that leave with the room's edge whatever
// protects them.
class white_board_bone : public bullet_bone {
    WYRD_OBJECT(white_board_bone, bullet_bone)
public:
    void on_outside_room() override;
    void on_draw() override;
};

// Slides in and out along a ray from (xs, ys), between 15 and 175 px, once every 240 frames.
class bullet_bone_diamond : public white_board_bone {
    WYRD_OBJECT(bullet_bone_diamond, white_board_bone)
public:
    double xs = 0;
    WYRD_FIELD(xs);
    double ys = 0;
    WYRD_FIELD(ys);
    double time = 0;  // the phase
    WYRD_FIELD(time);
    double dir = 0;
    WYRD_FIELD(dir);
    void on_step() override;
};

class bullet_bone_memory1 : public white_board_bone {
    WYRD_OBJECT(bullet_bone_memory1, white_board_bone)
public:
    double up = 0;
    WYRD_FIELD(up);
};

class bullet_bone_memory2 : public white_board_bone {
    WYRD_OBJECT(bullet_bone_memory2, white_board_bone)
public:
    std::vector<double> mem_x{0};
    WYRD_FIELD(mem_x);
    std::vector<double> mem_y{0};
    WYRD_FIELD(mem_y);
};
