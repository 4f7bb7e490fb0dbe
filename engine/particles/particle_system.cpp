/*
 * Simulates and draws particles that share their types. Emission checks the type, stores it among
 * the kinds and gives each new particle random values and the index of its kind. on_begin_step
 * ages and moves particles and drops those whose life is over; on_draw turns the rest into two
 * meshes, one per blend. Code that removes or reorders kinds must clear or renumber the particles
 * with them, or their indices go stale.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/particles/particle_mesh.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

namespace engine::particles {

WYRD_REGISTER_OBJECT(ParticleSystem, kParticleSystemObject);

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;
constexpr size_t kKindsKept = 64;  // beyond this many, types no particle uses are forgotten
constexpr size_t kMostKinds = std::numeric_limits<std::uint16_t>::max();

bool refuse(const char* fault) {
    std::fprintf(stderr, "particles: emission refused: %s\n", fault);
    return false;
}

float to_float(double v) {
    return static_cast<float>(v);
}

}  // namespace

template <class Place>
bool ParticleSystem::emit_with(const ParticleType& type, int n, Place place) {
    if (const char* fault = particle_type_fault(type)) return refuse(fault);
    if (n < 0) return refuse("the number of particles cannot be negative");
    if (n == 0) return true;
    // Has to come before kind_of: renumbering afterwards could leave the index in kind pointing at
    // another type.
    if (kinds_.size() >= kMostKinds) forget_unused_kinds();
    if (kinds_.size() >= kMostKinds) return refuse("the system holds too many particle types");
    std::uint16_t kind = kind_of(type);
    // Emits what fits: with room for 3 and n at 5, 3 particles are made and the result is false,
    // so false does not mean that none appeared.
    size_t made = std::min(static_cast<size_t>(n), kMaxParticles - particles_.size());
    Random& r = rng();
    for (size_t i = 0; i < made; ++i) {
        Particle p{};
        place(r, p);
        p.life = static_cast<int>(r.irandom_range(type.life_min, type.life_max));
        p.size = to_float(r.random_range(type.size_min, type.size_max));
        double speed = r.random_range(type.speed_min, type.speed_max);
        double direction = r.random_range(type.direction_min, type.direction_max);
        p.vx = to_float(speed * std::cos(direction * kRadiansPerDegree));
        // Negated because y grows downward: direction 90 at speed 2 gives a velocity of (0, -2),
        // upward.
        p.vy = to_float(-speed * std::sin(direction * kRadiansPerDegree));
        p.direction = to_float(direction);
        double orientation = r.random_range(type.orientation_min, type.orientation_max);
        double turn =
            (type.orient_along_motion ? direction + orientation : orientation) * kRadiansPerDegree;
        p.turn_cos = to_float(std::cos(turn)), p.turn_sin = to_float(std::sin(turn));
        // The offset is kept apart from the turn so that advance can add it to a motion whose
        // direction changes later.
        p.offset_cos = to_float(std::cos(orientation * kRadiansPerDegree));
        p.offset_sin = to_float(std::sin(orientation * kRadiansPerDegree));
        p.kind = kind;
        particles_.push_back(p);
    }
    if (made < static_cast<size_t>(n)) {
        std::fprintf(stderr, "particles: the system is full: %zu of %d particles emitted\n", made,
                     n);
        return false;
    }
    return true;
}

bool ParticleSystem::emit(const ParticleType& type, double x, double y, int n) {
    if (!std::isfinite(x) || !std::isfinite(y)) return refuse("the point must be finite");
    return emit_with(type, n, [&](Random&, Particle& p) { p.x = to_float(x), p.y = to_float(y); });
}

bool ParticleSystem::emit_region(const ParticleType& type, const Region& g, int n) {
    if (!std::isfinite(g.x1) || !std::isfinite(g.y1) || !std::isfinite(g.x2) ||
        !std::isfinite(g.y2))
        return refuse("the region must be finite");
    if (g.shape == RegionShape::Rectangle)
        return emit_with(type, n, [&](Random& r, Particle& p) {
            p.x = to_float(r.random_range(g.x1, g.x2));
            p.y = to_float(r.random_range(g.y1, g.y2));
        });
    double cx = (g.x1 + g.x2) / 2, cy = (g.y1 + g.y2) / 2, rx = (g.x2 - g.x1) / 2,
           ry = (g.y2 - g.y1) / 2;
    return emit_with(type, n, [&](Random& r, Particle& p) {
        // A draw of 0.25 gives a reach of 0.5, so a quarter of the particles fall within half the
        // radius, which holds a quarter of the area. Without the root they would crowd the centre.
        double a = r.random(2 * M_PI), reach = std::sqrt(r.next_unit());  // even over the area
        p.x = to_float(cx + rx * reach * std::cos(a));
        p.y = to_float(cy + ry * reach * std::sin(a));
    });
}

// Rebuilt from the stored sine and cosine, so it lies between -180 and 180: a turn of 270 reads as
// -90.
float Particle::angle() const {
    return to_float(std::atan2(turn_sin, turn_cos) / kRadiansPerDegree);
}

void ParticleSystem::clear() {
    particles_.clear();
    kinds_.clear();
}

std::uint16_t ParticleSystem::kind_of(const ParticleType& type) {
    // Looks from the newest kind back and adds one when no equal type is found. Gravity becomes a
    // vector here, once per kind, instead of for each particle in each step.
    for (size_t i = kinds_.size(); i-- > 0;)
        if (kinds_[i].type == type) return static_cast<std::uint16_t>(i);
    double g = type.gravity_direction * kRadiansPerDegree;
    kinds_.push_back(
        {type, to_float(type.gravity * std::cos(g)), to_float(-type.gravity * std::sin(g))});
    return static_cast<std::uint16_t>(kinds_.size() - 1);
}

// Compacts kinds_ in place. With kinds A, B, C and particles using A and C, renumber goes from
// {-1, -1, -1} to {0, -1, 0} to {0, -1, 1}, so C moves to index 1 and its particles follow.
void ParticleSystem::forget_unused_kinds() {
    std::vector<int> renumber(kinds_.size(), -1);
    for (const Particle& p : particles_) renumber[p.kind] = 0;
    size_t kept = 0;
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (renumber[i] == 0) {
            renumber[i] = static_cast<int>(kept);
            kinds_[kept++] = kinds_[i];
        }
    kinds_.resize(kept);
    for (Particle& p : particles_) p.kind = static_cast<std::uint16_t>(renumber[p.kind]);
}

void ParticleSystem::advance(Particle& p, const Kind& k) const {
    const ParticleType& t = k.type;
    p.size = std::max(0.0f, p.size + to_float(t.size_increase));
    if (t.speed_increase != 0) {
        float speed = std::hypot(p.vx, p.vy);
        float grown = std::max(0.0f, speed + to_float(t.speed_increase));
        // Scaling keeps the heading: (3, -4) has speed 5, and an increase of 1 makes it (3.6,
        // -4.8). At rest there is no heading, so the emitted direction serves.
        if (speed > 0) {
            p.vx *= grown / speed, p.vy *= grown / speed;
        } else {
            double d = p.direction * kRadiansPerDegree;
            p.vx = to_float(grown * std::cos(d)), p.vy = to_float(-grown * std::sin(d));
        }
    }
    p.vx += k.gravity_x;
    p.vy += k.gravity_y;
    p.x += p.vx;
    p.y += p.vy;
    // Without motion there is no direction to follow and the division by speed below would be by
    // 0, so the last turn stays.
    if (!t.orient_along_motion || (p.vx == 0 && p.vy == 0)) return;
    // The motion's direction turned by the offset, without an angle in between.
    float speed = std::hypot(p.vx, p.vy), c = p.vx / speed, s = -p.vy / speed;
    p.turn_cos = c * p.offset_cos - s * p.offset_sin;
    p.turn_sin = s * p.offset_cos + c * p.offset_sin;
}

void ParticleSystem::on_begin_step() {
    size_t kept = 0;
    for (Particle& p : particles_) {
        // Age goes up before the test, so a life of 1 ends at the first step. Survivors move down
        // over the dropped ones and keep their order.
        if (++p.age >= p.life) continue;
        advance(p, kinds_[p.kind]);
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    if (particles_.empty())
        kinds_.clear();
    else if (kinds_.size() > kKindsKept)
        forget_unused_kinds();
}

void ParticleSystem::on_draw() {
    normal_mesh_.clear();
    additive_mesh_.clear();
    for (const Particle& p : particles_) {
        const ParticleType& t = kinds_[p.kind].type;
        // Age 15 of 60 gives 0.25, so an alpha going from 1 to 0 stands at 0.75.
        double life = static_cast<double>(p.age) / p.life;
        ParticleLook look{p.x,
                          p.y,
                          p.size,
                          p.turn_cos,
                          p.turn_sin,
                          t.color.at(life),
                          to_float(t.alpha_start + (t.alpha_end - t.alpha_start) * life)};
        append_particle(t.additive ? additive_mesh_ : normal_mesh_, t.shape, look);
    }
    if (!normal_mesh_.empty()) gfx::draw_primitive(gfx::Primitive::TriangleList, normal_mesh_);
    if (additive_mesh_.empty()) return;
    // Additive particles are drawn after the normal ones, whatever their order of emission, and
    // the mode is then set to Normal for the draws that follow.
    gfx::set_blend_mode(gfx::BlendMode::Add);
    gfx::draw_primitive(gfx::Primitive::TriangleList, additive_mesh_);
    gfx::set_blend_mode(gfx::BlendMode::Normal);
}

ParticleSystem* create_system(double depth) {
    if (!has_runtime()) {
        std::fprintf(stderr, "particles: no system without a running game\n");
        return nullptr;
    }
    return rt().create_at_depth<ParticleSystem>(0, 0, depth);
}

ParticleSystem* find_system(InstanceId id) {
    if (!has_runtime()) return nullptr;
    Instance* inst = rt().find(id);
    // This check is what makes the cast below valid: the id of an instance of some other object
    // gives null.
    if (!inst || !ObjectRegistry::get().is_a(inst->object_index(), kParticleSystemObject))
        return nullptr;
    return static_cast<ParticleSystem*>(inst);
}

}  // namespace engine::particles
