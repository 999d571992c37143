// The tutorial's text pages, one routine per page. Each prints the whole page, its
// ENTER waits included; the menus in tutorial.cpp decide when a page is shown.
#pragma once

namespace ts::tutorial {

void showOverviewPage();

// General game play.
void showStatisticsPage();
void showSavingPage();
void showCastingPage();
void showTipsPage();

// Interacting with the game.
void showLookingPage();
void showQuittingPage();
void showMovingPage();
void showBasicFunctionsPage();

// The spells of each Circle.
void showSorcererSpells();
void showElementalistSpells();
void showThoughtsmithSpells();
void showSpiritMageSpells();

}  // namespace ts::tutorial
