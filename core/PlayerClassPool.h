#pragma once

#include "core/HeroObjectOpen.h"
#include "engine/RefMap.h"

namespace game {

/// The hero types a player can own are 1-35; the hero dictionary also holds the map
/// enemies the line-ups build as heroes, which a new character never starts with.
inline constexpr int kPlayerClassCount = 35;

constexpr bool isPlayerClass(int heroType) { return heroType >= 1 && heroType <= kPlayerClassCount; }

/// A random player class among the loaded definitions (one draw, as RefMap::randomObject
/// makes it over the whole dictionary); none when no class is loaded.
const HeroObjectOpen* randomPlayerClass(const engine::RefMap<HeroObjectOpen>& definitions);

}  // namespace game
