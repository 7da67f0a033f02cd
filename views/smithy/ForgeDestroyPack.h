#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Modes 751 and 752: one item in the main slot is destroyed, or packed into an equipment
/// box that stays in the forge. Both cost 1,000 silver and always succeed.
class ForgeDestroyPack : public ForgeMode {
public:
    static constexpr int kCost = 1000;
    static constexpr int kBoxId = 632;
    /// Destroying goods of this type tells the host (the battle screen counts potions).
    static constexpr int kCountedType = 200;
    static constexpr int kCountedReport = 20000;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

private:
    ForgeGrant destroy(SmithyView0& forge);
    ForgeGrant pack(SmithyView0& forge);
};

}  // namespace game
