#include "model/player.h"

#include "io/console.h"
#include "io/ending.h"
#include "io/parse.h"

namespace ts {

Player::Player(int startEssence, int startLife)
    : essence_(startEssence), life_(startLife), maxLife_(startLife) {}

void Player::changeLife(int delta, int endCode) {
    life_ += delta;
    if (life_ <= 0) endGame(endCode);
    // The cap is the starting life: after a start at 20, healing 4 from 18 gives 22, cut back to
    // 20.
    if (life_ > maxLife_) life_ = maxLife_;
}

void Player::learnSpell(std::string_view name, int cost) {
    // The game never teaches more than ten spells; a further one would be dropped.
    if (spellCount_ >= kMaxSpells) return;
    SpellSlot& slot = spells_[static_cast<std::size_t>(spellCount_++)];
    slot.name = std::string(name.substr(0, kSpellNameLength));
    // The slot holds a signed 8-bit cost; the entries of model/spells.h are held to 127 at compile
    // time so that they fit.
    slot.cost = static_cast<std::int8_t>(cost);
    slot.active = 0;
}

int Player::findSpell(std::string_view name) {
    int found = -1;
    // The loop runs on after a match, so every known name ends up in lower case and showSpells
    // prints it that way from then on. The name passed in must be lower case already, or nothing
    // matches.
    for (int i = 0; i < spellCount_; ++i) {
        std::string& stored = spells_[static_cast<std::size_t>(i)].name;
        toLowerCase(stored);
        if (stored == name) found = i;
    }
    return found;
}

void Player::castSpell(std::string_view name, int& cast) {
    int i = findSpell(name);
    if (i < 0) {
        say("You don't know that spell.");
        return;
    }
    SpellSlot& slot = spells_[static_cast<std::size_t>(i)];
    // A cost equal to the Essence is refused, so a cast leaves at least 1: with 5 Essence a cost
    // of 4 goes through, a cost of 5 does not. A refusal leaves cast as the caller set it.
    if (slot.cost >= essence_) {
        say("You don't have enough Essence to cast " + std::string(name));
        return;
    }
    cast = 1;
    essence_ -= slot.cost;
    slot.active = 1;
}

int Player::isSpellActive(std::string_view name) {
    int i = findSpell(name);
    if (i < 0) {
        say("");
        return 0;
    }
    return spells_[static_cast<std::size_t>(i)].active;
}

void Player::showSpells() const {
    say({"--------------------------------",
         "| Spells                       |",
         "--------------------------------"});
    if (spellCount_ == 0) {
        // A guard the game cannot reach: every circle starts with four spells.
        say("You know no spells.");
        return;
    }
    for (int i = 0; i < spellCount_; ++i) say(" " + spells_[static_cast<std::size_t>(i)].name);
}

void Player::showStats() const {
    say({"--------------------------------",
         "| Thessalnie's Character Stats |",
         "--------------------------------"});
    say("  Life Points : " + std::to_string(life_));
    say("  Essence : " + std::to_string(essence_));
    showSpells();
    say({"--------------------------------", ""});
}

}  // namespace ts
