#include <array>
#include <cstddef>

#include "model/room_list.h"
#include "rooms/rooms.h"

namespace ts {

namespace {

// Indexed by room number, since the list runs in number order. The table keeps the name
// the game's design gives it, not the k prefix of other constants.
// NOLINTNEXTLINE(readability-identifier-naming)
constexpr std::array<RoomHandler, kRoomsInPlay> roomHandlers = {
#define TS_ROOM_HANDLER(number, name, handler) handler,
    TS_ROOMS(TS_ROOM_HANDLER)
#undef TS_ROOM_HANDLER
};

}  // namespace

RoomHandler roomHandler(int n) {
    return roomHandlers[static_cast<std::size_t>(n)];
}

}  // namespace ts
