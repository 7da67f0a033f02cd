#pragma once

#include <string>

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 9: a sect gold item raised to Thiên tứ (tier 10 to 15) and then step by step
/// (+1 a step, up to tier 25), each step fed by an upgrade stone 931 bound to that very
/// definition and of the matching level, with an item 930.
class ForgeThienTu : public ForgeMode {
public:
    static constexpr int kStoneId = 931;
    static constexpr int kWritId = 930;
    static constexpr int kGoldTier = 10;
    static constexpr int kThienTuTier = 15;
    static constexpr int kTopTier = 25;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// What a stone asks of the item it feeds.
    struct Step {
        int group = 0;         ///< the item's set group
        int definitionId = 0;  ///< the item's definition
        int tier = 0;
        int boundId = 0;  ///< the stone's line 1 value
        int level = 0;    ///< the stone's line 2 value
    };
    enum class Refusal { None, NotSect, AtTop, OtherDefinition, LevelZeroNeeded, LevelMismatch };
    /// The tests in their order, each failing one taking the place of the one before.
    static Refusal lastRefusal(const Step& step);
    /// The first failing test, as the outcome stops at it.
    static Refusal firstRefusal(const Step& step);
};

}  // namespace game
