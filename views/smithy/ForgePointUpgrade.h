#pragma once

#include <cstdint>

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 11: an item 181 rises one level, at a chance from the points of at least three
/// items 661 against a requirement; its first upgrade moves line 1's value into its code
/// and line 7's value into the tier.
class ForgePointUpgrade : public ForgeMode {
public:
    static constexpr int kItemId = 181;
    static constexpr int kPointItemId = 661;
    static constexpr int kPointCode = 343;
    static constexpr int kMinimum = 3;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    static int highestLevel(int tier);
    static std::int64_t requirement(int level, int tier);
};

}  // namespace game
