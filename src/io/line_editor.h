// Line editing and an in-session history for a player at a terminal, through libedit.
// Through a pipe the game reads plain input; this changes nothing of what it reads.
#pragma once

#include <memory>
#include <streambuf>

namespace ts {

class Console;

// True when the game was built with line editing.
bool lineEditingAvailable();

// An input buffer that reads each line through the line editor, showing the prompt the
// game has just written. Bind it with bindLineEditor once the console exists.
std::unique_ptr<std::streambuf> makeLineEditorInput();
void bindLineEditor(std::streambuf& input, Console& console);

}  // namespace ts
