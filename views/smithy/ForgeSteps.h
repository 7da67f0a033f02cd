#pragma once

#include "engine/Geometry.h"

namespace game {

class ActionDelegate;
class ItemObject;
class ItemObjectOpen;
class SmithyView0;

/// The steps several forge modes share: the cost line, a product made by the factory,
/// its source mark, and a product taking the main item's place.
class ForgeSteps {
public:
    /// Chance 100, the cost and its line "Cần: N vạn bạc".
    static void writeCost(SmithyView0& forge, int cost);
    /// The cost and its line in `colour`; the chance stays as it was.
    static void writeCostLine(SmithyView0& forge, int cost, engine::Color3B colour);
    /// One item of the definition; outside the bag unless `inBag`. Null when it cannot be made.
    static ItemObject* make(ActionDelegate& host, ItemObjectOpen* definition, bool inBag, int contentChoice,
                            int rollMode);
    static void stamp(ActionDelegate& host, ItemObject& item, int source);
    /// The old main item goes, the product is parked as the new one, "Nhận %s" and its mark.
    static void replaceMain(SmithyView0& forge, ItemObject* old, ItemObject& product, int source);
};

}  // namespace game
