// Room actions and facts that several room groups share.
#pragma once

#include "combat/combat.h"
#include "model/room.h"
#include "rooms/room_loop.h"

namespace ts {

// A temple hallway's entry: its description, then the random encounter roll.
template <void (*describe)()>
void enterHallway(Turn& t) {
    describe();
    runEncounter(t.player, kRandomEncounter);
}

// Rooms 2 and 8: boiling water carried in from the west hallway (room 4) cools off.
void coolBoilingWater(Turn& t);

// The Elixer spell, cast in the apothecary or the west hallway: one flask of boiling water
// becomes an elixer. Called after the spell was cast and paid for; answers true.
bool brewElixer(Turn& t);

// Whether the library's history book has been read: rooms that show the Q-shaped symbol
// name it as Oruvane's only then.
bool historyBookRead(const RoomArray& rooms);

}  // namespace ts
