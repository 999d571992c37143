// Thessaline: her Life and Essence, her circle, what she carries and the spells she knows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/item_list.h"
#include "model/spells.h"

namespace ts {

inline constexpr int kMaxSpells = 10;

struct SpellSlot {
    std::string name;  // as taught; lower-cased in place by the first lookup
    std::int8_t cost = 0;
    int active = 0;  // set by the first successful cast, never cleared
};

class Player {
  public:
    Player(int startEssence, int startLife);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int life() const { return life_; }
    int essence() const { return essence_; }
    // Adds delta; at 0 or below the game ends with endGame(endCode); capped at maxLife.
    void changeLife(int delta, int endCode = 0);
    void changeEssence(int delta) { essence_ += delta; }
    int circle() const { return circle_; }
    void setCircle(int c) { circle_ = c; }

    void addItem(std::string_view name, int count) { inventory_.add(name, count); }
    void removeItem(std::string_view name) { inventory_.remove(name); }
    int hasItem(std::string_view name) const { return inventory_.contains(name); }
    void showInventory() const { inventory_.show(); }
    const ItemList& inventory() const { return inventory_; }

    void learnSpell(std::string_view name, int cost);
    void learnSpell(const Spell& spell) { learnSpell(spell.name, spell.cost); }
    // Index of the last slot whose name, lower-cased in place, equals name; -1 if none.
    int findSpell(std::string_view name);
    // Sets cast to 1 and pays the cost when the spell is known and the Essence is
    // strictly more than the cost; otherwise prints the refusal.
    void castSpell(std::string_view name, int& cast);
    int isSpellActive(std::string_view name);
    int isSpellActive(const Spell& spell) { return isSpellActive(spell.typedName()); }
    int spellCount() const { return spellCount_; }
    const std::string& spellName(int i) const { return spells_[static_cast<std::size_t>(i)].name; }
    int spellCost(int i) const { return spells_[static_cast<std::size_t>(i)].cost; }
    void showSpells() const;
    void showStats() const;

    int attackSkill() const { return attackSkill_; }
    int attackPower() const { return attackPower_; }
    int defense() const { return defense_; }
    int attackBonus() const { return attackBonus_; }
    void setAttackBonus(int v) { attackBonus_ = v; }

  private:
    int essence_;
    int life_;
    int maxLife_;
    int circle_ = 0;
    ItemList inventory_;
    std::array<SpellSlot, kMaxSpells> spells_{};
    int spellCount_ = 0;
    int attackSkill_ = 15;
    int attackPower_ = 5;
    int defense_ = 7;
    int attackBonus_ = 0;
};

}  // namespace ts
