// Seeds for the fuzz targets from the tests' own games. With THOUGHTSMITH_SEEDS naming a
// folder, every game a test plays in process is written there as a fuzzer input: under
// game/ those from the title menu (fuzz_input.h's format), under anywhere/ those played
// from a room of a prepared world (fuzz_start.h's start first). Each file is named by a
// hash of its bytes, so a game played by several tests is written once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ts::fuzz {

inline void writeSeed(std::string_view kind, std::string_view start, const std::vector<int>& draws,
                      std::string_view input) {
    const char* folder = std::getenv("THOUGHTSMITH_SEEDS");
    if (folder == nullptr || *folder == '\0') return;
    std::string bytes(start);
    // At most 255 planned draws; each a byte, as the draws the tests plan are.
    const std::size_t count = std::min<std::size_t>(draws.size(), 255);
    bytes.push_back(static_cast<char>(count));
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(draws[i] & 0xFF));
    bytes.append(input);
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    const std::filesystem::path dir = std::filesystem::path(folder) / kind;
    std::filesystem::create_directories(dir);
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace ts::fuzz
