// libFuzzer target: plays the whole game in process on arbitrary bytes.
// One input's set-up is kept small, so the time goes to playing: the game reads the
// fuzzer's bytes where they lie, its output is dropped as it is handed over, and one
// console serves every input.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>

#include "fuzz_input.h"
#include "game/game.h"
#include "io/console.h"
#include "io/input_source.h"

namespace {

// Output nobody reads.
class DiscardBuf : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The planned draws of the input being played.
ts::fuzz::FuzzView current;
std::size_t nextDraw = 0;

int plannedDraw(int lo, int hi) {
    return ts::fuzz::drawFrom(current.draws, nextDraw, lo, hi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One console for every input: its two blocks are allocated once, not per run.
    static DiscardBuf discard;
    static std::ostream out(&discard);
    static ts::MemoryInput in({});
    static ts::Console console(in, out);
    current = ts::fuzz::view(data, size);
    nextDraw = 0;
    ts::setDrawHook(plannedDraw);
    in = ts::MemoryInput(current.input);
    console.restart();
    ts::runGame(console);
    ts::setDrawHook(nullptr);
    return 0;
}
