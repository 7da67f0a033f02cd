#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Mode 13: an item 958 fed with five others gains experience in line 5 (a level per
/// thousand in line 6) up to tier x 1000; its first feeding sets its tier and starts it.
class ForgeExperience : public ForgeMode {
public:
    static constexpr int kItemId = 958;
    static constexpr int kMaterials = 5;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// The tier a first feeding gives an item of tier `tier`.
    static int firstTier(int tier);
};

}  // namespace game
