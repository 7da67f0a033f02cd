/*
 * Gathers the loaded definitions whose key is a player class, then picks one of them with a single
 * random draw.
 */
#include "core/PlayerClassPool.h"

#include <vector>

#include "engine/Random.h"

namespace game {

const HeroObjectOpen* randomPlayerClass(const engine::RefMap<HeroObjectOpen>& definitions) {
    std::vector<const HeroObjectOpen*> classes;
    for (const auto& [type, definition] : definitions)
        if (isPlayerClass(type)) classes.push_back(definition);
    if (classes.empty()) return nullptr;
    const float fraction = static_cast<float>(engine::Random::next()) * 4.656612873077392578125e-10f;
    auto index = static_cast<std::size_t>(fraction * static_cast<float>(classes.size()));
    // A raw draw close to 2^31 rounds to a fraction of 1.0, which gives index size(); it is read
    // as 0.
    if (index >= classes.size()) index = 0;
    return classes[index];
}

}  // namespace game
