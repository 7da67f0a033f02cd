/*
 * Copies tier and option lines between an item and a PackedItem, reading through verified
 * accessors and writing through the host with a matching check value.
 */
#include "views/smithy/ForgePackedValues.h"

#include <cstddef>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/ItemObject.h"
#include "core/ScrambleForm.h"
#include "views/ViewReads.h"

namespace game {
namespace {

// The host receives code and value multiplied by kItemScale, but the check is computed from the
// unscaled value; passing the scaled one would give a different check.
void writeField(ActionDelegate& host, ItemObject& item, int code, int value) {
    const int scaled = code * kItemScale;
    host.sxxxxxxxxxxxxt(code, scaled, &item, wrapMul(value, kItemScale), itemWriteCheck(code, scaled, value, item.a.get()));
}

}  // namespace

// On false, values may already be partly filled, so the caller must drop it.
bool ForgePackedValues::read(const ViewReads& reads, ItemObject& item, PackedItem& values) {
    if (!reads.verified(ItemCode::Tier, &item, values.tier)) return false;
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        const auto at = static_cast<std::size_t>(line);
        if (!reads.verified(ItemCode::FirstOptionCode + line, &item, values.codes[at]) ||
            !reads.verified(ItemCode::FirstOptionValue + line, &item, values.values[at]))
            return false;
    }
    return true;
}

void ForgePackedValues::write(ActionDelegate& host, ItemObject& item, const PackedItem& values) {
    writeField(host, item, ItemCode::Tier, values.tier);
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        const auto at = static_cast<std::size_t>(line);
        // Has to run before the two writes: the share to remove is that of the old code and value.
        takeOutItemLineTerm(item, line);
        writeField(host, item, ItemCode::FirstOptionCode + line, values.codes[at]);
        writeField(host, item, ItemCode::FirstOptionValue + line, values.values[at]);
        putBackItemLineTerm(item, line);
    }
    // Comes last, once the sum covers all the new lines.
    storeCheckWords(item);
}

}  // namespace game
