// The built-in manual: numbered menus and text pages.
#pragma once

namespace ts {

// Runs the tutorial until the player picks its play entry; its quit entry ends the run.
void showTutorial();
// Prints "Press ENTER to continue..." and reads one character.
void pressEnterToContinue();

}  // namespace ts
