#include "world/wentail.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/physics/room_physics.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(ground, 1364);
WYRD_REGISTER_OBJECT(obj_wentail_start, 1365);
WYRD_REGISTER_OBJECT(obj_wentail, 1366);
WYRD_REGISTER_OBJECT(obj_wentail_end, 11);

namespace {

namespace phys = engine::physics;
namespace gfx = engine::gfx;

constexpr double kRoomWidth = 640, kFloorDepth = 140;
constexpr double kLinkRadius = 1.4;
constexpr double kLinkDensity =
    6;  // heavy enough that the pull swings the tail rather than flinging it
constexpr double kLinkDamping = 0.6;
constexpr double kBendLimit = 15;
constexpr double kReach = 30, kPullMax = 200, kRestX = 100, kRestY = 340;
constexpr int kFloorTop = 0x8A6A9A,
              kFloor = 0x2A1620;  // pale stone over dark (blue in the high byte)

// The shop's world at 10 px a metre pulls at 400 px/s², so a tail let go drops to the floor in
// about half a second instead of drifting down like a feather.
phys::World* world() {
    phys::World* w = phys::current_world();
    if (w) return w;
    phys::WorldDef def;
    def.gravity_y = 40;
    return phys::create_world(def);
}

phys::BodyDef link_body() {
    phys::BodyDef def;
    def.fixtures.push_back(phys::FixtureDef::circle(kLinkRadius));
    def.fixtures.back().density = kLinkDensity;
    def.linear_damping = def.angular_damping = kLinkDamping;
    return def;
}

bool tail_worn() {
    return (Flag_GetShopMask(FLAG_DYNAMIC_SHOP_EQUIPPED) >> SHOP_ITEM_TAIL) & 1;
}

}  // namespace

WentailPull Wentail_Pull(double tip_x, double tip_y, double px, double py) {
    const double dx = px - tip_x, dy = py - tip_y, to_tip = std::hypot(dx, dy);
    if (to_tip > kReach || to_tip == 0) return {};
    const double strength = std::max(0.0, kPullMax - std::hypot(px - kRestX, py - kRestY));
    return {dx / to_tip * strength, dy / to_tip * strength};
}

// ---- ground

void ground::on_create() {
    phys::World* w = world();
    if (!w) return;
    phys::BodyDef floor;
    floor.kind = phys::BodyKind::Static;
    phys::FixtureDef box = phys::FixtureDef::box(kRoomWidth, kFloorDepth);
    box.offset_x = kRoomWidth / 2;
    box.offset_y = kFloorDepth / 2;
    floor.fixtures.push_back(box);
    w->add_body(*this, floor);
}

void ground::on_draw() {
    const int old = gfx::get_color();
    gfx::set_color(kFloor);
    gfx::draw_rectangle(x, y, x + kRoomWidth, y + kFloorDepth, false);
    gfx::set_color(kFloorTop);
    gfx::draw_rectangle(x, y, x + kRoomWidth, y + 1, false);
    gfx::set_color(old);
    if (phys::World* w = phys::current_world()) w->draw_debug();
}

// ---- the root and its chain

void obj_wentail_start::on_create() {
    phys::World* w = world();
    if (!w) return;
    phys::BodyDef pin;
    pin.kind = phys::BodyKind::Static;
    pin.fixtures.push_back(phys::FixtureDef::circle(kLinkRadius));
    w->add_body(*this, pin);
}

void obj_wentail_start::on_step() {
    if (state == 0) build_chain();
}

void obj_wentail_start::build_chain() {
    phys::World* w = phys::current_world();
    if (!w) return;
    engine::Instance* previous = this;
    for (int i = 1; i <= static_cast<int>(all_chain); ++i) {
        const bool last = i == static_cast<int>(all_chain);
        const int object = last ? static_cast<int>(hanged_obj) : obj_wentail::type_number();
        engine::Instance* link =
            engine::rt().create_at_depth(object, x + WENTAIL_LINK_GAP * i, y, depth);
        w->add_body(*link, link_body());
        phys::RevoluteJointDef pin;
        pin.body_a = previous->id();
        pin.body_b = link->id();
        pin.anchor_x = previous->x + WENTAIL_LINK_GAP;
        pin.anchor_y = previous->y;
        // The first pin turns freely; the rest bend a little each, so the tail curls but never
        // kinks.
        pin.limit = i > 1;
        pin.upper_angle = i > 1 ? kBendLimit : 360;
        pin.collide_connected = i > 1;
        const int joint = w->add_revolute_joint(pin);
        link->set_field("joint_id", joint);
        if (previous != this) previous->set_field("next_tail", static_cast<double>(link->id()));
        allobj.push_back(static_cast<double>(link->id()));
        previous = link;
    }
    state = 1;
}

// ---- links

// Drawn at the shop's scale of 2, so the chain of 3 px pins reads as a tail, not a string.
void obj_wentail::on_create() {
    sprite_index = spr_wentail;
    image_index = 0;
    image_speed = 0;
    image_xscale = image_yscale = 2;
}

void obj_wentail_end::on_create() {
    obj_wentail::on_create();
    image_index = 1;
}

void obj_wentail_end::on_step() {
    if (!tail_worn() || !engine::input::mouse_down(engine::input::kMouseLeft)) return;
    const WentailPull pull =
        Wentail_Pull(x, y, engine::input::mouse_room_x(), engine::input::mouse_room_y());
    if (pull.fx == 0 && pull.fy == 0) return;
    if (phys::World* w = phys::current_world()) w->apply_force(id(), x, y, pull.fx, pull.fy);
}
