// libFuzzer target: plays the whole game over real descriptors, as the program reads a
// pipe. Standard input is a pipe that another thread fills a line at a time while the game
// reads, so the descriptor reads, the polls for waiting input, the flushes before a read
// and the prompts all run; the output goes through a small pipe drained by a third thread,
// written as the program writes standard output. For inputs of odd length that pipe is
// non-blocking, so the writes that meet it full wait for room as well. Whatever the
// timing, the output and the status must be byte for byte those of the same input played
// in memory.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "fuzz_input.h"
#include "game/game.h"
#include "io/console.h"
#include "io/fd_output.h"
#include "io/input_source.h"

namespace {

struct Outcome {
    std::string output;
    int status = -1;
};

Outcome playInMemory(const ts::fuzz::FuzzInput& f) {
    std::size_t next = 0;
    ts::setDrawHook([&](int lo, int hi) { return ts::fuzz::drawFrom(f.draws, next, lo, hi); });
    std::istringstream in(f.input);
    std::ostringstream out;
    Outcome o;
    {
        ts::Console console(in, out);
        o.status = ts::runGame(console);
    }
    ts::setDrawHook(nullptr);
    o.output = out.str();
    return o;
}

Outcome playOverPipes(const ts::fuzz::FuzzInput& f) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
    // A small output pipe, so the game's writes wait for the reader now and then.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    if (f.input.size() % 2 == 1) fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);

    std::thread writer([&] {
        std::size_t at = 0;
        while (at < f.input.size()) {
            std::size_t end = f.input.find('\n', at);
            end = end == std::string::npos ? f.input.size() : end + 1;
            while (at < end) {
                ssize_t w = ::write(in[1], f.input.data() + at, end - at);
                if (w < 0) {  // the game has ended and closed its input
                    at = f.input.size();
                    break;
                }
                at += static_cast<std::size_t>(w);
            }
        }
        close(in[1]);
    });
    Outcome o;
    std::thread reader([&] {
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) {
            o.output.append(buf, static_cast<std::size_t>(n));
        }
    });

    std::size_t next = 0;
    ts::setDrawHook([&](int lo, int hi) { return ts::fuzz::drawFrom(f.draws, next, lo, hi); });
    {
        ts::FdOutput buf(out[1]);
        std::ostream os(&buf);
        ts::FdInput input(in[0]);
        ts::Console console(input, os);
        o.status = ts::runGame(console);
    }
    ts::setDrawHook(nullptr);
    close(in[0]);
    close(out[1]);
    writer.join();
    reader.join();
    close(out[0]);
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The writer meets a closed pipe when the game ends before its input does.
    std::signal(SIGPIPE, SIG_IGN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ts::fuzz::FuzzInput f = ts::fuzz::decode(data, size);
    Outcome expected = playInMemory(f);
    Outcome got = playOverPipes(f);
    if (got.status != expected.status || got.output != expected.output) {
        std::size_t at = 0;
        while (at < got.output.size() && at < expected.output.size() &&
               got.output[at] == expected.output[at]) {
            ++at;
        }
        std::fprintf(stderr,
                     "over pipes: status %d, %zu bytes; in memory: status %d, %zu bytes; "
                     "first difference at byte %zu\n",
                     got.status,
                     got.output.size(),
                     expected.status,
                     expected.output.size(),
                     at);
        std::abort();
    }
    return 0;
}
