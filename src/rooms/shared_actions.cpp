/*
 * Item changes and a book check shared between rooms. Boiling water has two ends here: it cools to
 * a flask of water on the way in from the west hallway, or the Elixer spell uses it up.
 */
#include "rooms/shared_actions.h"

#include "model/room_numbers.h"
#include "model/room_state.h"
#include "rooms/room_loop.h"

namespace ts {

void coolBoilingWater(Turn& t) {
    if (t.room.cameFrom() == room::kSecondFloorWestHallway && t.player.hasItem("boiling water")) {
        t.say("Your boiling water has cooled off.");
        t.player.removeItem("boiling water");
        t.player.addItem("flask of water", 1);
    }
}

bool brewElixer(Turn& t) {
    // castWith has already cast the spell by now, so its cost is lost even without boiling water.
    if (!t.player.hasItem("boiling water")) {
        return t.say(
            {"You don't have any boiling water which is necessary to", "complete the spell."});
    }
    t.say({"You cast the Elixer spell over the flask of boiling water.  The",
           "water settles and turns a slight rose color.  You now have an",
           "Elixer, which restores eight Life Points when consumed."});
    t.player.removeItem("boiling water");
    t.player.addItem("elixer", 1);
    return true;
}

bool historyBookRead(const RoomArray& rooms) {
    return rooms[static_cast<std::size_t>(room::kLibrary)].flag(state::library::kBookRead) == 1;
}

}  // namespace ts
