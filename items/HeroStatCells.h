#pragma once

#include <cstddef>

#include "core/HeroObject.h"
#include "core/ScrambleForm.h"

namespace game {

inline constexpr int kElementCount = 5;

/// The per-element stat of element k (1-5), counted from the first cell of its group.
constexpr HeroStat elementStat(HeroStat first, int k) {
    return static_cast<HeroStat>(static_cast<std::size_t>(first) + static_cast<std::size_t>(k - 1));
}
constexpr HeroStat resistanceStat(int k) { return elementStat(HeroStat::Resistance1, k); }
constexpr HeroStat effectChanceStat(int k) { return elementStat(HeroStat::EffectChance1, k); }
constexpr HeroStat effectDurationStat(int k) { return elementStat(HeroStat::EffectDuration1, k); }

/// Stat arithmetic wraps in 32 bits, so hostile values never overflow.
inline void addStat(HeroObject& hero, HeroStat which, int amount) {
    IntCell& cell = hero.stat(which);
    cell.set(wrapAdd(cell.get(), amount));
}
inline void addCell(IntCell& cell, int amount) { cell.set(wrapAdd(cell.get(), amount)); }
inline int statOf(const HeroObject& hero, HeroStat which) { return hero.stat(which).get(); }

/// Element k overcomes k+1 and is nourished by k+2, counted cyclically over 1-5.
constexpr int elementAfter(int element, int steps) { return (element - 1 + steps) % kElementCount + 1; }
constexpr bool isElement(int element) { return element >= 1 && element <= kElementCount; }

}  // namespace game
