#pragma once
// The room's physics world. It is held by an engine instance of the room, so it
// goes when the room is left (and is kept with a persistent room), and its bodies
// go with it.

#include <memory>

#include "engine/physics/world.h"
#include "engine/runtime/object_type.h"

namespace engine::physics {

constexpr int kRoomPhysicsObject = 65000;

class RoomPhysics : public Instance {
    WYRD_OBJECT(RoomPhysics, Instance)
public:
    void on_cleanup() override;
    std::unique_ptr<World> world;
};

// The current room's world, made with these settings when the room has none. A room has
// one world: asking again gives the one it has. nullptr, with the reason on stderr, for
// bad settings or when no game is running.
World* create_world(const WorldDef& def = {});
World* current_world();  // nullptr when the room has no world

// One frame of the current room's world at the room speed; the runtime calls it after
// the end step.
void step_frame();

}  // namespace engine::physics
