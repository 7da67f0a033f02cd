#include "core/HeroCap.h"

#include <algorithm>

namespace game {

int HeroCap::forBuilding2Level(int level) {
    // Above the level that reaches the top the product could only overflow.
    const int counted = std::clamp(level, 0, (kMost - kBase) / kPerBuildingLevel + 1);
    return std::min(kBase + kPerBuildingLevel * counted, kMost);
}

int HeroCap::forSummon(int level) {
    const int counted = std::clamp(level, 0, (kSummonMost - kSummonBase) / kPerBuildingLevel + 1);
    return std::min(kSummonBase + kPerBuildingLevel * counted, kSummonMost);
}

}  // namespace game
