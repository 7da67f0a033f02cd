#pragma once

#include "engine/RefVector.h"
#include "items/BattleArrays.h"
#include "items/HeroGrowthSteps.h"
#include "items/HeroReset.h"
#include "items/HeroSkillSteps.h"
#include "items/HeroUpcStatus.h"
#include "items/MonsterScaling.h"
#include "items/OptionApplier.h"
#include "items/UpcState.h"
#include "items/WornItemApplier.h"

namespace game {

class HeroObject;
class HotroObject;
class ItemObject;
class NhanduyenObject;
class PlayerClass;

/// The hero stat calculator: one object per recomputation, which rebuilds a hero's
/// derived values from its record, worn items, skills, bonds, potential, meridians and
/// buffs. The steps live in small collaborators; this class holds the shared fields
/// and runs them in order.
class GameClass {
public:
    /// The whole recomputation, steps 1-21: makes a calculator, runs it, converts and
    /// caps, stores and returns the upgrade check word. A stop leaves the values reached
    /// so far (the reset values after a check-word failure) and stores no check word.
    static HeroUpcResult updateHeroUpc(PlayerClass& player, HeroObject* hero, const engine::RefVector<HeroObject>* partners,
                                       bool buildSkills, const engine::RefVector<HotroObject>* buffs, int element);

    GameClass();
    GameClass(const GameClass&) = delete;
    GameClass& operator=(const GameClass&) = delete;

    void setPlayer(PlayerClass* player);
    /// Steps 2-17; the final conversions are the caller's.
    HeroUpcStatus recompute(HeroObject& hero, const engine::RefVector<HeroObject>* partners, bool buildSkills,
                            const engine::RefVector<HotroObject>* buffs, int element);

    // --- decoding members: no check argument; a ranked opponent's cells are plain
    int hsxxxxxxxxxxxxt(int code, HeroObject* hero, const CharObject* character, int unused1, int unused2,
                        NhanduyenObject* bond);
    int gxxxxxxxxxxxxt(int code, ItemObject* item, const CharObject* character);

    // --- the steps, for callers that run one on its own
    bool resetHero(HeroObject& hero, bool buildSkills, int element) { return reset_.resetHero(hero, buildSkills, element); }
    int checkIndexActive(HeroObject& hero, int state, int cell, int element, int type) {
        return items_.sets().checkIndexActive(hero, state, cell, element, type);
    }
    void updateKhang(HeroObject& hero, int resistance, int element);
    void updateNguhanh(HeroObject& hero, int chance, int duration, int element);
    void updatePer(HeroObject& hero);

    const UpcState& state() const { return state_; }

private:
    void prepareDecoder(const HeroObject& hero);
    /// Steps 6-17, after the reset and the check words.
    HeroUpcStatus applyEverything(HeroObject& hero, const engine::RefVector<HeroObject>* partners,
                                  const engine::RefVector<HotroObject>* buffs, int element);

    UpcState state_;
    OptionApplier applier_{state_};
    HeroReset reset_{state_};
    HeroSkillSteps skills_{state_, applier_};
    WornItemApplier items_{state_, applier_, skills_};
    BattleArrays arrays_{state_, items_};
    HeroGrowthSteps growth_{state_, applier_, skills_};
    MonsterScaling monsters_{state_};
};

}  // namespace game
