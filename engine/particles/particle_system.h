#pragma once
// A particle system: an engine instance holding the particles emitted into it.
// It moves them at the start of every frame, before anything emits, and draws
// them at its depth among the other instances, so a new particle shows first
// where it was born. Destroy it like any instance; a room change takes it along
// unless it is persistent.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/particles/particle_type.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

namespace engine::particles {

constexpr int kParticleSystemObject = 65001;
constexpr std::size_t kMaxParticles = 1 << 17;  // a system refuses to hold more

struct Particle {
    float x, y;
    float vx, vy;  // pixels a frame
    float size;
    float turn_cos, turn_sin;      // the drawn rotation
    float offset_cos, offset_sin;  // its turn against the motion, when it follows the motion
    float direction;               // where a resting particle sets off when its speed grows
    int age, life;                 // frames
    std::uint16_t kind;

    float angle() const;  // the drawn rotation in degrees, counter-clockwise
};

enum class RegionShape { Rectangle, Ellipse };

struct Region {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    RegionShape shape = RegionShape::Rectangle;
};

class ParticleSystem : public Instance {
    WYRD_OBJECT(ParticleSystem, Instance)
public:
    // n particles of the type at a point, or spread evenly over a region. False, with the
    // reason on stderr, for a malformed type or a negative n, when nothing is emitted, and
    // when the system is full, when as many as fit are.
    bool emit(const ParticleType& type, double x, double y, int n = 1);
    bool emit_region(const ParticleType& type, const Region& region, int n);

    std::size_t count() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    void clear();

    void on_begin_step() override;
    void on_draw() override;

private:
    struct Kind {
        ParticleType type;
        float gravity_x, gravity_y;
    };
    template <class Place>
    bool emit_with(const ParticleType& type, int n, Place place);
    std::uint16_t kind_of(const ParticleType& type);
    void forget_unused_kinds();
    void advance(Particle& p, const Kind& k) const;

    std::vector<Particle> particles_;
    std::vector<Kind> kinds_;
    std::vector<gfx::Vertex> normal_mesh_, additive_mesh_;  // kept to spare an allocation a frame
};

// A new system at the depth; nullptr when no game is running.
ParticleSystem* create_system(double depth);
// The system with this id, or nullptr when it is gone or the id names something else.
ParticleSystem* find_system(InstanceId id);

}  // namespace engine::particles
