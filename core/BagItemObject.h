#pragma once

#include <cstdint>

#include "core/GridSprite.h"

namespace game {

/// The icon of an item lying in a bag or slot grid; the factory builds its content. Its
/// value is the item's serial, or the definition id of an icon built from a definition.
class BagItemObject : public GridSprite<std::int32_t> {
public:
    static BagItemObject* create() { return engine::createAutoreleased<BagItemObject>(); }
    std::string getDescription() const override { return "BagItemObject"; }
};

}  // namespace game
