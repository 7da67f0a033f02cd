#pragma once

#include <array>
#include <string>

#include "core/Cell.h"
#include "core/HeroObject.h"
#include "core/HotroObject.h"
#include "engine/Node.h"
#include "engine/RefVector.h"

class b2Body;

namespace game {

/// One battle unit wrapping a hero; it stands on the battle map, so it is a node (its
/// skeleton is a child). It owns its buffs only: hero, turn icon, skeleton and body
/// belong to the battle map and the engine.
class MonterObject : public engine::Node {
public:
    static MonterObject* create();

    MonterObject() = default;
    bool init() override;
    /// Names the body frame and places the unit.
    virtual void setPro(const std::string& frameName, int x, int y);
    const std::string& getFrameName() const { return frameName_; }
    std::string getDescription() const override { return "MonterObject"; }

    IntCell element;      ///< 1-5; icon "herotype%d.png"
    IntCell unitId;       ///< non-zero; negative for the player's side; key in the map's unit dictionary
    IntCell attackRange;  ///< design-space units
    HeroObject* hero = nullptr;  ///< not owned
    IntCell battleValue1;  ///< the battle map starts it at 200; at least 50 once placed
    IntCell battleValue2;  ///< the battle map starts it at 200; at least 30 once placed
    engine::Node* turnIcon = nullptr;  ///< not owned
    IntCell life;
    IntCell mana;
    IntCell statusEffect;   ///< 0 none, 2 damage over time, 1/3/4 slowing
    IntCell statusDamage;   ///< life lost per second under effect 2
    IntCell statusSeconds;
    IntCell statusSource;   ///< unit id credited with a kill by the effect
    std::array<FloatCell, 3> motion;  ///< direction and speed of the current move
    FloatCell displayScale;
    engine::Node* skeletonNode = nullptr;  ///< child of the unit
    b2Body* body = nullptr;                ///< owned by the battle's physics world
    engine::Node* skeletonAnimation = nullptr;  ///< the same skeleton, for animation calls
    IntCell timeToAct;
    FlagCell mounted;
    IntCell battleTimer;
    IntCell score;
    std::array<IntCell, 2> resultCounters;  ///< the second counts kills
    engine::RefVector<HotroObject> buffs;

private:
    std::string frameName_;
};

}  // namespace game
