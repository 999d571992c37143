// Windows only: the game at a console window. The console's own line mode reads the
// player's lines (it edits them: Left, Right, Backspace, Home, End; and keeps their
// history: Up, Down, F7), and the text goes both ways as UTF-16, converted from and to the
// game's UTF-8, so whatever the console's code page is, "café" stays "café".
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

#include "io/input_source.h"

namespace ts {

// Lines read with ReadConsoleW, given to the game as UTF-8 with "\n" line ends. A line
// that starts with Ctrl-Z is the end of input, as for the console's own programs.
class ConsoleWindowInput : public InputSource {
  public:
    // `console` is the console input handle (a HANDLE).
    explicit ConsoleWindowInput(void* console) : console_(console) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool ready() override { return !pending_.empty(); }

  private:
    // Reads what the console hands over next into pending_; false at the end of input.
    bool fill();

    void* console_;
    std::string pending_;   // converted, not yet read
    std::wstring carried_;  // a '\r' or a surrogate half cut off at the end of the last read
    bool lineStart_ = true;
    bool ended_ = false;
};

// Output written with WriteConsoleW. A character cut between two writes waits for its rest.
class ConsoleWindowOutput : public std::streambuf {
  public:
    // `console` is the console output handle (a HANDLE).
    explicit ConsoleWindowOutput(void* console) : console_(console) {}
    // Why the output could not be written; empty while it could.
    const std::string& error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

  private:
    void* console_;
    std::string pending_;  // the start of a character whose rest is still to come
    std::string error_;
};

// Converts UTF-16 to UTF-8 and back; a unit or byte that is no character becomes U+FFFD.
std::string utf8FromUtf16(const std::wstring& text);
std::wstring utf16FromUtf8(const std::string& text);

}  // namespace ts
