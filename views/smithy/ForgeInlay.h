#pragma once

#include <array>
#include <string>

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 7: a filled ore (item 928) presses its carried line into the empty inlay slot that
/// is line n of a purple item, for one item 929, after six tests in a fixed order.
class ForgeInlay : public ForgeMode {
public:
    static constexpr int kOreId = 928;
    static constexpr int kStoneId = 929;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// What the ore carries and the target's lines 1 to 6.
    struct Pressing {
        int sourceType = 0;
        int n = 0;
        int code = 0;
        int value = 0;
        int targetType = 0;
        std::array<int, 6> codes{};
        int target = -1;  ///< index 0-5 of line n, -1 for none
    };
    /// The text of the first failing test, or "" when all pass.
    static std::string refusal(const Pressing& pressing);
};

}  // namespace game
