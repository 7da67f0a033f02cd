#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 8: a gold item of set group 1 or 2 lifted to the perfect level by one more option
/// line, for items 930 and 929.
class ForgePerfectLine : public ForgeMode {
public:
    static constexpr int kWritId = 930;
    static constexpr int kStoneId = 929;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// The code a type-2 piece of group 1 gets on line 2 for its element; 0 for an
    /// element outside 1 to 5 (the line keeps its code).
    static int elementCode(int element);
};

}  // namespace game
