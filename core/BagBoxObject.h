#pragma once

#include <cstdint>

#include "core/GridSprite.h"

namespace game {

/// One cell of a bag or slot grid; its value is free for the owner.
class BagBoxObject : public GridSprite<std::uint32_t> {
public:
    static BagBoxObject* create() { return engine::createAutoreleased<BagBoxObject>(); }
    std::string getDescription() const override { return "BagBoxObject"; }
};

}  // namespace game
