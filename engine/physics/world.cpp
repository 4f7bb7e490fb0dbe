#include "engine/physics/world.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/physics/debug_draw.h"
#include "engine/runtime/runtime.h"

namespace engine::physics {
namespace {

constexpr double kDegreesPerRadian = 180.0 / M_PI;

// Box2D turns from +x toward +y; with y down on screen that is clockwise, so angles flip sign.
float to_body_angle(double degrees) {
    return static_cast<float>(-degrees / kDegreesPerRadian);
}
double to_screen_angle(float radians) {
    return -radians * kDegreesPerRadian;
}

bool finite_at_least(double v, double least) {
    return std::isfinite(v) && v >= least;
}
bool finite_above(double v, double least) {
    return std::isfinite(v) && v > least;
}

const char* world_fault(const WorldDef& d) {
    if (!finite_above(d.metres_per_pixel, 0)) return "the metres per pixel must be above 0";
    if (!std::isfinite(d.gravity_x) || !std::isfinite(d.gravity_y))
        return "the gravity must be a finite vector";
    if (d.velocity_iterations < 1 || d.position_iterations < 1)
        return "the solver needs at least one iteration";
    return nullptr;
}

const char* fixture_fault(const FixtureDef& f) {
    bool box = f.shape == FixtureShape::Box;
    if (box && !(finite_above(f.width, 0) && finite_above(f.height, 0)))
        return "a box needs a width and height above 0";
    if (!box && !finite_above(f.radius, 0)) return "a circle needs a radius above 0";
    if (!std::isfinite(f.offset_x) || !std::isfinite(f.offset_y))
        return "a fixture's offset must be finite";
    if (!finite_at_least(f.density, 0) || !finite_at_least(f.friction, 0) ||
        !finite_at_least(f.restitution, 0))
        return "density, friction and restitution must be 0 or more";
    return nullptr;
}

void report(const char* what, const char* fault) {
    std::fprintf(stderr, "physics: %s refused: %s\n", what, fault);
}

// Joints that Box2D removes along with one of their bodies leave the joint table too.
class JointFarewell final : public b2DestructionListener {
public:
    explicit JointFarewell(std::unordered_map<int, b2RevoluteJoint*>& joints) : joints_(joints) {}
    void SayGoodbye(b2Joint* joint) override {
        joints_.erase(static_cast<int>(joint->GetUserData().pointer));
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    std::unordered_map<int, b2RevoluteJoint*>& joints_;
};

}  // namespace

struct World::Impl {
    struct Bound {
        b2Body* body;
        Instance* instance;
    };

    explicit Impl(const WorldDef& d)
        : def(d),
          farewell(joints),
          world(b2Vec2(static_cast<float>(d.gravity_x), static_cast<float>(d.gravity_y))) {
        world.SetDestructionListener(&farewell);
    }

    b2Vec2 metres(double x, double y) const {
        return b2Vec2(static_cast<float>(x * def.metres_per_pixel),
                      static_cast<float>(y * def.metres_per_pixel));
    }
    double pixels(float m) const { return m / def.metres_per_pixel; }

    b2Body* body(InstanceId id) const {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.body;
    }
    b2RevoluteJoint* joint(int n) const {
        auto it = joints.find(n);
        return it == joints.end() ? nullptr : it->second;
    }

    void add_fixture(b2Body& b, const FixtureDef& f) const {
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        b2Vec2 centre = metres(f.offset_x, f.offset_y);
        if (f.shape == FixtureShape::Box) {
            box.SetAsBox(static_cast<float>(f.width / 2 * def.metres_per_pixel),
                         static_cast<float>(f.height / 2 * def.metres_per_pixel), centre, 0);
            fd.shape = &box;
        } else {
            circle.m_p = centre;
            circle.m_radius = static_cast<float>(f.radius * def.metres_per_pixel);
            fd.shape = &circle;
        }
        fd.density = static_cast<float>(f.density);
        fd.friction = static_cast<float>(f.friction);
        fd.restitution = static_cast<float>(f.restitution);
        b.CreateFixture(&fd);
    }

