// The built-in manual: numbered menus and text pages.
#pragma once

namespace ts {

// Runs the tutorial until the player picks its play entry; its quit entry ends the run.
void showTutorial();

}  // namespace ts
