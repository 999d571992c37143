// Start-up, the title menu, the circle prompt and the game loop over the rooms.
#pragma once

#include "model/room.h"

namespace ts {

class Console;
class Player;

inline constexpr int kStartEssence = 50;
inline constexpr int kStartLife = 35;

// Prints the title menu and answers 1 (play), 2 (tutorial) or 3 (quit).
int showTitleMenu();
// Prints the circle prompt and answers 1 to 4.
int chooseCircle();
// Sets the circle and teaches its four starting spells.
void startCircle(Player& player, int circle);
// Sets up the world and runs the rooms from the dungeon cell until the game ends.
void gameLoop(Player& player, RoomArray& rooms);
// Runs rooms from roomNumber on until a room stores kGameOver or more.
void runRooms(Player& player, RoomArray& rooms, int& roomNumber);

// The whole program on the given console; answers the exit status.
int runGame(Console& console);

}  // namespace ts
