#pragma once

#include "items/ItemPacking.h"

namespace game {

class ActionDelegate;
class ItemObject;
class ViewReads;

/// An item's tier and seven option lines as the forge moves them between an item and an
/// equipment box, through the host's guarded accessors.
class ForgePackedValues {
public:
    /// Tier, codes and values, each verified; false at the first that fails.
    static bool read(const ViewReads& reads, ItemObject& item, PackedItem& values);
    /// Writes tier, codes and values; each line's share of the check sum comes out before
    /// its write and goes back after it, then both check words are stored.
    static void write(ActionDelegate& host, ItemObject& item, const PackedItem& values);
};

}  // namespace game
