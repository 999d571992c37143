// The terminal tests (terminal_posix_test.cpp) on Windows: they play the game on a
// pseudo-terminal, with POSIX signals and job control, none of which Windows has. Its
// console window is tested under Wine in tmux instead (windows_console.sh).
#include <gtest/gtest.h>

TEST(Terminal, NotOnWindows) {
    GTEST_SKIP() << "the terminal tests need a POSIX pseudo-terminal (openpty), signals and "
                    "job control; on Windows the console window's test plays the game instead";
}
