// Where the game's output goes outside the tests: standard output's descriptor, written
// whole whatever the descriptor is like (a pipe, a terminal, either one non-blocking).
#pragma once

#include <cstddef>
#include <cstdio>
#include <streambuf>
#include <string>

namespace ts {

// Writes all `size` bytes to `fd`. A write cut short or interrupted by a signal goes on
// with the rest; a full non-blocking descriptor is waited for (poll), not retried at once.
// Answers 0, or the errno of the write that failed.
int writeAll(int fd, const char* data, std::size_t size);

// The failure of a write to standard output, named by the errno it gave (on every platform
// and front end the same words).
std::string writeFailure(int error);

// An unbuffered stream buffer on a descriptor: each write the console hands over goes to
// the descriptor at once, through writeAll. A failed write fails the stream.
class FdOutput : public std::streambuf {
  public:
    explicit FdOutput(int fd) : fd_(fd) {}
    // Why the output could not be written; empty while it could.
    const std::string& error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

  private:
    int fd_;
    std::string error_;
};

// A stdio stream that writes to `fd` through writeAll, for a library that writes with
// stdio (the line editor); null when it cannot be made. The descriptor stays open when the
// stream is closed.
std::FILE* openWholeWriter(int fd);

}  // namespace ts
