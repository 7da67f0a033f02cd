#pragma once

#include "engine/RefMap.h"
#include "engine/RefVector.h"

namespace game {

class ItemObject;
class ItemObjectOpen;

/// How many of a shown item's option lines are active (`checkIndexActive` of the item
/// detail popup): 10 for all, else the count of paired items that feed it. Worn pieces of
/// a completed set make all lines active; a type-39 item needs item 181 of its feeding
/// element beside it.
class ItemActiveLines {
public:
    static constexpr int kAllLines = 10;

    /// `list` holds the worn items that count (may be null or empty).
    static int checkIndexActive(int state, int cell, int element, int definitionType,
                                const engine::RefVector<ItemObject>* list,
                                const engine::RefMap<ItemObjectOpen>& definitions);
};

}  // namespace game
