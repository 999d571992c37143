/*
 * Lower-cases a copy of the spell's name, leaving the entry unchanged.
 */
#include "model/spells.h"

#include "io/parse.h"

namespace ts {

std::string Spell::typedName() const {
    std::string lower(name);
    return toLowerCase(lower);
}

}  // namespace ts
