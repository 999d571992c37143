#include <array>

#include "rooms/rooms.h"

namespace ts {

namespace {

// Indexed by room number. The table keeps the name the game's design gives it, not the k
// prefix of other constants.
// NOLINTNEXTLINE(readability-identifier-naming)
constexpr std::array<RoomHandler, kRoomsInPlay> roomHandlers = {
    dungeonCell,              // 0
    dungeonHallway,           // 1
    secondFloorNorthHallway,  // 2
    library,                  // 3
    secondFloorWestHallway,   // 4
    secondFloorEastHallway,   // 5
    apothecary,               // 6
    tunnel,                   // 7
    secondFloorSouthHallway,  // 8
    firstFloorSouthHallway,   // 9
    firstFloorWestHallway,    // 10
    firstFloorEastHallway,    // 11
    vorhaddinPrayerRoom,      // 12
    selenthePrayerRoom,       // 13
    firstFloorNorthHallway,   // 14
    treasury,                 // 15
    ceremonialCentre,         // 16
    ceremonialDarkSide,       // 17
    ruins,                    // 18
    coast,                    // 19
    ceremonialLightSide,      // 20
    templeWithStatues,        // 21
    frontOfTemple,            // 22
    southOfRuins,             // 23
};

}  // namespace

RoomHandler roomHandler(int n) {
    return roomHandlers[static_cast<std::size_t>(n)];
}

}  // namespace ts
