// Room actions and facts that several room groups share.
#pragma once

#include "model/room.h"

namespace ts {

class Turn;

// Rooms 2 and 8: boiling water carried in from the west hallway (room 4) cools off.
void coolBoilingWater(Turn& t);

// The Elixer spell, cast in the apothecary or the west hallway: one flask of boiling water
// becomes an elixer. Called after the spell was cast and paid for; answers true.
bool brewElixer(Turn& t);

// Whether the library's history book has been read: rooms that show the Q-shaped symbol
// name it as Oruvane's only then.
bool historyBookRead(const RoomArray& rooms);

}  // namespace ts
