#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 6: an ordinary item is given up to press its line n (the ore's line-2 value,
/// counting existing lines only) into a raw ore, item 928, for one item 929.
class ForgeSplit : public ForgeMode {
public:
    static constexpr int kOreId = 928;
    static constexpr int kStoneId = 929;
    static constexpr int kFilledCode = 10;
    static constexpr int kLineNumberCode = 339;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;
};

}  // namespace game
