#pragma once

#include <cstddef>
#include <cstdint>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

// What every view with item icons does with them: find one, or the cell or slot, under the
// finger, and take one back as its child after the host's drag lifted it or another view
// held it.

/// The first icon of the list whose box holds the point, in the icons' parent space.
inline BagItemObject* iconUnder(const engine::RefVector<BagItemObject>& icons, engine::Vec2 local) {
    for (BagItemObject* icon : icons)
        if (icon->getBoundingBox().containsPoint(local)) return icon;
    return nullptr;
}

/// The index of the first cell or slot whose box holds the point, in their parent space;
/// -1 for none.
inline int boxUnder(const engine::RefVector<BagBoxObject>& boxes, engine::Vec2 local) {
    for (std::size_t box = 0; box < boxes.size(); ++box)
        if (boxes[box]->getBoundingBox().containsPoint(local)) return static_cast<int>(box);
    return -1;
}

/// One 30 x 30 grid cell "mvitembag1.png" centred at `centre`, carrying its index, added to `parent`.
inline BagBoxObject* addGridCell(engine::Node& parent, int index, engine::Vec2 centre, int z = 0) {
    BagBoxObject* box = BagBoxObject::create();
    box->setPro("mvitembag1.png", centre.x, centre.y);
    box->setContentSize(engine::Size(30.0f, 30.0f));
    box->value.set(static_cast<std::uint32_t>(index));
    parent.addChild(box, z);
    return box;
}

/// Makes `parent` the icon's parent at `z`, taking it from wherever it stood.
inline void adoptIcon(engine::Node& parent, BagItemObject& icon, int z) {
    if (icon.getParent() == &parent) return;
    if (icon.getParent()) icon.removeFromParentAndCleanup(false);
    parent.addChild(&icon, z);
}

}  // namespace game
