// libFuzzer target: the game from anywhere. An input's first bytes choose the circle, the
// room, the pack and the scrolls read (fuzz_start.h), the rest is fuzz_input.h's: the
// planned draws, then the commands, played from that room on. Deep rooms and late
// states are reached at once instead of after a walk the fuzzer would have to find.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_input.h"
#include "fuzz_start.h"
#include "game/game.h"
#include "in_memory_game.h"
#include "io/console.h"
#include "io/ending.h"
#include "model/player.h"
#include "model/room.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < ts::fuzz::kStartBytes) return 0;
    const ts::fuzz::Start start = ts::fuzz::readStart(data);
    const auto input = ts::fuzz::view(data + ts::fuzz::kStartBytes, size - ts::fuzz::kStartBytes);
    ts::fuzz::playInMemory(input, [&](ts::Console& console) {
        ts::ConsoleBinding binding(console);
        auto player = std::make_unique<ts::Player>(ts::kStartEssence, ts::kStartLife);
        auto rooms = std::make_unique<ts::RoomArray>();
        int room = start.room;
        try {
            ts::fuzz::setUp(start, *player, *rooms);
            ts::runRooms(*player, *rooms, room);
        } catch (const ts::GameOver&) {
        }
        try {
            console.flush();
        } catch (const ts::GameOver&) {
        }
    });
    return 0;
}
