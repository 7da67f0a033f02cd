/*
 * Gathers the main item and counts two materials in one pass, then reports whether at least one of
 * each is there. Counts add up across calls, so each check needs a fresh object and collect before
 * writeNotes.
 */
#include "views/smithy/ForgeMaterialPair.h"

#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {

void ForgeMaterialPair::collect(SmithyView0& forge, const std::vector<ItemObject*>& parked, const IsMain& isMain) {
    for (ItemObject* item : parked) {
        const ItemObjectOpen* definition = forge.definitionOf(*item);
        if (definition && isMain(*item, *definition)) main_ = item;
        for (std::size_t n = 0; n < ids_.size(); ++n) {
            if (item->a.get() != ids_[n]) continue;
            last_[n] = item;
            ++counts_[n];
        }
    }
}

bool ForgeMaterialPair::writeNotes(SmithyView0& forge) const {
    bool both = true;
    // The &= does not short-circuit, so the second note is written even when the first material is
    // missing.
    for (std::size_t n = 0; n < ids_.size(); ++n)
        both &= ForgeUpgradeSteps::writeCount(forge, SmithyView0::kFirstNote + static_cast<int>(n), ids_[n], counts_[n], 1);
    return both;
}

}  // namespace game
