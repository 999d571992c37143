// Every spell the wytch can learn, each once: its name as taught (capitals and spelling as
// the game prints them) and its Essence cost. The circles, the scrolls, the rooms and the
// battles name a spell by its entry here; only the rooms' cast tables, which match the
// words the player typed, spell a name again, in lower case. A spell's battle effect lives
// with the battle rules (combat/battle_actions.cpp), keyed by its entry. The game's replies
// and the tutorial's spell pages speak of spells in their own words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ts {

// A spell slot holds a name of at most 19 characters and a signed 8-bit cost.
inline constexpr std::size_t kSpellNameLength = 19;
inline constexpr int kMaxSpellCost = 127;

struct Spell {
    // Only constant entries exist; one whose name or cost would not fit a slot does not
    // compile.
    consteval Spell(std::string_view taughtName, int essenceCost)
        : name(taughtName), cost(essenceCost) {
        if (name.empty() || name.size() > kSpellNameLength || cost < 0 || cost > kMaxSpellCost) {
            throw "a spell must fit a spell slot";
        }
    }

    // The name in lower case: as the player types it, and as a lookup leaves it stored.
    std::string typedName() const;

    std::string_view name;
    int cost;
};

namespace spell {

// The circles' starting spells.
inline constexpr Spell kIlluminate{"Illuminate", 2};
inline constexpr Spell kSense{"Sense", 3};
inline constexpr Spell kUnlock{"Unlock", 2};
inline constexpr Spell kTranslate{"Translate", 4};
inline constexpr Spell kElementTalk{"Element Talk", 5};
inline constexpr Spell kFireSpear{"Fire Spear", 7};
inline constexpr Spell kMentalKey{"Mental Key", 4};
inline constexpr Spell kHistory{"History", 5};
inline constexpr Spell kCreateBloodStone{"Create BloodStone", 3};
inline constexpr Spell kSpiritTalk{"Spirit Talk", 10};

// The library's scroll, one per circle.
inline constexpr Spell kAcidBurn{"Acid Burn", 5};
inline constexpr Spell kFireWind{"Fire Wind", 25};
inline constexpr Spell kPsychicBlast{"Psychic Blast", 6};
inline constexpr Spell kDrain{"Drain", 7};

// The apothecary's table scroll and its chest.
inline constexpr Spell kElixer{"Elixer", 6};
inline constexpr Spell kAura{"Aura", 2};
inline constexpr Spell kPsychicBlock{"Psychic Block", 4};

}  // namespace spell

}  // namespace ts
