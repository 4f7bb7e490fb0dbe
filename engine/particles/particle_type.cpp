#include "engine/particles/particle_type.h"

#include <cmath>

namespace engine::particles {

int ColorFade::at(double t) const {
    if (count <= 1) return stops[0];
    if (count == 2) return gfx::merge_color(stops[0], stops[1], t);
    return t < 0.5 ? gfx::merge_color(stops[0], stops[1], t * 2)
                   : gfx::merge_color(stops[1], stops[2], t * 2 - 1);
}

const char* particle_type_fault(const ParticleType& t) {
    const double numbers[] = {
        t.size_min,  t.size_max,          t.size_increase,   t.alpha_start,    t.alpha_end,
        t.speed_min, t.speed_max,         t.speed_increase,  t.direction_min,  t.direction_max,
        t.gravity,   t.gravity_direction, t.orientation_min, t.orientation_max};
    for (double n : numbers)
        if (!std::isfinite(n)) return "every number of the type must be finite";
    if (t.size_min < 0 || t.size_max < 0) return "sizes must be 0 or more";
    if (t.life_min < 1 || t.life_max < 1) return "a particle must live at least one frame";
    if (t.color.count < 1 || t.color.count > 3) return "a colour fade has one to three colours";
    return nullptr;
}

}  // namespace engine::particles
