// The opponent of one battle: its name, Life, Essence and the values its blows use.
#pragma once

#include <string>
#include <string_view>

namespace ts {

inline constexpr std::size_t kMonsterNameLength = 19;

class Monster {
  public:
    // A new monster fights with skill 11, power 3, defense 5 and no bonus until its
    // type says otherwise.
    Monster(std::string_view name, int life, int essence);

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    int life() const { return life_; }
    // No clamp and no death of its own: the battle loop watches for 0 or less.
    void changeLife(int delta) { life_ += delta; }
    int essence() const { return essence_; }
    // Shown in the status box only, so it may well go below 0.
    void changeEssence(int delta) { essence_ += delta; }

    int attackSkill() const { return attackSkill_; }
    void setAttackSkill(int v) { attackSkill_ = v; }
    int attackPower() const { return attackPower_; }
    void setAttackPower(int v) { attackPower_ = v; }
    int defense() const { return defense_; }
    void setDefense(int v) { defense_ = v; }
    int attackBonus() const { return attackBonus_; }
    void setAttackBonus(int v) { attackBonus_ = v; }

  private:
    std::string name_;
    int life_;
    int essence_;
    int attackSkill_ = 11;
    int attackPower_ = 3;
    int defense_ = 5;
    int attackBonus_ = 0;
};

struct DamageRange {
    int lo;
    int hi;
};

// How a type fights its regular turns: the action roll 1..actions picks a swing up to
// lastSwing, a Psychic Blast up to lastBlast, a Surge up to lastSurge and Mind Numb above
// that (a type without a move has its last equal to the one before).
struct MonsterMoves {
    int actions;
    int lastSwing;
    int lastBlast;
    int lastSurge;
    DamageRange blast;  // the opening Psychic Blast draws from the same range
    DamageRange surge;
    std::string_view weapon;     // in the miss line
    std::string_view blastVerb;  // how its regular blast is sent
};

// One row per monster type: who it is, the values its blows use and its moves.
struct MonsterType {
    std::string_view name;
    int life;
    int essence;
    int attackSkill;
    int attackPower;
    int defense;
    int attackBonus;
    int lootBonus;  // added to the search roll of its body
    MonsterMoves moves;
};

// Types 0 (the Thoughtsmith) to 3; the battle refuses any other.
bool isMonsterType(int type);
const MonsterType& monsterType(int type);
// A monster of a defined type with that type's name, Life, Essence and values.
Monster makeMonster(int type);
DamageRange openingBlastRange(int type);

}  // namespace ts