    WorldDef def;
    std::unordered_map<InstanceId, Bound> bodies;
    std::unordered_map<int, b2RevoluteJoint*> joints;
    int next_joint = 0;
    JointFarewell farewell;  // outlives the world that calls it
    b2World world;
};

std::unique_ptr<World> World::create(const WorldDef& def) {
    if (const char* fault = world_fault(def)) {
        report("world", fault);
        return nullptr;
    }
    return std::unique_ptr<World>(new World(def));
}

World::World(const WorldDef& def) : impl_(std::make_unique<Impl>(def)) {}
World::~World() = default;

const WorldDef& World::def() const {
    return impl_->def;
}

bool World::add_body(Instance& inst, const BodyDef& def) {
    if (has_body(inst.id())) {
        report("body", "the instance has a body already");
        return false;
    }
    for (const FixtureDef& f : def.fixtures)
        if (const char* fault = fixture_fault(f)) {
            report("body", fault);
            return false;
        }
    if (!finite_at_least(def.linear_damping, 0) || !finite_at_least(def.angular_damping, 0)) {
        report("body", "damping must be 0 or more");
        return false;
    }
    b2BodyDef bd;
    bd.type = def.kind == BodyKind::Static ? b2_staticBody : b2_dynamicBody;
    bd.position = impl_->metres(inst.x, inst.y);
    bd.angle = to_body_angle(inst.image_angle);
    bd.linearDamping = static_cast<float>(def.linear_damping);
    bd.angularDamping = static_cast<float>(def.angular_damping);
    bd.fixedRotation = def.fixed_rotation;
    b2Body* body = impl_->world.CreateBody(&bd);
    for (const FixtureDef& f : def.fixtures) impl_->add_fixture(*body, f);
    impl_->bodies[inst.id()] = {body, &inst};
    return true;
}

bool World::has_body(InstanceId id) const {
    return impl_->body(id) != nullptr;
}

bool World::remove_body(InstanceId id) {
    auto it = impl_->bodies.find(id);
    if (it == impl_->bodies.end()) return false;
    impl_->world.DestroyBody(it->second.body);
    impl_->bodies.erase(it);
    return true;
}

std::size_t World::body_count() const {
    return impl_->bodies.size();
}

int World::add_revolute_joint(const RevoluteJointDef& def) {
    b2Body* a = impl_->body(def.body_a);
    b2Body* b = impl_->body(def.body_b);
    if (!a || !b || a == b) {
        report("joint", "it needs two different bodies of this world");
        return -1;
    }
    if (!std::isfinite(def.anchor_x) || !std::isfinite(def.anchor_y) ||
        !std::isfinite(def.lower_angle) || !std::isfinite(def.upper_angle) ||
        def.lower_angle > def.upper_angle) {
        report("joint",
               "its anchor and limits must be finite, the lower limit not above the upper");
        return -1;
    }
    b2RevoluteJointDef jd;
    jd.Initialize(a, b, impl_->metres(def.anchor_x, def.anchor_y));
    jd.enableLimit = def.limit;
    jd.lowerAngle = to_body_angle(def.upper_angle);
    jd.upperAngle = to_body_angle(def.lower_angle);
    jd.collideConnected = def.collide_connected;
    int n = impl_->next_joint++;
    jd.userData.pointer = static_cast<uintptr_t>(n);
    impl_->joints[n] = static_cast<b2RevoluteJoint*>(impl_->world.CreateJoint(&jd));
    return n;
}

bool World::remove_joint(int joint) {
    b2RevoluteJoint* j = impl_->joint(joint);
    if (!j) return false;
    impl_->world.DestroyJoint(j);
    impl_->joints.erase(joint);
    return true;
}

bool World::joint_exists(int joint) const {
    return impl_->joint(joint) != nullptr;
}

std::size_t World::joint_count() const {
    return impl_->joints.size();
}

bool World::set_joint_limit_enabled(int joint, bool on) {
    b2RevoluteJoint* j = impl_->joint(joint);
    if (j) j->EnableLimit(on);
    return j != nullptr;
}

bool World::set_joint_limits(int joint, double lower, double upper) {
    b2RevoluteJoint* j = impl_->joint(joint);
    if (!j || !std::isfinite(lower) || !std::isfinite(upper) || lower > upper) return false;
    j->SetLimits(to_body_angle(upper), to_body_angle(lower));
    return true;
}

std::optional<double> World::joint_angle(int joint) const {
    b2RevoluteJoint* j = impl_->joint(joint);
    if (!j) return std::nullopt;
    return to_screen_angle(j->GetJointAngle());
}

bool World::apply_force(InstanceId id, double x, double y, double force_x, double force_y) {
    b2Body* b = impl_->body(id);
    if (!b || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(force_x) ||
        !std::isfinite(force_y))
        return false;
    b->ApplyForce(b2Vec2(static_cast<float>(force_x), static_cast<float>(force_y)),
                  impl_->metres(x, y), true);
    return true;
}

void World::step(double seconds) {
    drop_orphans();
    if (!finite_above(seconds, 0)) return;
    impl_->world.Step(static_cast<float>(seconds), impl_->def.velocity_iterations,
                      impl_->def.position_iterations);
    update_instances();
}

void World::drop_orphans() {
    for (auto it = impl_->bodies.begin(); it != impl_->bodies.end();) {
        if (rt().find(it->first) == it->second.instance) {
            ++it;
            continue;
        }
        impl_->world.DestroyBody(it->second.body);
        it = impl_->bodies.erase(it);
    }
}

void World::update_instances() {
    for (auto& [id, bound] : impl_->bodies) {
        if (bound.body->GetType() == b2_staticBody) continue;
        const b2Vec2& p = bound.body->GetPosition();
        bound.instance->x = impl_->pixels(p.x);
        bound.instance->y = impl_->pixels(p.y);
        bound.instance->image_angle = to_screen_angle(bound.body->GetAngle());
    }
}

void World::draw_debug() {
    drop_orphans();
    DebugDraw drawer(impl_->def.metres_per_pixel);
    impl_->world.SetDebugDraw(&drawer);
    impl_->world.DebugDraw();
    impl_->world.SetDebugDraw(nullptr);
}

}  // namespace engine::physics
