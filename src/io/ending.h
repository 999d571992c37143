// The ways a run ends. Each unwinds to the entry routine by throwing GameOver.
#pragma once

namespace ts {

// End codes with texts of their own.
inline constexpr int kEndDeath = 0;
inline constexpr int kEndBattleDeath = 3;
inline constexpr int kEndPressure = 4;
inline constexpr int kEndFoulLanguage = 10;
inline constexpr int kEndRunAway = 999;

// Prints the ending for `code`, "Press ENTER to exit.", waits for ENTER and ends the
// run with status 0.
[[noreturn]] void endGame(int code);

// Ends the run at once with `status`, without an ENTER wait (the green potion, the
// tunnel's overexertion, the tutorial's quit entry).
[[noreturn]] void endNow(int status);

}  // namespace ts
