/*
 * Runs one visit to a room: a Turn is built, the entry action runs once, and commands are answered
 * until the leave marker is set. A command goes through the shared commands, the room's verbs and
 * the drop verb in that order, stopping at the first that takes it. The next room's number is
 * written through the caller's reference, which is how the caller learns where the player went.
 */
#include "rooms/room_loop.h"

#include "rooms/common.h"

namespace ts {

Turn::Turn(Player& p, RoomArray& r, int& roomNumber)
    : player(p), rooms(r), room(r[static_cast<std::size_t>(roomNumber)]), roomNumber_(roomNumber) {}

bool Turn::say(std::initializer_list<std::string_view> lines) const {
    ts::say(lines);
    return true;
}

bool Turn::say(std::string_view line) const {
    ts::say(line);
    return true;
}

bool Turn::leaveTo(int to, std::initializer_list<std::string_view> lines) {
    // Set on the destination, not on this room, so that its entry action can tell where the player
    // came from.
    roomAt(to).setCameFrom(room.number());
    return leaveWithoutCameFrom(to, lines);
}

bool Turn::leaveWithoutCameFrom(int to, std::initializer_list<std::string_view> lines) {
    ts::say(lines);
    roomNumber_ = to;
    leave_ = true;
    return true;
}

void Turn::quit() {
    roomNumber_ = kGameOver;
    leave_ = true;
}

std::string Turn::spellName() const {
    // For "cast mental key" this gives "mental key", the form the spell tables are searched for.
    std::string name(words.w2);
    if (!words.w3.empty()) {
        name += ' ';
        name += words.w3;
    }
    return name;
}

bool Turn::cast(std::string_view name) {
    int cast = 0;
    player.castSpell(name, cast);
    return cast == 1;
}

bool Turn::dropVerb() {
    if (words.w1 != "drop") return false;
    if (player.hasItem(words.w2)) {
        player.removeItem(words.w2);
        room.addItem(words.w2, 1);
    } else {
        // Prints "You have nothing to drop." when the player carries nothing at all.
        player.removeItem(words.w2);
    }
    return true;
}

namespace {

// One pass of the loop: read, tidy and answer one command line.
void answerCommand(Turn& t, const RoomStyle& style, RoomVerbs verbs) {
    write("\n> ");
    clearWords(t.words);
    readCommand(t.words);
    if (style.removeNoise) removeNoiseWords(t.words);
    const CommandWords& w = t.words;
    if (w.w1 == "quit" || (w.w1 == "exit" && w.w2 == "game")) {
        t.quit();
        return;
    }
    if (doCommonCommand(w.w1, w.w2, w.w3, t.player) == 1) {
        write("\n");
        return;
    }
    if (w.w1 == "save") {
        refuseSave();
        return;
    }
    if (w.w1 == "restore") {
        refuseRestore();
        return;
    }
    // The room's verbs come before the shared drop, so a room can answer "drop" itself by
    // returning true.
    if (verbs(t)) return;
    if (style.dropVerb && t.dropVerb()) return;
    if (!style.unmatched.empty()) say(style.unmatched);
}

}  // namespace

void runRoom(Player& player, RoomArray& rooms, int& roomNumber, const RoomStyle& style,
             RoomEntry entry, RoomVerbs verbs) {
    Turn t(player, rooms, roomNumber);
    if (entry != nullptr) entry(t);
    while (!t.leaving()) answerCommand(t, style, verbs);
}

}  // namespace ts
