#include "io/key_reader.h"

#include <cwchar>
#include <string_view>

namespace ts {

namespace {

constexpr unsigned char kEsc = 0x1b;
constexpr unsigned char kBel = 0x07;

bool isParameter(unsigned char c) {
    return c >= 0x30 && c <= 0x3f;
}
bool isIntermediate(unsigned char c) {
    return c >= 0x20 && c <= 0x2f;
}
bool isFinal(unsigned char c) {
    return c >= 0x40 && c <= 0x7e;
}
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The forms xterm, tmux, screen, rxvt and the Linux console send for the keys the editor
// uses, after Esc: its introducer ([ or O), then the rest. Any other sequence (Insert,
// Page Up, the function keys, a key with Shift) is dropped.
struct KnownSequence {
    std::string_view keys;
    EditKey key;
};
constexpr KnownSequence kKnownSequences[] = {
    {"[A", EditKey::Up},          {"OA", EditKey::Up},           {"[B", EditKey::Down},
    {"OB", EditKey::Down},        {"[C", EditKey::Right},        {"OC", EditKey::Right},
    {"[D", EditKey::Left},        {"OD", EditKey::Left},         {"[H", EditKey::Home},
    {"OH", EditKey::Home},        {"[1~", EditKey::Home},        {"[7~", EditKey::Home},
    {"[F", EditKey::End},         {"OF", EditKey::End},          {"[4~", EditKey::End},
    {"[8~", EditKey::End},        {"[3~", EditKey::Delete},      {"[1;5D", EditKey::WordLeft},
    {"[1;3D", EditKey::WordLeft}, {"[1;5C", EditKey::WordRight}, {"[1;3C", EditKey::WordRight},
};
// Longer sequences are read to their end but not kept: none of them is known.
constexpr std::size_t kLongestKnown = 5;

}  // namespace

void KeyReader::put(unsigned char byte, std::vector<Key>& keys) {
    switch (state_) {
        case State::Ground:
            decode(byte, keys);
            return;
        case State::Escape:
            escape(byte, keys);
            return;
        case State::SecondEscape:
            // rxvt and PuTTY send a key with Alt as Esc and the key's sequence, taken as
            // that sequence. Before anything else the first Esc is a key of its own.
            if (byte == '[' || byte == 'O') {
                escape(byte, keys);
                return;
            }
            keys.push_back({Key::Kind::Alt, kEsc});
            state_ = State::Escape;
            escape(byte, keys);
            return;
        case State::Csi:
        case State::Ss3:
            sequence(byte, keys);
            return;
        case State::String:
            if (byte == kBel) {
                state_ = State::Ground;
            } else if (byte == kEsc) {
                state_ = State::StringEscape;
            } else if (isControl(byte)) {
                // No reply holds one: a key typed after Esc ] or Esc P ends the string.
                state_ = State::Ground;
                decode(byte, keys);
            }
            return;
        case State::StringEscape:
            // Esc \ is the string's terminator; Esc and anything else starts afresh.
            if (byte == '\\') {
                state_ = State::Ground;
            } else {
                state_ = State::Escape;
                escape(byte, keys);
            }
            return;
        case State::Mouse:
            // The report's bytes are 32 and more; a control character is a key typed.
            if (byte < 0x20) {
                state_ = State::Ground;
                decode(byte, keys);
            } else if (--mouseBytesLeft_ == 0) {
                state_ = State::Ground;
            }
            return;
    }
}

void KeyReader::finish() {
    state_ = State::Ground;
    sequence_.clear();
    altNext_ = false;
    held_.clear();
    mbState_ = std::mbstate_t{};
}

// After Esc: a sequence's introducer, a string's, or a key pressed with Alt.
void KeyReader::escape(unsigned char byte, std::vector<Key>& keys) {
    switch (byte) {
        case '[':
        case 'O':
            state_ = byte == '[' ? State::Csi : State::Ss3;
            sequence_.assign(1, static_cast<char>(byte));
            tooLong_ = false;
            number_ = Number::None;
            return;
        case ']':  // OSC
        case 'P':  // DCS
        case '_':  // APC
        case '^':  // PM
            // SOS (Esc X) is left out: no terminal sends it, and Esc X is Alt-Shift-X,
            // which the editor refuses.
            state_ = State::String;
            return;
        case kEsc:
            state_ = State::SecondEscape;
            return;
        default:
            break;
    }
    state_ = State::Ground;
    if (byte < 0x80) {
        keys.push_back({Key::Kind::Alt, static_cast<wchar_t>(byte)});
        return;
    }
    altNext_ = true;
    decode(byte, keys);
}

// The rest of Esc [ or Esc O: parameters and intermediates up to the final byte.
void KeyReader::sequence(unsigned char byte, std::vector<Key>& keys) {
    if (isControl(byte) || byte >= 0x80) {
        state_ = State::Ground;
        decode(byte, keys);
        return;
    }
    const bool csi = state_ == State::Csi;
    if (csi && sequence_ == "[" && byte == 'M') {
        state_ = State::Mouse;
        mouseBytesLeft_ = 3;
        return;
    }
    bool final = isFinal(byte);
    // The Linux console's function keys are Esc [ [ and a letter.
    if (csi && sequence_ == "[" && byte == '[') final = false;
    if (csi && sequence_ == "[[") final = true;
    // rxvt ends a key with Shift by $ after its number (Esc [ 3 $, Shift-Delete).
    const bool digit = byte >= '0' && byte <= '9';
    if (csi && byte == '$' && number_ == Number::Digits) final = true;
    number_ = digit && number_ != Number::Other ? Number::Digits : Number::Other;
    if (sequence_.size() < kLongestKnown) {
        sequence_.push_back(static_cast<char>(byte));
    } else {
        tooLong_ = true;
    }
    if (!final && (isParameter(byte) || isIntermediate(byte) || byte == '[')) return;
    state_ = State::Ground;
    if (tooLong_) return;
    for (const KnownSequence& known : kKnownSequences) {
        if (known.keys == sequence_) {
            keys.push_back({Key::Kind::Edit, 0, known.key});
            return;
        }
    }
}

void KeyReader::character(wchar_t c, std::vector<Key>& keys) {
    if (c == kEsc) {
        altNext_ = false;
        state_ = State::Escape;
        return;
    }
    keys.push_back({altNext_ ? Key::Kind::Alt : Key::Kind::Character, c});
    altNext_ = false;
}

// Decodes as the editor's own reader does, except that a byte that is no character here
// is kept, escaped, instead of dropped.
void KeyReader::decode(unsigned char byte, std::vector<Key>& keys) {
    const char b = static_cast<char>(byte);
    constexpr auto kInvalid = static_cast<std::size_t>(-1);
    constexpr auto kIncomplete = static_cast<std::size_t>(-2);
    wchar_t c = 0;
    std::size_t n = std::mbrtowc(&c, &b, 1, &mbState_);
    if (n == kInvalid) {
        mbState_ = std::mbstate_t{};
        const std::string held = std::move(held_);
        held_.clear();
        for (char h : held) character(escapedByte(static_cast<unsigned char>(h)), keys);
        // The byte that ended the sequence may start a character of its own.
        n = std::mbrtowc(&c, &b, 1, &mbState_);
        if (n == kInvalid) {
            mbState_ = std::mbstate_t{};
            character(escapedByte(byte), keys);
            return;
        }
    }
    if (n == kIncomplete) {
        held_.push_back(b);
        return;
    }
    held_.clear();
    character(c, keys);
}

}  // namespace ts
