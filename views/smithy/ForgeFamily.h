#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

/// Modes 14 and 15: an item of the families 234-237 or 239-242 is activated (tier from its
/// line-1 value) and then raised point by point up to tier x 1000, at a chance from the
/// points of items 662; each attempt needs copies of exactly the main item's definition.
class ForgeFamily : public ForgeMode {
public:
    static constexpr int kPointItemId = 662;
    static constexpr int kPointCode = 343;
    static constexpr int kInactive = 69;
    static constexpr int kActive = 141;
    /// Every toast names this item, whichever family is forged.
    static constexpr int kNamedItem = 234;

    struct FamilyRow {
        int mode;
        int firstId;
        int lastId;
        int copies;
    };
    static const FamilyRow* familyOf(int mode);

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;
};

}  // namespace game
