// libFuzzer target: plays the whole game in process on arbitrary bytes (in_memory_game.h
// says how an input is played).
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "game/game.h"
#include "in_memory_game.h"
#include "io/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ts::fuzz::playInMemory(ts::fuzz::view(data, size),
                           [](ts::Console& console) { ts::runGame(console); });
    return 0;
}
