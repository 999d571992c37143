#include "io/parse.h"

#include <array>
#include <string_view>

#include "io/console.h"
#include "io/printable.h"
#include "io/utf8.h"

namespace ts {

namespace {

constexpr std::array<std::string_view, 6> kNoiseWords = {"a", "at", "of", "the", "to", "with"};

// Space, tab, line break, vertical tab, form feed or CR.
constexpr bool isBlankChar(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Looked up per character of a command line: whether it is blank, and its lower case.
struct CharTables {
    std::array<bool, 256> blank{};
    std::array<char, 256> lower{};
    // Bytes a word cannot be written back with as they are: controls, and the lead byte
    // of the UTF-8 C1 controls.
    std::array<bool, 256> masked{};
};
constexpr CharTables kChars = [] {
    CharTables t;
    for (int c = 0; c < 256; ++c) {
        auto u = static_cast<unsigned char>(c);
        t.blank[u] = isBlankChar(u);
        t.lower[u] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        t.masked[u] = c < 0x20 || c == 0x7f || c == 0xc2;
    }
    return t;
}();

bool isBlank(char c) {
    return kChars.blank[static_cast<unsigned char>(c)];
}

char lowered(char c) {
    return kChars.lower[static_cast<unsigned char>(c)];
}

// Shifts the words after position `from` (0-based) forward by one, emptying word 4.
void dropWord(std::array<std::string_view*, 4>& w, std::size_t from) {
    for (std::size_t i = from; i + 1 < w.size(); ++i) *w[i] = *w[i + 1];
    *w[3] = {};
}

// Views the copy of `word` (at most kWordLength characters) stored at `to`: the one place
// where a typed word becomes a command word. Words may be written back in replies, so
// control characters are stored as '?'; no verb, item or spell holds one, so no match
// changes.
std::string_view storeWord(std::string_view word, char* to) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (kChars.masked[static_cast<unsigned char>(word[i])]) {
            const std::size_t size = i + copyPrintable(word.substr(i), to + i);
            for (std::size_t k = i; k < size; ++k) to[k] = lowered(to[k]);
            return {to, size};
        }
        to[i] = lowered(word[i]);
    }
    return {to, word.size()};
}

}  // namespace

std::string& toLowerCase(std::string& s) {
    for (char& c : s) c = lowered(c);
    return s;
}

void clearWord(std::string_view& w) {
    w = {};
}

void clearWords(CommandWords& words) {
    clearWord(words.w1);
    clearWord(words.w2);
    clearWord(words.w3);
    clearWord(words.w4);
}

void readCommand(CommandWords& words) {
    Console& c = console();
    c.requireInput();
    char scratch[kLineLength];
    const std::string_view line = c.takeLine(scratch, kLineLength);
    std::array<std::string_view*, 4> slots = {&words.w1, &words.w2, &words.w3, &words.w4};

    // Up to four maximal runs of non-blanks, each cut to a word's length.
    char* to = words.line;
    std::size_t count = 0;
    const char* next = line.data();
    const char* const end = next + line.size();
    while (count < slots.size()) {
        while (next != end && isBlank(*next)) ++next;
        if (next == end) break;
        const char* start = next;
        while (next != end && !isBlank(*next)) ++next;
        const std::string_view run(start, static_cast<std::size_t>(next - start));
        const std::string_view word = run.substr(0, characterCut(run, kWordLength));
        *slots[count] = storeWord(word, to);
        to += slots[count++]->size();
    }
    for (std::size_t k = count; k < slots.size(); ++k) *slots[k] = {};
}

void removeNoiseWords(CommandWords& words) {
    std::array<std::string_view*, 4> w = {&words.w1, &words.w2, &words.w3, &words.w4};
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
        if (next == -1 || next == ' ' || next == '\t' || next == '\n' || next == '\v' ||
            next == '\f' || next == '\r') {
            n = value;
            return;
        }
        write("That was not a proper choice.  Choose again. > ");
        discardLine();
    }
}

int askChoice(std::string_view prompt, int lo, int hi) {
    write(prompt);
    int choice = 0;
    readChoice(choice, lo, hi);
    return choice;
}

void pressEnterToContinue() {
    say("Press ENTER to continue...");
    readChar();
}

}  // namespace ts
