#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Sprite.h"

namespace game {

/// A projectile on the battle map: a sprite with the cells its flight, hits and pattern
/// read. Made by MapClass::addFire only; every cell is 0 after init.
class FireObject : public engine::Sprite {
public:
    static FireObject* create();
    bool init() override;
    /// Shows the named frame of the sprite-frame cache.
    virtual void setPro(const std::string& frameName);

    std::string getDescription() const override { return "FireObject"; }
    /// Adds ` skill=N` and, when set, ` delay=N` and ` flag=1`.
    void appendDumpAttributes(std::string& line) const override;

    IntCell skillId;         ///< chooses the flight pattern, expiry and impact effect
    IntCell damage;
    IntCell element;         ///< 1-5; impact effect 100000 + element
    IntCell statusChance;    ///< percent
    IntCell delay;           ///< frames before it is shown
    IntCell life;            ///< frames of flight left
    IntCell hitCountdown;    ///< frames to the next hit test
    IntCell hitsLeft;
    IntCell homingTargetId;  ///< unit id it turns to within 100 px; 0 none
    IntCell drainPercent;
    FloatCell velocityX;     ///< pixels per frame
    FloatCell velocityY;
    IntCell patternValue;    ///< per pattern: turn rate, orbit centre x * 10000 + y, ...
    FlagCell patternFlag;    ///< per pattern: turn direction, pending bounce, ...
    FlagCell spareFlag;
    IntCell hitMode;         ///< -99999 a sure hit
    IntCell ownerTag;
    IntCell ownerId;         ///< unit id of the owner

    FireObject() = default;
};

}  // namespace game
