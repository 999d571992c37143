// Every room's number, its index in the room array (one per row of model/room_list.h), and
// the circles' numbers. Rooms are named by floor: the "second floor" lies just above the
// dungeon, the first floor above it.
#pragma once

#include "model/room_list.h"

namespace ts {

namespace room {
// room::kDungeonCell = 0, room::kDungeonHallway = 1 and so on, one per row of the list.
#define TS_ROOM_NUMBER(number, name, handler) inline constexpr int name = (number);
TS_ROOMS(TS_ROOM_NUMBER)
#undef TS_ROOM_NUMBER
}  // namespace room

// The Circles of Magic, as the player's circle holds them.
inline constexpr int kSorcery = 1;
inline constexpr int kElementalism = 2;
inline constexpr int kThoughtcraft = 3;
inline constexpr int kSpirit = 4;

}  // namespace ts
