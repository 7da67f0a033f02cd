#pragma once

#include <array>

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 10: a seal stone's line pressed into a seal (item 182), or a gold seal turned
/// platinum by the stone of code 241, with an item 930.
class ForgeSeal : public ForgeMode {
public:
    static constexpr int kSealId = 182;
    static constexpr int kStoneId = 663;
    static constexpr int kWritId = 930;
    static constexpr int kPlatinumCode = 241;
    static constexpr int kGoldTier = 10;
    static constexpr int kPlatinumTier = 15;
    static constexpr int kLines = 7;
    static constexpr int kNoLine = -1;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// The 0-based line a stone of `code` presses into: the first of the seal's lines with
    /// that code, else the first empty inlay slot (code 69); kNoLine for neither, and for
    /// a stone without a code, which would blank a slot.
    static int targetLine(const std::array<int, kLines>& codes, int code);
};

}  // namespace game
