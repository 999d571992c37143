/*
 * Runs one play from the title menu to the exit status. runGame binds the console and creates the
 * player and rooms, then passes both through the circle prompt into a loop that calls the handler
 * of the current room, with a shared room number deciding which comes next. An ending is a thrown
 * GameOver, which unwinds from any depth to runGame and becomes its return value.
 */
#include "game/game.h"

#include <array>
#include <memory>
#include <string_view>

#include "io/console.h"
#include "io/ending.h"
#include "io/parse.h"
#include "model/player.h"
#include "model/spells.h"
#include "model/world.h"
#include "rooms/rooms.h"
#include "tutorial/tutorial.h"

namespace ts {

namespace {

struct Circle {
    std::string_view menuLine;
    std::array<Spell, 4> spells;  // taught in this order
};

constexpr std::array<Circle, 4> kCircles = {{
    {"1. Sorcery", {spell::kIlluminate, spell::kUnlock, spell::kSense, spell::kTranslate}},
    {"2. Elementalism",
     {spell::kIlluminate, spell::kSense, spell::kElementTalk, spell::kFireSpear}},
    {"3. Thoughtcraft", {spell::kIlluminate, spell::kSense, spell::kMentalKey, spell::kHistory}},
    {"4. Spirit",
     {spell::kIlluminate, spell::kSense, spell::kCreateBloodStone, spell::kSpiritTalk}},
}};

}  // namespace

int showTitleMenu() {
    say({"-----------------------------------",
         "| Thoughtsmith Demo (Version 1.06) |",
         "-----------------------------------",
         "",
         "----------------------",
         " 1. Play the game ",
         " 2. Read the tutorial ",
         " 3. Quit ",
         "----------------------"});
    return askChoice("> ", 1, 3);
}

int chooseCircle() {
    say({"Choose the Circle of Magic you wish to learn", ""});
    for (const Circle& c : kCircles) say(c.menuLine);
    say("");
    return askChoice("Now choose your destiny > ", 1, 4);
}

void startCircle(Player& player, int circle) {
    player.setCircle(circle);
    // Circles count from 1 but the table from 0, so circle 3 reads kCircles[2], Thoughtcraft. A
    // circle outside 1 to 4 would index outside the table.
    for (const Spell& s : kCircles[static_cast<std::size_t>(circle - 1)].spells) {
        player.learnSpell(s);
    }
}

void runRooms(Player& player, RoomArray& rooms, int& roomNumber) {
    while (roomNumber >= 0 && roomNumber < kRoomsInPlay) {
        roomHandler(roomNumber)(player, rooms, roomNumber);
    }
}

void gameLoop(Player& player, RoomArray& rooms) {
    int roomNumber = 0;
    setUpWorld(rooms, player);
    runRooms(player, rooms, roomNumber);
}

int runGame(Console& console) {
    ConsoleBinding binding(console);
    int status = 0;
    try {
        auto player = std::make_unique<Player>(kStartEssence, kStartLife);
        auto rooms = std::make_unique<RoomArray>();
        numberRooms(*rooms);
        int choice = showTitleMenu();
        // endGame throws, so choice 3 never reaches the circle prompt, while choice 2 goes on to
        // it once the tutorial returns.
        if (choice == 3) endGame(kEndRunAway);
        if (choice == 2) showTutorial();
        startCircle(*player, chooseCircle());
        gameLoop(*player, *rooms);
    } catch (const GameOver& over) {
        status = over.status;
    }
    // The last text may still be buffered, and this flush can itself throw. A failed write turns
    // status 0 into a failure but leaves an earlier nonzero status alone.
    try {
        console.flush();
    } catch (const GameOver& over) {
        if (status == 0) status = over.status;
    }
    return status;
}

}  // namespace ts
