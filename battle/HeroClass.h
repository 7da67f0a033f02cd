#pragma once

#include <functional>

#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class HeroObject;
class MonterObject;
class PlayerClass;

/// Builds the heroes behind units that are not the player's own squad: monsters, guards,
/// bosses, towers, escorts and the AI heroes copying the player's classes.
class HeroClass {
public:
    /// Kinds that keep a level above the character's (their magnitude).
    static constexpr int kUncappedKinds[] = {20, 30, 50};
    static constexpr int kRankedKind = 678;
    static constexpr int kSquadKind = -789;
    static constexpr int kClassPoolSize = 35;

    HeroClass() = default;
    HeroClass(const HeroClass&) = delete;
    HeroClass& operator=(const HeroClass&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }

    /// An autoreleased hero of `heroType` at `level` with battle role `kind`, or none when
    /// the factory makes none. Slot 0 picks a free slot on the kind's side, taking the
    /// given unit lists and the waiting line-up lists into account.
    HeroObject* buildHero(int heroType, int level, int kind, engine::RefVector<MonterObject>* playerUnits,
                          engine::RefVector<MonterObject>* enemyUnits, int slot);

    /// `addAIToPhoban`'s shared part: `count` heroes of `heroType` (the class pool below
    /// 1) at `level` (the level band below 1), each handed to `place` as built; none when
    /// the character's level does not verify.
    void buildAIHeroes(int count, int heroType, int kind, int level, engine::RefVector<MonterObject>* playerUnits,
                       engine::RefVector<MonterObject>* enemyUnits, const std::function<void(HeroObject*)>& place);
    /// The character's level, or none (-1) when it does not verify.
    int verifiedCharacterLevel() const;

    /// The level an AI hero gets for a character of level `characterLevel` (one draw).
    static int bandLevel(int characterLevel);
    /// An AI hero's level: 1-9 as given, 10 or more lowered by up to 5, else the band.
    static int aiLevel(int level, int characterLevel);

private:
    int freeSlot(int kind, engine::RefVector<MonterObject>* playerUnits,
                 engine::RefVector<MonterObject>* enemyUnits) const;
    bool writeHero(HeroObject& hero, int code, int value) const;
    void spendPoints(HeroObject& hero, int points) const;

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
