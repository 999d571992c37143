// What the in-memory fuzz targets share: one console for every input, reading the input's
// bytes where they lie, its output dropped as it is handed over, and the input's planned
// draws behind the draw hook while the game plays. One input's set-up is kept small, so
// the time goes to playing.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

#include "fuzz_input.h"
#include "io/console.h"
#include "io/input_source.h"

namespace ts::fuzz {

// Output nobody reads.
class DiscardBuf : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Plays `input` through `play(console)`, the console fed from the input's commands and the
// draws from its plan.
template <class Play>
void playInMemory(FuzzView input, Play play) {
    // Allocated once, not per input.
    static DiscardBuf discard;
    static std::ostream out(&discard);
    static MemoryInput in({});
    static Console console(in, out);
    static FuzzView current;
    static std::size_t nextDraw = 0;
    current = input;
    nextDraw = 0;
    setDrawHook([](int lo, int hi) { return drawFrom(current.draws, nextDraw, lo, hi); });
    in = MemoryInput(current.input);
    console.restart();
    play(console);
    setDrawHook(nullptr);
}

}  // namespace ts::fuzz
