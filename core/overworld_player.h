#pragma once
// The human the player steers through the overworld, the world's `char_player`, as the layers
// under the world reach it. It moves only while all of its movement locks let it, and each lock
// belongs to one owner: the dialog box and the encounter transition hold theirs from below the
// world, and look where the player stands. The world installs these; without it no player is
// found and no lock is held.

#include "core/hook.h"
#include "engine/runtime/instance.h"

enum class PlayerLock { Dialog, Encounter };

// The first overworld player, or nothing in a room without one (a battle, the shop).
inline constinit Hook<engine::Instance*()> OverworldPlayer_First;
// One lock of a player found above: 0 holds it still, 1 lets it go.
inline constinit Hook<void(engine::Instance& player, PlayerLock lock, double moveable)>
    OverworldPlayer_SetLock;
// The same lock of every overworld player.
inline constinit Hook<void(PlayerLock lock, double moveable)> OverworldPlayer_SetEveryLock;
