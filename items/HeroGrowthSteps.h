#pragma once

#include "engine/RefVector.h"
#include "items/HeroSkillSteps.h"
#include "items/OptionApplier.h"
#include "items/UpcState.h"

namespace game {

class HeroObject;

/// The steps that come from the hero itself: meridians, bonds and potential.
class HeroGrowthSteps {
public:
    static constexpr int kMeridianLevels = 10;
    static constexpr int kPotentialBonusCap = 115;

    /// Threshold T(i, L) of meridian i (1-8) at level L (1-10) (`getKinhmachMoc`).
    static int getKinhmachMoc(int meridian, int level);
    /// The level a meridian value reaches: 0-10.
    static int meridianLevel(int meridian, int value);
    /// Star count 0-7 from grade U and star experience E.
    static int starCount(int grade, int starExperience);

    HeroGrowthSteps(UpcState& state, OptionApplier& applier, HeroSkillSteps& skills)
        : state_(state), applier_(applier), skills_(skills) {}

    /// `updateKinhmach`: false when the reset self-check did not complete.
    bool updateKinhmach(HeroObject& hero);
    /// `updateNhanduyen`: a bond counts while its linked hero type is among the partners.
    void updateNhanduyen(HeroObject& hero, const engine::RefVector<HeroObject>* partners);
    /// `updateTiemnang`: true when it changed the hero's potential points (covered cells).
    bool updateTiemnang(HeroObject& hero, int element);

private:
    void addMeridians(HeroObject& hero);
    void addBonds(HeroObject& hero, const engine::RefVector<HeroObject>& partners);
    bool clampPotentialPoints(HeroObject& hero) const;
    void raisePotentialMaxima(const HeroObject& hero, int rebirths, int bonusLevels) const;
    void addStarGrowth(HeroObject& hero);
    void addPotentialConversion(HeroObject& hero, int element) const;

    UpcState& state_;
    OptionApplier& applier_;
    HeroSkillSteps& skills_;
};

}  // namespace game
