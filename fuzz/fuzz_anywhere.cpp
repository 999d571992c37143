// libFuzzer target: the game from anywhere. An input's first bytes choose the circle, the
// room, the pack and the scrolls read (fuzz_start.h), the rest is fuzz_input.h's: the
// planned draws, then the commands, played from that room on. Deep rooms and late
// states are reached at once instead of after a walk the fuzzer would have to find.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <streambuf>

#include "fuzz_input.h"
#include "fuzz_start.h"
#include "game/game.h"
#include "io/console.h"
#include "io/ending.h"
#include "io/input_source.h"
#include "model/player.h"
#include "model/room.h"

namespace {

// Output nobody reads.
class DiscardBuf : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

ts::fuzz::FuzzView current;
std::size_t nextDraw = 0;

int plannedDraw(int lo, int hi) {
    return ts::fuzz::drawFrom(current.draws, nextDraw, lo, hi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < ts::fuzz::kStartBytes) return 0;
    static DiscardBuf discard;
    static std::ostream out(&discard);
    static ts::MemoryInput in({});
    static ts::Console console(in, out);
    const ts::fuzz::Start start = ts::fuzz::readStart(data);
    current = ts::fuzz::view(data + ts::fuzz::kStartBytes, size - ts::fuzz::kStartBytes);
    nextDraw = 0;
    ts::setDrawHook(plannedDraw);
    in = ts::MemoryInput(current.input);
    console.restart();
    {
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
    }
    ts::setDrawHook(nullptr);
    return 0;
}
