// libFuzzer target: plays the whole game in process on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "fuzz_input.h"
#include "game/game.h"
#include "io/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ts::fuzz::FuzzInput f = ts::fuzz::decode(data, size);
    std::size_t next = 0;
    ts::setDrawHook([&](int lo, int hi) { return ts::fuzz::drawFrom(f.draws, next, lo, hi); });
    std::istringstream in(f.input);
    std::ostringstream out;
    {
        ts::Console console(in, out);
        ts::runGame(console);
    }
    ts::setDrawHook(nullptr);
    return 0;
}
