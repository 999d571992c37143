#include "io/parse.h"

#include <array>
#include <string_view>

#include "io/console.h"

namespace ts {

namespace {

constexpr std::array<std::string_view, 6> kNoiseWords = {"a", "at", "of", "the", "to", "with"};

// What formatted extraction skips and stops at: the C locale's white space.
bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Shifts the words after position `from` (0-based) forward by one, emptying word 4.
void dropWord(std::array<std::string*, 4>& w, std::size_t from) {
    for (std::size_t i = from; i + 1 < w.size(); ++i) *w[i] = *w[i + 1];
    w[3]->clear();
}

}  // namespace

std::string& toLowerCase(std::string& s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

void clearWord(std::string& w) {
    w.clear();
}

void clearWords(CommandWords& words) {
    clearWord(words.w1);
    clearWord(words.w2);
    clearWord(words.w3);
    clearWord(words.w4);
}

void readCommand(CommandWords& words) {
    std::string line = readLine(kLineLength);
    toLowerCase(line);
    std::array<std::string*, 4> slots = {&words.w1, &words.w2, &words.w3, &words.w4};
    std::size_t next = 0;
    std::size_t i = 0;
    while (next < slots.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) break;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        *slots[next++] = line.substr(start, std::min(i - start, kWordLength));
    }
}

void removeNoiseWords(CommandWords& words) {
    std::array<std::string*, 4> w = {&words.w1, &words.w2, &words.w3, &words.w4};
    for (std::size_t pos = 0; pos < 3; ++pos) {
        if (pos > 0 && w[pos]->empty()) continue;
        for (std::string_view noise : kNoiseWords) {
            if (*w[pos] == noise) dropWord(w, pos);
        }
    }
}

void readChoice(int& n, int lo, int hi) {
    Console& c = console();
    for (;;) {
        int value = 0;
        if (!extractInt(value)) {
            write("That was not a proper choice. Choose again. > ");
            discardLine();
            continue;
        }
        if (value < lo || value > hi) {
            write("That was not a proper choice. \n> ");
            continue;
        }
        int next = c.get();
        if (next == -1 || isBlank(next)) {
            n = value;
            return;
        }
        write("That was not a proper choice.  Choose again. > ");
        discardLine();
    }
}

void pressEnterToContinue() {
    say("Press ENTER to continue...");
    readChar();
}

}  // namespace ts
