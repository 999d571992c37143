// The random draws the page's tests plan, each named for what it makes the game do and
// defined once, here, after the order in which the game draws (src/combat/combat.h): a
// change to an event's draws changes its one definition below, not every test.
const kinds = {acolyte: 5, disciple: 14, cleric: 19};

export const plans = {
    // Nothing drawn at all (the menus, the tutorial, the dungeon cell).
    none: [],
    // Entering a hallway: roll A 1..10 (only 1 starts a battle), then roll B 1..20 (the
    // monster's kind).
    noMonster: [2, 1],
    monster: (kind) => [1, kinds[kind]],
    // An Acolyte's opening move against a wytch: its blast's damage, 1..5.
    openingBlast: (damage) => [damage],
    // The wytch's attack: the damage roll, then the hit roll, 0..14 each.
    attack: (damage, hit) => [damage, hit],
    // The search of a defeated body, 1..10.
    search: (roll) => [roll],
    // Plans that do not fit, for the failures they must report: a value where nothing
    // draws, and a hallway roll A out of its range.
    neverDrawn: [7],
    outOfRange: [99, 1],
};

// One plan of several events, in the order they happen.
export const plan = (...events) => events.flat();
