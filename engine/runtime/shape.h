#pragma once
// An instance's collision mask placed in the room.

namespace engine {

struct Sprite;

struct Box {
    double left, top, right, bottom;
};

struct Shape {
    const Sprite* sprite = nullptr;
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1;
    double cos_a = 1, sin_a = 0;
    Box box{0, 0, 0, 0};  // the room-space bounds

    bool contains(double px, double py) const;
    Shape moved_to(double nx, double ny) const;
};

}  // namespace engine
