/*
 * Decides whether a hero's or item's check words hold, and renews a hero's, by one of two schemes:
 * a relation between ck and ck4 for ranked opponents, or checksums taken from the object.
 */
#include "items/UpcCheckWords.h"

#include <cstdint>

#include "core/CheckWord.h"
#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "items/RankedCheckWord.h"

namespace game {
namespace {

bool isRanked(const HeroObject& hero) { return hero.battleRole.get() == HeroObject::kBattleRoleRanked; }

}  // namespace

bool UpcCheckWords::heroPasses(const HeroObject& hero) {
    if (isRanked(hero)) return holdsRankedRelation(hero.ck.get(), hero.ck4.get());
    return checkWordsHold(hero);
}

bool UpcCheckWords::itemPasses(const ItemObject& item) {
    if (holdsRankedRelation(item.ck.get(), item.ck4.get())) return true;
    return checkWordsHold(item);
}

void UpcCheckWords::reseal(HeroObject& hero) {
    // ck comes first because the ranked ck4 is derived from it.
    const std::uint32_t ck = checkWord(getHeroCk2(&hero));
    hero.ck.set(ck);
    hero.ck4.set(isRanked(hero) ? rankedCheckWord4(ck) : checkWord(getHeroCk4(&hero)));
}

}  // namespace game
