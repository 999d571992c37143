// The commands that mean the same in every room.
#pragma once

#include <string>

namespace ts {

class Player;

// 1 when word 1 was a common command and it was carried out, 0 otherwise.
int doCommonCommand(const std::string& w1, const std::string& w2, const std::string& w3,
                    Player& player);
void showHelp();
void showTime();
void refuseSave();
void refuseRestore();

}  // namespace ts
