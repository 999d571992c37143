// Reading command lines and menu numbers, and the small string helpers the rooms share.
#pragma once

#include <string>
#include <string_view>

namespace ts {

// The most a command line or a command word holds; longer input is cut to these sizes.
inline constexpr std::size_t kLineLength = 79;
inline constexpr std::size_t kWordLength = 19;

// The four words of one command line, word 1 normally the verb and word 2 the object.
// readCommand copies the words it reads into the command's own line buffer, so they stay
// valid whatever is read before the next readCommand (puzzle answers, battles, ENTER
// waits). The words view that buffer, so the words are filled in place and passed by
// reference, never copied.
struct CommandWords {
    CommandWords() = default;
    CommandWords(const CommandWords&) = delete;
    CommandWords& operator=(const CommandWords&) = delete;

    std::string_view w1, w2, w3, w4;
    // The words' characters, packed; four words of 19 characters fit.
    char line[kLineLength + 1];
};

// Lower-cases ASCII letters A to Z in place and returns s.
std::string& toLowerCase(std::string& s);
void clearWord(std::string_view& w);
void clearWords(CommandWords& words);

// Reads one line, keeps its first 79 characters (the rest of the line is dropped),
// lower-cases it and copies up to four words into the word slots; slots without a word
// are left empty.
void readCommand(CommandWords& words);

// Drops "a", "at", "of", "the", "to" and "with" from the first three positions, walking
// each position once through the noise words in that order.
void removeNoiseWords(CommandWords& words);

// Prints "Press ENTER to continue..." and reads one character.
void pressEnterToContinue();

// Reads a menu number until one lies in lo..hi, answering wrong input with re-prompts.
void readChoice(int& n, int lo, int hi);
// A menu's prompt, then the number readChoice accepts.
int askChoice(std::string_view prompt, int lo, int hi);

}  // namespace ts
