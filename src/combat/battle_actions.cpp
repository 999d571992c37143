#include "combat/battle_actions.h"

#include <string>

#include "combat/combat.h"
#include "combat/combat_table.h"
#include "combat/monster.h"
#include "io/console.h"
#include "io/ending.h"
#include "io/parse.h"
#include "model/player.h"
#include "model/spells.h"

namespace ts {

namespace {

std::string num(int n) {
    return std::to_string(n);
}

int attackScore(const Player& p) {
    return p.attackSkill() + p.attackPower() + p.attackBonus();
}
int attackScore(const Monster& m) {
    return m.attackSkill() + m.attackPower() + m.attackBonus();
}

// Every wound the wytch takes in a battle; a death here is a death in battle.
void wound(Player& player, int damage) {
    player.changeLife(-damage, kEndBattleDeath);
}

void monsterSwing(const MonsterMoves& moves, Monster& monster, Player& player, int damageRoll,
                  int hitRoll) {
    Swing swing =
        resolveSwing(damageRoll, hitRoll, combatIndex(attackScore(monster), player.defense()));
    if (swing.hit) {
        wound(player, swing.damage);
        say({"",
             "Your opponent swings, and you are injured for " + num(swing.damage) +
                 " points of damage."});
        return;
    }
    say({"",
         "The " + monster.name() + " swings " + std::string(moves.weapon) + " at you and misses."});
}

void surge(const MonsterMoves& moves, Monster& monster, Player& player) {
    int damage = randomInRange(moves.surge.lo, moves.surge.hi);
    wound(player, damage);
    monster.changeEssence(-7);
    say({"",
         "The " + monster.name() + " casts a Surge spell at you, injuring you ",
         "for " + num(damage) + " points of damage."});
}

// Returns how many further turns the fogged wytch must sit through.
int mindNumb(Monster& monster) {
    int extraTurns = randomInRange(1, 3);
    say({"The " + monster.name() + " casts Mind Numb on you, and ",
         "your mind goes foggy, making it difficult to concentrate. "});
    monster.changeEssence(-8);
    return extraTurns;
}

// One turn with its three draws in order: damage roll, hit roll, action roll. Returns
// the extra turns a Mind Numb has earned.
int oneTurn(const MonsterMoves& moves, Monster& monster, Player& player) {
    int damageRoll = randomInRange(0, 14);
    int hitRoll = randomInRange(0, 14);
    int action = randomInRange(1, moves.actions);
    if (action <= moves.lastSwing) {
        monsterSwing(moves, monster, player, damageRoll, hitRoll);
    } else if (action <= moves.lastBlast) {
        psychicBlast(
            monster, player, randomInRange(moves.blast.lo, moves.blast.hi), moves.blastVerb);
    } else if (action <= moves.lastSurge) {
        surge(moves, monster, player);
    } else {
        return mindNumb(monster);
    }
    return 0;
}

void monsterTurn(const MonsterMoves& moves, Monster& monster, Player& player) {
    // Extra turns from a Mind Numb are all alike, so a count of turns still owed plays
    // them in the same order as taking each one at once would.
    for (int turnsLeft = 1; turnsLeft > 0;) {
        --turnsLeft;
        turnsLeft += oneTurn(moves, monster, player);
    }
}

// The battle spells' effects, each run once the spell has been cast and paid for.

void aura(Player& player, Monster&) {
    player.setAttackBonus(2);
    say("You cast the Aura spell.");
}

void acidBurn(Player&, Monster& monster) {
    int damage = randomInRange(3, 7);
    say({"Your spell burns your enemy for " + num(damage) + " points", "of damage."});
    monster.changeLife(-damage);
}

void fireSpear(Player&, Monster& monster) {
    say({"You lance your Fire Spear out and hit for 7 ", "points of damage."});
    monster.changeLife(-7);
}

void fireWind(Player& player, Monster& monster) {
    int damage = randomInRange(10, 25);
    say({"A great sheet of fire-laced wind surrounds the",
         "the " + monster.name() + " and strikes for " + num(damage),
         "points of damage."});
    monster.changeLife(-damage);
    // The caster pays in Life; with too little left the spell kills her even when it has
    // just killed the monster.
    if (player.life() <= 5) {
        say({"The strain from casting that last spell, in addition",
             "to your other wounds has proven to be too much and you",
             "die from exhaustion."});
    }
    wound(player, 5);
}

void psychicBlastSpell(Player&, Monster& monster) {
    int damage = randomInRange(2, 5);
    say("Your spell strikes your enemy for " + num(damage) + " points of damage.");
    monster.changeLife(-damage);
}

// Casting it has marked it active; every later blast reads that.
void psychicBlock(Player&, Monster&) {
    say("You ward yourself against psychic assault with your spell.");
}

void drain(Player&, Monster& monster) {
    int damage = randomInRange(2, 8);
    say("You drain " + num(damage) + " points of Life from your enemy.");
    monster.changeLife(-damage);
}

// The spells with an effect in battle, by their entry in the spell table.
struct BattleSpell {
    const Spell& spell;
    void (*effect)(Player& player, Monster& monster);
};

constexpr BattleSpell kBattleSpells[] = {
    {spell::kAura, aura},
    {spell::kAcidBurn, acidBurn},
    {spell::kFireSpear, fireSpear},
    {spell::kFireWind, fireWind},
    {spell::kPsychicBlast, psychicBlastSpell},
    {spell::kPsychicBlock, psychicBlock},
    {spell::kDrain, drain},
};

// `typed` is the cast spell's name as the player typed it, in lower case.
void battleSpellEffect(const std::string& typed, Player& player, Monster& monster) {
    for (const BattleSpell& row : kBattleSpells) {
        if (typed == row.spell.typedName()) {
            row.effect(player, monster);
            return;
        }
    }
    say("That spell wasn't a battle spell.");
}

}  // namespace

void attackMonster(Player& player, Monster& monster) {
    int damageRoll = randomInRange(0, 14);
    int hitRoll = randomInRange(0, 14);
    Swing swing =
        resolveSwing(damageRoll, hitRoll, combatIndex(attackScore(player), monster.defense()));
    if (!swing.hit) {
        say("You swing and miss your opponent.");
        return;
    }
    say("You injure the " + monster.name() + " for " + num(swing.damage) + " points of damage.");
    monster.changeLife(-swing.damage);
}

void castBattleSpell(Player& player, Monster& monster) {
    say({"-----------------------------",
         "| Spells                    |",
         "-----------------------------"});
    if (player.spellCount() == 0) say("You don't know any spells.");
    for (int i = 0; i < player.spellCount(); ++i) say(" " + player.spellName(i));
    say("");
    write("Cast which spell > ");

    CommandWords words;
    clearWords(words);
    readCommand(words);
    if (words.w1 == "cast") {
        words.w1 = words.w2;
        words.w2 = words.w3;
        clearWord(words.w3);
    }
    // Words hold at most 19 characters each, so a joined name longer than any spell
    // simply matches nothing.
    std::string spell(words.w1);
    if (!words.w2.empty()) {
        spell += ' ';
        spell += words.w2;
    }

    int cast = 0;
    player.castSpell(spell, cast);
    if (cast == 0) return;  // the refusal has been printed; the turn is spent all the same
    battleSpellEffect(spell, player, monster);
}

void psychicBlast(Monster& monster, Player& player, int damage, std::string_view verb) {
    say({"", "The " + monster.name() + " " + std::string(verb) + " a Psychic Blast towards you."});
    if (player.isSpellActive(spell::kPsychicBlock)) {
        int half = damage / 2;
        say({"Your Psychic Block spell deflects some of the damage and",
             "you are hit for only " + num(half) + " points of damage."});
        wound(player, half);
    } else {
        say("You are struck for " + num(damage) + " points of damage.");
        wound(player, damage);
    }
    monster.changeEssence(-6);
}

void thoughtsmithTurn(Monster& monster, Player& player) {
    monsterTurn(monsterType(kThoughtsmith).moves, monster, player);
}
void clericTurn(Monster& monster, Player& player) {
    monsterTurn(monsterType(kCleric).moves, monster, player);
}
void discipleTurn(Monster& monster, Player& player) {
    monsterTurn(monsterType(kDisciple).moves, monster, player);
}
void acolyteTurn(Monster& monster, Player& player) {
    monsterTurn(monsterType(kAcolyte).moves, monster, player);
}

}  // namespace ts
