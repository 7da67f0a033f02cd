#pragma once

#include "core/CharObject.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"

namespace game {

/// May `hero` (or, with no hero, the character) use `item` of `definition`? The root
/// passes the hero's type definition looked up by the hero's type id (null when none).
bool checkValid(const ItemObjectOpen* definition, const ItemObject* item, HeroObject* hero, CharObject* character,
                const HeroObjectOpen* heroType);

/// The sect step of the hero check: a definition bound to a sect needs a hero type whose
/// sect begins with the definition's sect letter (whole UTF-8 characters compared).
bool sectAllows(const ItemObjectOpen& definition, const HeroObjectOpen* heroType);

}  // namespace game
