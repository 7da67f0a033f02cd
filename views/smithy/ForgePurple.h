#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 5: ordinary equipment becomes purple equipment (tier 3), each of its lines 1 to 6
/// emptied into an inlay slot (code 69), for two items 929.
class ForgePurple : public ForgeMode {
public:
    static constexpr int kStoneId = 929;
    static constexpr int kStones = 2;
    static constexpr int kPurpleTier = 3;
    static constexpr int kInlaySlot = 69;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// Types 1 and 5 to 9 outside any set.
    static bool isOrdinary(int type, int group);
};

}  // namespace game
