#pragma once
// What a physics world, a body, a fixture and a joint are made from. Lengths and
// points are in room pixels, angles in degrees counter-clockwise on screen (y
// grows downward), as everywhere else in the engine; only gravity, density and
// forces are in the world's own units (metres, kilograms, seconds).

#include <vector>

#include "engine/runtime/instance.h"

namespace engine::physics {

struct WorldDef {
    double gravity_x = 0, gravity_y = 10;  // metres per second², y down
    double metres_per_pixel = 0.1;
    int velocity_iterations = 8, position_iterations = 3;
};

enum class BodyKind { Static, Kinematic, Dynamic };
enum class FixtureShape { Box, Circle };

struct FixtureDef {
    FixtureShape shape = FixtureShape::Box;
    double width = 0, height = 0;       // a box, centred on the offset
    double radius = 0;                  // a circle, centred on the offset
    double offset_x = 0, offset_y = 0;  // from the instance's origin, unrotated
    double density = 0.5;               // kilograms per square metre
    double friction = 0.2;
    double restitution = 0.1;

    static FixtureDef box(double w, double h) {
        FixtureDef f;
        f.width = w, f.height = h;
        return f;
    }
    static FixtureDef circle(double r) {
        FixtureDef f;
        f.shape = FixtureShape::Circle;
        f.radius = r;
        return f;
    }
};

struct BodyDef {
    BodyKind kind = BodyKind::Dynamic;
    std::vector<FixtureDef> fixtures;
    double linear_damping = 0, angular_damping = 0;
    bool fixed_rotation = false;
};

// A pin between two bodies at a point of the room; the angle it measures is body b's
// turn against body a since the joint was made.
struct RevoluteJointDef {
    InstanceId body_a = kNoInstance, body_b = kNoInstance;
    double anchor_x = 0, anchor_y = 0;
    bool limit = false;
    double lower_angle = 0, upper_angle = 0;
    bool collide_connected = false;
};

}  // namespace engine::physics
