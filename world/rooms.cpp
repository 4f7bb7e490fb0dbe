// The rooms of the game: their stable numbers (warps and save files store them)
// and their place in the room order, with what stands in each.
#include "battle/battle.h"
#include "battle/gameover.h"
#include "core/world.h"
#include "engine/runtime/room.h"

WYRD_ROOM(room_boot, 4, 0) { r.place<world>(0, 0); }
WYRD_ROOM(room_logo, 5, 1) {}
WYRD_ROOM(Room_Final, 0, 10) {}
WYRD_ROOM(room_battle, 9, 90) { r.place<battle>(0, 0); }
WYRD_ROOM(room_gameover, 10, 91) { r.place<gameover>(0, 0); }
