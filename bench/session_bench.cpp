// How fast the game answers commands: a long scripted session played in process.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "game/game.h"
#include "io/console.h"
#include "model/player.h"
#include "model/world.h"

namespace {

// Commands that keep the wytch in the clearing south of the ruins, cycling through
// looks, common commands, unknown words and the drop verb.
const char* const kCommands[] = {
    "look tree",
    "dance",
    "stats",
    "look",
    "i",
    "help",
    "look at the ground",
    "xyzzy",
    "drop nothing",
    "spells",
    "time",
    "save game",
};

std::string sessionOf(std::size_t commands) {
    std::string input;
    for (std::size_t i = 0; i < commands; ++i) {
        input += kCommands[i % std::size(kCommands)];
        input += '\n';
    }
    return input + "quit\n";
}

void BM_ScriptedSession(benchmark::State& state) {
    const auto commands = static_cast<std::size_t>(state.range(0));
    const std::string input = sessionOf(commands);
    std::size_t bytes = 0;
    ts::setDrawHook([](int lo, int) { return lo; });
    for (auto _ : state) {
        ts::Player player(ts::kStartEssence, ts::kStartLife);
        ts::RoomArray rooms;
        ts::numberRooms(rooms);
        ts::startCircle(player, 1);
        ts::setUpWorld(rooms, player);
        std::istringstream in(input);
        std::ostringstream out;
        {
            ts::Console console(in, out);
            ts::ConsoleBinding binding(console);
            int room = 23;
            try {
                ts::runRooms(player, rooms, room);
            } catch (const ts::GameOver&) {
            }
        }
        bytes += out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    ts::setDrawHook(nullptr);
    state.counters["commands/s"] =
        benchmark::Counter(static_cast<double>(commands) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_ScriptedSession)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
