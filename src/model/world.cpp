/*
 * Holds the starting state of the rooms as tables of exits, flags and items, and writes them into
 * the room array. The player's circle decides the beam of light and some of the items, so it must
 * be set before setUpWorld runs. Exits and flags are overwritten but items are added, so a second
 * run on the same rooms would raise the item counts.
 */
#include "model/world.h"

#include <string_view>

#include "model/player.h"
#include "model/room_numbers.h"
#include "model/room_state.h"

namespace ts {

namespace {

// The arguments of one setExit call as data. A slot without a row keeps the zeros of ExitState,
// which means unlocked and open.
struct StartExit {
    int room;
    int slot;
    int locked;
    int closed;
    int target;  // recorded only
    int misc;
};

// Room 21's beam is the one slot whose start depends on the circle; it follows the table.
constexpr StartExit kStartExits[] = {
    {room::kDungeonCell, state::dungeon::kCellDoor, 1, 1, 1, 1},
    {room::kDungeonCell, state::dungeon::kPassage, 0, 1, 15, 1},
    {room::kDungeonHallway, state::dungeon::kStairDoor, 0, 1, 2, 0},
    {room::kSecondFloorNorthHallway, state::library::kLibraryDoor, 0, 1, 3, 0},
    {room::kSecondFloorWestHallway, state::puzzle_doors::kApothecaryDoor, 1, 1, 7, 0},
    {room::kApothecary, state::apothecary::kChestLock, 1, 1, 100, 1},
    {room::kTunnel, state::dungeon::kWayDown, 0, 0, 0, 0},
    {room::kTunnel, state::dungeon::kWayUp, 0, 0, 18, 0},
    {room::kSecondFloorSouthHallway, state::south_hallways::kLibraryDoor, 0, 1, 3, 0},
    {room::kFirstFloorSouthHallway, state::south_hallways::kDoubleDoors, 1, 1, 16, 0},
    {room::kFirstFloorNorthHallway, state::treasury::kTreasuryDoor, 1, 1, 15, 0},
    {room::kRuins, state::outside::kRuinsHole, 0, 1, 7, 1},
};

// Flags without a row start at 0 as well; the rows with value 0 only spell that out.
struct StartFlag {
    int room;
    int flag;
    int value;
};

constexpr StartFlag kStartFlags[] = {
    {room::kDungeonCell, state::dungeon::kLight, 0},
    {room::kDungeonCell, state::dungeon::kCellMark, 1},
    {room::kDungeonHallway, state::dungeon::kCellPassable, 0},
    {room::kLibrary, state::library::kBookRead, 0},
    {room::kApothecary, state::apothecary::kChestScroll, 1},
    {room::kTreasury, state::treasury::kTreasuryMark, 1},
};

// The circles are numbered from 1, which leaves 0 free to mean no restriction.
constexpr int kEveryCircle = 0;

// In the order each room's item list receives them.
struct StartItem {
    int room;
    std::string_view name;
    int count;
    int circle = kEveryCircle;  // placed only for this circle
};

// Rows that repeat a name in one room merge: the two red potions become one entry with a count of
// 2. Row order is also the order in which a room's items are shown.
constexpr StartItem kStartItems[] = {
    {room::kDungeonCell, "stone", 1},
    {room::kDungeonHallway, "Pez dispenser", 1},
    {room::kDungeonHallway, "iron key", 1, kSpirit},
    {room::kLibrary, "scroll", 1},
    {room::kApothecary, "blue potion", 1},
    {room::kApothecary, "red potion", 1},
    {room::kApothecary, "red potion", 1},
    {room::kApothecary, "green potion", 1},
    {room::kApothecary, "clear potion", 1},
    {room::kApothecary, "scroll", 1, kElementalism},
    {room::kApothecary, "empty flask", 2, kElementalism},
    {room::kVorhaddinPrayerRoom, "amulet", 1},
    {room::kSelenthePrayerRoom, "candle", 1},
    {room::kTreasury, "tinderbox", 1},
    {room::kTreasury, "staff", 1},
    {room::kTreasury, "healing potion", 1},
    {room::kTreasury, "essence potion", 1},
    {room::kRuins, "stone", 100},
};

}  // namespace

// Numbers all thirty slots, including those beyond the rooms in play.
void numberRooms(RoomArray& rooms) {
    for (int i = 0; i < kRoomSlots; ++i) rooms[static_cast<std::size_t>(i)].setNumber(i);
}

void setUpWorld(RoomArray& rooms, const Player& player) {
    const int circle = player.circle();
    // This lambda shares its name with the namespace room; a name before :: is looked up only
    // among namespaces and types, so room(room::kTempleWithStatues) still finds both.
    auto room = [&](int n) -> Room& { return rooms[static_cast<std::size_t>(n)]; };

    for (const StartExit& e : kStartExits) {
        room(e.room).setExit(e.slot, e.locked, e.closed, e.target, e.misc);
    }
    // The beam of light stands open only for a Spirit wytch.
    const int beamShut = circle == kSpirit ? 0 : 1;
    // One value fills both locked and closed: 0 and 0 for Spirit, 1 and 1 for the other circles.
    room(room::kTempleWithStatues).setExit(state::outside::kBeam, beamShut, beamShut, 16, 0);

    for (const StartFlag& f : kStartFlags) room(f.room).setFlag(f.flag, f.value);
    for (const StartItem& i : kStartItems) {
        // A Spirit wytch gets the iron key in the hallway, while the apothecary's scroll and empty
        // flasks are skipped for her.
        if (i.circle == kEveryCircle || i.circle == circle) room(i.room).addItem(i.name, i.count);
    }
}

}  // namespace ts
