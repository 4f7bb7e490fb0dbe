/*
 * Each half of the broken button is an instance of its own, drawn by hand as a textured quad over
 * half of the button's sprite. shatter() hands a piece its sprite and its half number, kept in
 * image_index, and on_draw() reads both back every frame. In between, the speed, gravity and
 * image_angle tween set at creation move and turn it, until it leaves the room and destroys
 * itself.
 */
#include "encounters/king/break_mercy.h"

#include <array>
#include <cmath>

#include "battle/battle_defs.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(break_mercy, 2003);

namespace gfx = engine::gfx;

namespace {

struct Throw {
    double turn, gravity_toward, direction;
};
// The row number becomes the piece's image_index, so row 0 must stay the left half: 145 degrees
// sends it leftwards, 35 sends the other one right.
constexpr std::array<Throw, 2> kHalves{{{70, -100, 145}, {-70, -80, 35}}};
constexpr double kGravity = 0.25, kSpeed = 9, kTurnFrames = 60;

}  // namespace

void break_mercy::shatter(const engine::Instance& button) {
    for (size_t half = 0; half < kHalves.size(); ++half) {
        auto* piece = static_cast<break_mercy*>(
            engine::rt().create_at_depth(type_number(), button.x, button.y, DEPTH_BATTLE_UI));
        piece->button_sprite = button.sprite_index;
        piece->image_index = static_cast<double>(half);
        piece->gravity = kGravity;
        piece->gravity_direction = kHalves[half].gravity_toward;
        piece->set_speed(kSpeed);
        piece->set_direction(kHalves[half].direction);
        Anim_Create(*piece, "image_angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, kHalves[half].turn,
                    kTurnFrames);
    }
}

// Its half of the button's idle picture, turned about the point where the button stood.
void break_mercy::on_draw() {
    const engine::Sprite* s = engine::Assets::get().sprite(static_cast<int>(button_sprite));
    if (!s) return;
    const bool right = image_index >= 1;
    const double left_edge = right ? s->width / 2.0 : 0, width = s->width / 2.0;
    // Negated because y grows downwards on screen: a positive image_angle then turns the quad
    // counterclockwise.
    const double a = -image_angle * M_PI / 180, c = std::cos(a), sn = std::sin(a);
    auto corner = [&](double px, double py, float u, float v) {
        const double dx = px - s->origin_x, dy = py - s->origin_y;
        return gfx::Vertex{static_cast<float>(x + dx * c - dy * sn),
                           static_cast<float>(y + dx * sn + dy * c),
                           u,
                           v,
                           gfx::kWhite,
                           1};
    };
    const float u0 = right ? 0.5f : 0.0f, u1 = right ? 1.0f : 0.5f;
    // Strip order, top pair then bottom pair. Listing the corners around the edge instead would
    // fold the quad over itself.
    const std::array<gfx::Vertex, 4> quad{
        corner(left_edge, 0, u0, 0), corner(left_edge + width, 0, u1, 0),
        corner(left_edge, s->height, u0, 1), corner(left_edge + width, s->height, u1, 1)};
    gfx::draw_primitive_sprite(gfx::Primitive::TriangleStrip, quad, static_cast<int>(button_sprite),
                               0);
}

void break_mercy::on_outside_room() {
    engine::rt().destroy(this);
}
