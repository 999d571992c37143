/*
 * Compares the typed words with one potion kind after another. A kind that matches is first looked
 * for in the inventory; drinking it prints its text, applies any effect and takes one unit away.
 * Healing and red share one path, as do essence and blue, because either name may stand for the
 * other.
 */
#include "model/potions.h"

#include "io/console.h"
#include "io/ending.h"
#include "model/player.h"

namespace ts {

namespace {

// Two names denote one potion; the named kind is used up first.
void useOneOf(Player& player, const std::string& named, const std::string& other) {
    // The caller has already found at least one of the two, so when the named kind is missing the
    // other is there to be removed.
    player.removeItem(player.hasItem(named) ? named : other);
}

void drinkPair(Player& player, const std::string& kind, const std::string& first,
               const std::string& second, void (*effect)(Player&)) {
    // For "red" the named item is "red potion" and the other "healing potion", so "drink red
    // potion" also works with only a healing potion in the bag. The kind must be one of the pair,
    // since anything but first is taken as second.
    const std::string& named = kind == first ? first : second;
    const std::string& other = kind == first ? second : first;
    const std::string namedItem = named + " potion";
    const std::string otherItem = other + " potion";
    if (!player.hasItem(namedItem) && !player.hasItem(otherItem)) {
        say("You don't have a " + kind + " potion.");
        return;
    }
    effect(player);
    useOneOf(player, namedItem, otherItem);
}

}  // namespace

void drinkPotion(Player& player, const std::string& kind, const std::string& third) {
    if (kind == "green" && third == "potion") {
        // Not carrying one: nothing happens.
        if (!player.hasItem("green potion")) return;
        say({"You choke down the bitter green liquid.  Almost at once your",
             "throat burns and your limbs stiffen as the poison takes hold.",
             "You are dead...thank you for playing."});
        player.removeItem("green potion");
        endNow(1);
    }
    // The elixer needs no third word, and its item name carries no " potion" ending.
    if (kind == "elixer") {
        if (!player.hasItem("elixer")) {
            say("You don't have an elixer potion.");
            return;
        }
        say("You feel great relief after drinking the elixer.");
        // Twice the healing potion's gain, but changeLife still caps it at the starting life.
        player.changeLife(8);
        player.removeItem("elixer");
        return;
    }
    if ((kind == "healing" || kind == "red") && third == "potion") {
        // The lambda captures nothing, which lets it convert to the plain function pointer that
        // drinkPair takes.
        drinkPair(player, kind, "healing", "red", [](Player& p) {
            say({"You feel the healing properties of the potion coursing through",
                 "your body as you drink the potion."});
            p.changeLife(4);
        });
        return;
    }
    if ((kind == "essence" || kind == "blue") && third == "potion") {
        drinkPair(player, kind, "essence", "blue", [](Player& p) {
            say("You sense your Essence regaining after drinking that potion.");
            // Essence has no upper limit, unlike life, so the full 3 points are added.
            p.changeEssence(3);
        });
        return;
    }
    if (kind == "clear" && third == "potion") {
        if (!player.hasItem("clear potion")) {
            say("You don't have a clear potion.");
            return;
        }
        say({"The clear liquid is a true relic from the past: it tastes exactly",
             "like that clear cola nobody has been able to buy for ages."});
        player.removeItem("clear potion");
    }
}

}  // namespace ts
