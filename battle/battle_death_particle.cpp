/*
 * Dissolves a sprite by moving a scan line down it, sending up specks from the rows it passes and
 * drawing only what lies below. The first alarm checks the sprite and start() makes two helper
 * instances, a particle system and a shape carrier, which are kept by id and looked up again at
 * each use. on_step advances _line, which on_draw reads to cut the picture. The object removes
 * itself when the scan is done and no speck is left, and on_cleanup releases the helpers and the
 * surface.
 */
#include "battle/battle_death_particle.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_defs.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_death_particle_collision, 1226);
WYRD_REGISTER_OBJECT(battle_death_particle, 1227);

namespace gfx = engine::gfx;
namespace particles = engine::particles;

namespace {

constexpr double kRoomWidth = 640, kRoomHeight = 480;
constexpr double kRowStep = 2, kColumnStep = 2;
constexpr int kRowsPerFrame = 4;

// Each speck is 2 px, the same as the scan spacing, and leaves within 20 degrees of straight up.
// It fades over 20 to 60 steps, which is how long the object outlives its scan.
particles::ParticleType rising_speck() {
    particles::ParticleType t;
    t.shape = particles::ParticleShape::Pixel;
    t.size_min = t.size_max = 2;
    t.color = particles::ColorFade::one(gfx::kWhite);
    t.alpha_start = 1, t.alpha_end = 0;
    t.life_min = 20, t.life_max = 60;
    t.direction_min = 70, t.direction_max = 110;
    t.speed_min = 0.1, t.speed_max = 0.5, t.speed_increase = 0.2;
    return t;
}

const engine::Sprite* sprite_of(double number) {
    // The negated comparison also turns away NaN. The upper limit stops infinity, which equals its
    // own floor, and keeps the cast within int.
    if (!(number >= 0) || number != std::floor(number) || number > 1e9) return nullptr;
    return engine::Assets::get().sprite(static_cast<int>(number));
}

engine::InstanceId as_id(double id) {
    return static_cast<engine::InstanceId>(id);
}

}  // namespace

void battle_death_particle::on_create() {
    image_alpha = 0;
    _line = 0;
    // The delay of one step lets the creator set the sprite and scales before they are read.
    alarm[0] = 1;
}

void battle_death_particle::on_alarm(int n) {
    if (n != 0) return;
    if (sprite_of(sprite))
        start();
    else
        engine::rt().destroy(this);
}

// Runs only after on_alarm has found the sprite, as the lookup for _line is dereferenced without a
// test.
void battle_death_particle::start() {
    speck_ = rising_speck();
    if (particles::ParticleSystem* system = particles::create_system(DEPTH_TOP))
        _system = static_cast<double>(system->id());
    auto* carrier = engine::rt().create<battle_death_particle_collision>(x, y);
    carrier->sprite_index = static_cast<int>(sprite);
    carrier->image_speed = 0;
    carrier->image_xscale = scale_x;
    carrier->image_yscale = scale_y;
    carrier->image_angle = image_angle;
    carrier->visible = false;  // only its shape is wanted
    _probe = static_cast<double>(carrier->id());
    // The scan starts at the scaled top edge, but not above the room: y 200, origin 50 and scale 2
    // give row 100.
    _line = std::max(0.0, y - sprite_of(sprite)->origin_y * scale_y);
}

engine::Instance* battle_death_particle::probe() const {
    return engine::rt().find(as_id(_probe));
}

// With y 200, origin 50, height 80 and scale 2 the bottom is 200 - 100 + 160 = 260.
double battle_death_particle::sprite_bottom() const {
    const engine::Sprite* s = sprite_of(sprite);
    return s ? y - s->origin_y * scale_y + s->height * scale_y : 0;
}

// Every second pixel of the scan line that lies in the sprite sends up a speck.
void battle_death_particle::scan_row(const engine::Instance& carrier) {
    const engine::Shape* shape = carrier.shape();
    particles::ParticleSystem* system = particles::find_system(as_id(_system));
    if (!shape || !system || _line < shape->box.top || _line > shape->box.bottom) return;
    // Columns are rounded up to the 2 px grid, so a left edge of 33 starts at 34, and a sprite
    // partly off the room starts at 0.
    const double from = std::max(0.0, std::ceil(shape->box.left / kColumnStep) * kColumnStep);
    const double to = std::min(kRoomWidth - kColumnStep, shape->box.right);
    for (double px = from; px <= to; px += kColumnStep)
        if (shape->contains(px, _line)) system->emit(speck_, px, _line);
}

// The scan ends at the room's bottom even when the sprite reaches further, so the dissolve
// always goes once its specks have faded.
void battle_death_particle::on_step() {
    engine::Instance* carrier = probe();
    // There is no carrier until start() has run, so the line stays at 0 and on_draw shows nothing.
    if (!carrier) return;
    for (int i = 0; i < kRowsPerFrame && _line < kRoomHeight; ++i) {
        scan_row(*carrier);
        _line += kRowStep;
    }
    particles::ParticleSystem* system = particles::find_system(as_id(_system));
    const bool scanned = _line > sprite_bottom() || _line >= kRoomHeight;
    // Destroying it sooner would take the particle system along and cut off specks still rising.
    if (scanned && (!system || system->count() == 0)) engine::rt().destroy(this);
}

// The sprite is shown only below the scan line, so it vanishes from the top as the specks rise.
void battle_death_particle::on_draw() {
    if (_line == 0) return;
    int surface = static_cast<int>(_surface);
    // The surface is made on the first draw, and again whenever it no longer exists.
    if (!gfx::surface_exists(surface)) {
        surface = gfx::surface_create(static_cast<int>(kRoomWidth), static_cast<int>(kRoomHeight));
        _surface = surface;
    }
    if (!gfx::surface_set_target(surface)) return;
    // The surface keeps its pixels between frames, so it is cleared to transparent before the
    // sprite is drawn again.
    gfx::draw_clear_alpha(gfx::kBlack, 0);
    gfx::draw_sprite_ext(static_cast<int>(sprite), 0, x, y, scale_x, scale_y, image_angle,
                         gfx::kWhite, 1);
    gfx::surface_reset_target();
    const double top = std::max(0.0, _line - kRowStep);
    if (top >= kRoomHeight) return;
    gfx::draw_surface_part_ext(surface, 0, top, kRoomWidth, kRoomHeight - top, 0, top, 1, 1,
                               gfx::kWhite, 1);
}

// The particle system and the carrier are instances of their own and would stay behind without
// this.
void battle_death_particle::on_cleanup() {
    if (gfx::surface_exists(static_cast<int>(_surface)))
        gfx::surface_free(static_cast<int>(_surface));
    _surface = -1;
    if (engine::Instance* system = particles::find_system(as_id(_system)))
        engine::rt().destroy(system);
    if (engine::Instance* carrier = probe()) engine::rt().destroy(carrier);
}
