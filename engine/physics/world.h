#pragma once
// A physics world: bodies bound to instances, pin joints between them, forces,
// and a step that moves the bodies and then puts each bound instance where its
// body is. Everything is addressed by instance id or joint number, so a stale
// handle is refused rather than followed.

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/physics/defs.h"

namespace engine::physics {

class World {
public:
    // nullptr, with the reason on stderr, for settings no world can run with.
    static std::unique_ptr<World> create(const WorldDef& def);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const WorldDef& def() const;

    // The body starts at the instance's place and angle. Refused when the instance has a
    // body already or a fixture is malformed; nothing is added then.
    bool add_body(Instance& inst, const BodyDef& def);
    bool has_body(InstanceId id) const;
    bool remove_body(InstanceId id);  // its joints go with it
    std::size_t body_count() const;

    // The joint's number, or -1 when either body is missing or the limits are reversed.
    int add_revolute_joint(const RevoluteJointDef& def);
    bool remove_joint(int joint);
    bool joint_exists(int joint) const;
    std::size_t joint_count() const;
    bool set_joint_limit_enabled(int joint, bool on);
    bool set_joint_limits(int joint, double lower, double upper);
    std::optional<double> joint_angle(int joint) const;

    // A force in newtons (y down) on the body at a point of the room, for the next step.
    bool apply_force(InstanceId id, double x, double y, double force_x, double force_y);

    // Bodies whose instances are gone are dropped first; afterwards every moving body's
    // instance takes the body's position and angle.
    void step(double seconds);
    // Every fixture and joint as lines, in room coordinates.
    void draw_debug();

private:
    struct Impl;
    explicit World(const WorldDef& def);
    void drop_orphans();
    void update_instances();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
