#pragma once
// A random maze of rising bone walls in the box, and its optional puzzle: four buttons
// that end the turn when the soul presses them in order.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr double BONEMAZE_CELL_PX = 30;

struct wallUnit {
    int wid = 0;  // its cell
    int dir = 0;  // 0 right, 1 up, 2 left, 3 down
    int des = 0;  // 1 once knocked down
};
struct mazeUnit {
    wallUnit wall[4];
};

// Each cell owns its four walls, so a wall between neighbours stands twice. Randomised Prim
// from a random cell knocks down the walls of a spanning tree: every cell reaches every other
// by exactly one path.
std::vector<mazeUnit> Bonemaze_Build(int w);

class bonemaze_gen : public engine::Instance {
    WYRD_OBJECT(bonemaze_gen, engine::Instance)
public:
    double w = 9;  // cells a side
    WYRD_FIELD(w);
    double xs = 100, ys = 100;  // centre of the top-left cell
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    double enable_puzzle = 0;
    WYRD_FIELD(enable_puzzle);
    double puzzle = 0;  // buttons pressed so far
    WYRD_FIELD(puzzle);

    void on_step() override;
    void on_cleanup() override;  // the buttons not yet pressed go with the maze
    const std::vector<mazeUnit>& maze() const { return maze_; }

private:
    void raise_walls();
    void place_buttons();
    double clock_ = 0;
    std::vector<mazeUnit> maze_;
    std::vector<engine::InstanceId> buttons_;
};

// A button of the maze's puzzle, pressed by the soul standing on it in its turn.
class zy_button : public engine::Instance {
    WYRD_OBJECT(zy_button, engine::Instance)
public:
    double puzzle = 0;  // its place in the order
    WYRD_FIELD(puzzle);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
