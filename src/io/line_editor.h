// Line editing and an in-session history for a player at a terminal, through libedit.
// Through a pipe the game reads plain input; this changes nothing of what it reads.
#pragma once

#include <memory>

#include "io/input_source.h"

namespace ts {

// An input that reads each line through the line editor, showing the prompt the game has
// just written; null when the game was built without line editing.
std::unique_ptr<InputSource> makeLineEditorInput();

}  // namespace ts
