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
    {"[A", EditKey::kUp},          {"OA", EditKey::kUp},           {"[B", EditKey::kDown},
    {"OB", EditKey::kDown},        {"[C", EditKey::kRight},        {"OC", EditKey::kRight},
    {"[D", EditKey::kLeft},        {"OD", EditKey::kLeft},         {"[H", EditKey::kHome},
    {"OH", EditKey::kHome},        {"[1~", EditKey::kHome},        {"[7~", EditKey::kHome},
    {"[F", EditKey::kEnd},         {"OF", EditKey::kEnd},          {"[4~", EditKey::kEnd},
    {"[8~", EditKey::kEnd},        {"[3~", EditKey::kDelete},      {"[1;5D", EditKey::kWordLeft},
    {"[1;3D", EditKey::kWordLeft}, {"[1;5C", EditKey::kWordRight}, {"[1;3C", EditKey::kWordRight},
};
// Longer sequences are read to their end but not kept: none of them is known.
constexpr std::size_t kLongestKnown = 5;

}  // namespace

void KeyReader::put(unsigned char byte, std::vector<Key>& keys) {
    switch (state_) {
        case State::kGround:
            decode(byte, keys);
            return;
        case State::kEscape:
            escape(byte, keys);
            return;
        case State::kSecondEscape:
            // rxvt and PuTTY send a key with Alt as Esc and the key's sequence, taken as
            // that sequence. Before anything else the first Esc is a key of its own.
            if (byte == '[' || byte == 'O') {
                escape(byte, keys);
                return;
            }
            keys.push_back({Key::Kind::kAlt, kEsc});
            state_ = State::kEscape;
            escape(byte, keys);
            return;
        case State::kCsi:
        case State::kSs3:
            sequence(byte, keys);
            return;
        case State::kString:
            if (byte == kBel) {
                state_ = State::kGround;
            } else if (byte == kEsc) {
                state_ = State::kStringEscape;
            } else if (isControl(byte)) {
                // No reply holds one: a key typed after Esc ] or Esc P ends the string.
                state_ = State::kGround;
                decode(byte, keys);
            }
            return;
        case State::kStringEscape:
            // Esc \ is the string's terminator; Esc and anything else starts afresh.
            if (byte == '\\') {
                state_ = State::kGround;
            } else {
                state_ = State::kEscape;
                escape(byte, keys);
            }
            return;
        case State::kMouse:
            // The report's bytes are 32 and more; a control character is a key typed.
            if (byte < 0x20) {
                state_ = State::kGround;
                decode(byte, keys);
            } else if (--mouseBytesLeft_ == 0) {
                state_ = State::kGround;
            }
            return;
    }
}

void KeyReader::finish() {
    state_ = State::kGround;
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
            state_ = byte == '[' ? State::kCsi : State::kSs3;
            sequence_.assign(1, static_cast<char>(byte));
            tooLong_ = false;
            number_ = Number::kNone;
            return;
        case ']':  // OSC
        case 'P':  // DCS
        case '_':  // APC
        case '^':  // PM
            // SOS (Esc X) is left out: no terminal sends it, and Esc X is Alt-Shift-X,
            // which the editor refuses.
            state_ = State::kString;
            return;
        case kEsc:
            state_ = State::kSecondEscape;
            return;
        default:
            break;
    }
    state_ = State::kGround;
    if (byte < 0x80) {
        keys.push_back({Key::Kind::kAlt, static_cast<wchar_t>(byte)});
        return;
    }
    altNext_ = true;
    decode(byte, keys);
}

// The rest of Esc [ or Esc O: parameters and intermediates up to the final byte.
void KeyReader::sequence(unsigned char byte, std::vector<Key>& keys) {
    if (isControl(byte) || byte >= 0x80) {
        state_ = State::kGround;
        decode(byte, keys);
        return;
    }
    const bool csi = state_ == State::kCsi;
    if (csi && sequence_ == "[" && byte == 'M') {
        state_ = State::kMouse;
        mouseBytesLeft_ = 3;
        return;
    }
    bool final = isFinal(byte);
    // The Linux console's function keys are Esc [ [ and a letter.
    if (csi && sequence_ == "[" && byte == '[') final = false;
    if (csi && sequence_ == "[[") final = true;
    // rxvt ends a key with Shift by $ after its number (Esc [ 3 $, Shift-Delete).
    const bool digit = byte >= '0' && byte <= '9';
    if (csi && byte == '$' && number_ == Number::kDigits) final = true;
    number_ = digit && number_ != Number::kOther ? Number::kDigits : Number::kOther;
    if (sequence_.size() < kLongestKnown) {
        sequence_.push_back(static_cast<char>(byte));
    } else {
        tooLong_ = true;
    }
    if (!final && (isParameter(byte) || isIntermediate(byte) || byte == '[')) return;
    state_ = State::kGround;
    if (tooLong_) return;
    for (const KnownSequence& known : kKnownSequences) {
        if (known.keys == sequence_) {
            keys.push_back({Key::Kind::kEdit, 0, known.key});
            return;
        }
    }
}

void KeyReader::character(wchar_t c, std::vector<Key>& keys) {
    if (c == kEsc) {
        altNext_ = false;
        state_ = State::kEscape;
        return;
    }
    keys.push_back({altNext_ ? Key::Kind::kAlt : Key::Kind::kCharacter, c});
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
