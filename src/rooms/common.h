// The commands that mean the same in every room.
#pragma once

#include <string_view>

namespace ts {

class Player;

// 1 when word 1 was a common command and it was carried out, 0 otherwise.
int doCommonCommand(std::string_view w1, std::string_view w2, std::string_view w3, Player& player);
void showHelp();
void showTime();
void refuseSave();
void refuseRestore();

}  // namespace ts
