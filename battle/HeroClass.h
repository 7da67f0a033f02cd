#pragma once

#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class HeroObject;
class MonterObject;
class PlayerClass;

/// Builds the heroes behind units that are not the player's own squad. For now it makes
/// a plain hero of the asked type, kind and slot, with no grade, upgrades or skills.
class HeroClass {
public:
    HeroClass() = default;
    HeroClass(const HeroClass&) = delete;
    HeroClass& operator=(const HeroClass&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }

    /// An autoreleased hero of `heroType` with battle role `kind` standing in `slot`; the
    /// unit lists and the level are not used yet.
    HeroObject* buildHero(int heroType, int level, int kind, engine::RefVector<MonterObject>* playerUnits,
                          engine::RefVector<MonterObject>* enemyUnits, int slot);

private:
    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
