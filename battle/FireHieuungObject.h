#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Sprite.h"

namespace game {

/// An effect projectile: it only carries a status to the units it touches. Made by
/// MapClass::addFireHieuung; every cell is 0 after init.
class FireHieuungObject : public engine::Sprite {
public:
    static FireHieuungObject* create();
    bool init() override;
    virtual void setPro(const std::string& frameName);

    std::string getDescription() const override { return "FireHieuungObject"; }

    IntCell effectTag;
    IntCell statusKind;
    IntCell statusChance;
    IntCell life;
    IntCell hitCountdown;
    IntCell hitsLeft;
    FloatCell velocityX;
    FloatCell velocityY;

    FireHieuungObject() = default;
};

}  // namespace game
