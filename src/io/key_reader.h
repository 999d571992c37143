// The bytes a terminal sends, read as keys: characters, the editing keys' sequences and
// keys with Alt. No terminal and no library here: the line editor feeds it what it reads.
#pragma once

#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

namespace ts {

// A byte that is no character of the locale's set travels as a lone low surrogate, which
// decoding never gives, and leaves the editor as the same byte: the game gets the bytes
// typed, as through a pipe.
constexpr wchar_t kByteEscape = 0xDC00;

constexpr wchar_t escapedByte(unsigned char byte) {
    return static_cast<wchar_t>(kByteEscape + byte);
}

constexpr bool isEscapedByte(wchar_t c) {
    return c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF;
}

// The keys the editor has a use for among those terminals send as sequences.
enum class EditKey { kUp, kDown, kRight, kLeft, kHome, kEnd, kDelete, kWordLeft, kWordRight };

struct Key {
    enum class Kind {
        kCharacter,  // a character typed, printable or control
        kAlt,        // Esc and a key: that key with Alt
        kEdit,       // a sequence of an editing key
    };
    Kind kind = Kind::kCharacter;
    wchar_t c = 0;  // the character, or the key pressed with Alt
    EditKey edit = EditKey::kUp;

    bool operator==(const Key&) const = default;
};

// Reads keys from bytes one at a time, as the terminal sends them (ECMA-48 control
// sequences, SS3 keys, control strings, the X10 mouse report). A sequence it knows is its
// key; any other is dropped whole. A character that cannot be part of a sequence ends it
// and is read as a key of its own. Characters are decoded in the C library's current
// locale.
class KeyReader {
  public:
    // Reads one byte and appends the keys it completes.
    void put(unsigned char byte, std::vector<Key>& keys);
    // The input has ended: a sequence or a character it cut ends with it.
    void finish();

  private:
    enum class State {
        kGround,
        kEscape,        // after Esc
        kSecondEscape,  // after Esc Esc
        kCsi,           // after Esc [
        kSs3,           // after Esc O
        kString,        // an OSC, DCS, APC or PM string, up to its terminator
        kStringEscape,  // Esc within a string
        kMouse,         // the three bytes of an X10 mouse report
    };

    void escape(unsigned char byte, std::vector<Key>& keys);
    void sequence(unsigned char byte, std::vector<Key>& keys);
    void character(wchar_t c, std::vector<Key>& keys);
    void decode(unsigned char byte, std::vector<Key>& keys);

    State state_ = State::kGround;
    // The characters of the sequence after Esc [ or Esc O, while they may still be one the
    // editor knows.
    std::string sequence_;
    bool tooLong_ = false;
    // What the sequence's parameters are so far: nothing, a number, or anything else.
    enum class Number { kNone, kDigits, kOther };
    Number number_ = Number::kNone;
    int mouseBytesLeft_ = 0;
    // The next character decoded is pressed with Alt.
    bool altNext_ = false;
    // The bytes of a character not yet complete.
    std::string held_;
    std::mbstate_t mbState_{};
};

}  // namespace ts
