#include "model/world.h"

#include "model/player.h"
#include "model/room_numbers.h"

namespace ts {

namespace {}  // namespace

void numberRooms(RoomArray& rooms) {
    for (int i = 0; i < kRoomSlots; ++i) rooms[static_cast<std::size_t>(i)].setNumber(i);
}

void setUpWorld(RoomArray& rooms, const Player& player) {
    const int circle = player.circle();
    auto room = [&](int n) -> Room& { return rooms[static_cast<std::size_t>(n)]; };

    // Dungeon cell: the locked door north, the hidden passage south.
    room(0).setExit(3, 1, 1, 1, 1);
    room(0).setExit(1, 0, 1, 15, 1);
    room(0).setFlag(0, 0);
    room(0).setFlag(2, 1);
    room(0).addItem("stone", 1);

    // Dungeon hallway: the door to the stairs.
    room(1).setExit(1, 0, 1, 2, 0);
    room(1).setFlag(0, 0);
    room(1).addItem("Pez dispenser", 1);
    if (circle == kSpirit) room(1).addItem("iron key", 1);

    room(2).setExit(0, 0, 1, 3, 0);

    room(3).setFlag(0, 0);
    room(3).addItem("scroll", 1);

    // West hallway: the puzzle door to the apothecary.
    room(4).setExit(0, 1, 1, 7, 0);

    // Apothecary: slot 0 is the chest's lock.
    room(6).setExit(0, 1, 1, 100, 1);
    room(6).setFlag(0, 1);
    room(6).addItem("blue potion", 1);
    room(6).addItem("red potion", 1);
    room(6).addItem("red potion", 1);
    room(6).addItem("green potion", 1);
    room(6).addItem("clear potion", 1);
    if (circle == kElementalism) {
        room(6).addItem("scroll", 1);
        room(6).addItem("empty flask", 2);
    }

    room(7).setExit(0, 0, 0, 0, 0);
    room(7).setExit(1, 0, 0, 18, 0);

    room(8).setExit(0, 0, 1, 3, 0);

    // First floor south hallway: the double doors to the ceremonial room.
    room(9).setExit(0, 1, 1, 16, 0);

    room(12).addItem("amulet", 1);
    room(13).addItem("candle", 1);

    // First floor north hallway: the treasury door.
    room(14).setExit(0, 1, 1, 15, 0);

    room(15).setFlag(0, 1);
    room(15).addItem("tinderbox", 1);
    room(15).addItem("staff", 1);
    room(15).addItem("healing potion", 1);
    room(15).addItem("essence potion", 1);

    // Ruins: the stone-blocked hole down to the tunnel.
    room(18).setExit(0, 0, 1, 7, 1);
    room(18).addItem("stone", 100);

    // Temple with statues: the beam of light down to the ceremonial room.
    if (circle == kSpirit) {
        room(21).setExit(0, 0, 0, 16, 0);
    } else {
        room(21).setExit(0, 1, 1, 16, 0);
    }
}

}  // namespace ts
