#include "engine/physics/room_physics.h"

#include <cstdio>

#include "engine/runtime/runtime.h"

namespace engine::physics {

WYRD_REGISTER_OBJECT(RoomPhysics, kRoomPhysicsObject);

void RoomPhysics::on_cleanup() {
    world.reset();
}

World* current_world() {
    if (!has_runtime()) return nullptr;
    auto* holder = static_cast<RoomPhysics*>(rt().nth(RoomPhysics::type_number(), 0));
    return holder ? holder->world.get() : nullptr;
}

World* create_world(const WorldDef& def) {
    if (!has_runtime()) {
        std::fprintf(stderr, "physics: world refused: no game is running\n");
        return nullptr;
    }
    if (World* existing = current_world()) return existing;
    std::unique_ptr<World> world = World::create(def);
    if (!world) return nullptr;
    auto* holder = rt().create<RoomPhysics>(0, 0);
    holder->visible = false;
    holder->world = std::move(world);
    return holder->world.get();
}

void step_frame() {
    if (World* w = current_world()) w->step(1.0 / rt().room_speed());
}

}  // namespace engine::physics
