// The rooms of the game, with their stable numbers and their place in the room order.
#include "engine/runtime/room.h"

WYRD_ROOM(room_boot, 4, 0) {}
WYRD_ROOM(room_logo, 5, 1) {}
