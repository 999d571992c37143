// The starting state of the world for the chosen circle.
#pragma once

#include "model/room.h"

namespace ts {

class Player;

// Numbers every room by its index (done once, before the title menu).
void numberRooms(RoomArray& rooms);

// Gives the rooms their starting doors, flags and items; reads only the player's circle.
void setUpWorld(RoomArray& rooms, const Player& player);

}  // namespace ts
