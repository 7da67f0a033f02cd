#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

/// One timed buff on a battle unit.
class HotroObject : public engine::Ref {
public:
    static HotroObject* create();

    HotroObject() = default;
    virtual bool init();
    /// The battle screen passes "skillicon%d.png" filled with the buff id.
    virtual void setPro(const std::string& frameName);
    const std::string& getFrameName() const { return frameName_; }

    IntCell buffId;    ///< a skill id above 10000, or an item buff code 609-613
    IntCell value;     ///< level or amount
    IntCell duration;
    /// Its icon over the unit, a child of the unit while the buff stands; none off the map.
    engine::RefPtr<engine::Sprite> icon;

private:
    std::string frameName_;
};

}  // namespace game
