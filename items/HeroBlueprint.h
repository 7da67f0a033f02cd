#pragma once

#include <array>
#include <vector>

namespace game {

/// Everything newHero decides about a hero before it writes the record: rolled from
/// scratch or unpacked from a hero-link item.
struct HeroBlueprint {
    struct Bond {
        int linkedType = 0;
        int code = 0;
        int value = 0;
    };

    int type = 0;
    int grade = 0;
    std::array<int, 4> potentials{};
    std::vector<int> skills;  ///< skill ids, learned at level 0
    std::vector<Bond> bonds;  ///< at most three
};

}  // namespace game
