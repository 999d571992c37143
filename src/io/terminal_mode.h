// The terminal's mode and the signals while the line editor has the terminal: the shell's
// own mode is given back on every way out, stop and signal, and the editor's is set again
// when the game is continued. Built with line editing only.
#pragma once

#ifdef THOUGHTSMITH_HAVE_LIBEDIT

#include <csignal>
#include <vector>

namespace ts {

class TerminalMode {
  public:
    // Keeps the shell's mode and handles the signals (those the game was started ignoring
    // stay ignored).
    TerminalMode();
    // The signals' previous actions back.
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // The mode the terminal is in now is the editor's, held for the whole session.
    void keepEditMode();
    // The terminal's own line reading from now on.
    void dropEditMode();
    bool editModeKept() const;
    // True while the terminal is in the editor's mode.
    bool inEditMode() const;
    void setEditMode();
    void setShellMode();

    // Whether the game was continued since last asked, and whether it had been stopped by
    // its own stop handler before.
    struct Continue {
        bool continued = false;
        bool stopped = false;
    };
    Continue takeContinue();
    // Whether the window was resized since last asked.
    bool takeResize();

    // True where setting the terminal's mode is the game's to do: its process group has
    // the terminal, or the terminal is not its controlling one.
    static bool ownsTerminal();

  private:
    struct PreviousAction {
        int sig;
        struct sigaction action;
    };
    std::vector<PreviousAction> previous_;
};

}  // namespace ts

#endif
