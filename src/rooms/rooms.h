// The room handlers, one per row of model/room_list.h, which names each one's file.
#pragma once

#include "model/room.h"
#include "model/room_list.h"

namespace ts {

#define TS_DECLARE_ROOM_HANDLER(number, name, handler) \
    void handler(Player& player, RoomArray& rooms, int& roomNumber);
TS_ROOMS(TS_DECLARE_ROOM_HANDLER)
#undef TS_DECLARE_ROOM_HANDLER

// The handler of room n (0 to kRoomsInPlay - 1).
RoomHandler roomHandler(int n);

}  // namespace ts
