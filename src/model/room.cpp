#include "model/room.h"

#include "io/console.h"

namespace ts {

void Room::setExit(int i, int locked, int closed, int target, int misc) {
    exits_[static_cast<std::size_t>(i)] = ExitState{locked, closed, target, misc};
}

// Locked and closed change independently: "openDoor" on a locked door clears closed and leaves
// locked at 1, so a rule must test the lock itself.
void Room::exitOp(int i, std::string_view name) {
    ExitState& e = exits_[static_cast<std::size_t>(i)];
    if (name == "unlockDoor") {
        e.locked = 0;
    } else if (name == "lockDoor") {
        e.locked = 1;
    } else if (name == "openDoor") {
        e.closed = 0;
    } else if (name == "closeDoor") {
        e.closed = 1;
    } else if (name == "setMisc") {
        e.misc = 0;
    } else {
        // A guard the game cannot reach: it names its changes through room.h's named wrappers only.
        say("Nothing here for now.");
    }
}

int Room::exitQuery(int i, std::string_view name) const {
    const ExitState& e = exits_[static_cast<std::size_t>(i)];
    if (name == "isLocked") return e.locked;
    if (name == "isClosed") return e.closed;
    if (name == "getMisc") return e.misc;
    return -999;  // a guard the game cannot reach: it asks through room.h's named wrappers only
}

}  // namespace ts
