// The descriptor reader and writer on Windows, over real pipes: ready() must say false on
// an empty pipe, or the game would wait for input without showing its prompt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <cerrno>
#include <string>

#include "io/fd_output.h"
#include "io/input_source.h"

namespace ts {
namespace {

struct Pipe {
    Pipe() {
        if (_pipe(fds, 4096, _O_BINARY) != 0) ADD_FAILURE() << "_pipe failed";
    }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0) _close(fd);
    }
    void close(int end) {
        _close(fds[end]);
        fds[end] = -1;
    }
    int fds[2] = {-1, -1};
};

TEST(FdInputWindows, AnEmptyPipeIsNotReadyUntilALineOrItsEndArrives) {
    Pipe p;
    FdInput in(p.fds[0]);
    EXPECT_FALSE(in.ready());
    ASSERT_EQ(writeAll(p.fds[1], "look\r\n\x1a\n", 8), 0);
    EXPECT_TRUE(in.ready());
    char buf[16];
    // The bytes as written: no text mode on the way.
    EXPECT_EQ(std::string(buf, in.read(buf, sizeof buf)), "look\r\n\x1a\n");
    EXPECT_FALSE(in.ready());
    p.close(1);
    EXPECT_TRUE(in.ready());
    EXPECT_EQ(in.read(buf, sizeof buf), 0U);
}

TEST(FdOutputWindows, FailuresAreNamedAsOnPosix) {
    Pipe p;
    p.close(0);
    EXPECT_EQ(writeAll(p.fds[1], "abc", 3), EPIPE);
    EXPECT_EQ(writeAll(-1, "abc", 3), EBADF);
    EXPECT_EQ(writeAll(p.fds[1], "", 0), 0);
}

}  // namespace
}  // namespace ts
