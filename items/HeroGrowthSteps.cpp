#include "items/HeroGrowthSteps.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/NhanduyenObject.h"
#include "core/PlayerClass.h"
#include "items/HeroReset.h"
#include "items/HeroStatCells.h"
#include "items/KeptInputs.h"
#include "items/UpcDecoder.h"

namespace game {
namespace {

using S = HeroStat;
using T = OptionTarget;

constexpr int kMeridianSkill = 41500;
constexpr int kMeridianSkillCap = 10;
constexpr int kPoolPerLevel = 5;

// --- meridian gains per level L
struct Gain {
    T target = T::None;
    std::size_t index = 0;
    int perLevel = 0;
};
constexpr Gain stat(S which, int perLevel) { return {T::Stat, static_cast<std::size_t>(which), perLevel}; }
constexpr Gain potential(std::size_t index) { return {T::PotentialBonus, index, 1}; }
constexpr Gain percent(PercentOf which, int perLevel) { return {T::Percent, static_cast<std::size_t>(which), perLevel}; }

constexpr std::array<std::array<Gain, 3>, HeroObject::kMeridians> kMeridianGains{{
    {potential(0), stat(S::MaxLife, 50)},
    {potential(1), stat(S::MaxLife, 200)},
    {potential(2), stat(S::MaxMana, 50)},
    {potential(3), stat(S::MaxMana, 50)},
    {stat(S::CritChance, 1), stat(S::Accuracy, 50)},
    {stat(S::CritDamage, 1), stat(S::Dodge, 50)},
    {stat(S::InnerAttackSpeed, 1), stat(S::OuterAttackSpeed, 1)},
    {percent(PercentOf::InnerAttack, 3), percent(PercentOf::OuterAttack, 3), Gain{T::AllResistances, 0, 1}},
}};

// --- potential conversion: what strength S, agility A, vitality V and inner power I add
struct Conversion {
    int innerByI;
    std::array<int, 4> outer;  ///< coefficients of S, A, V, I
    int lifeByV;
    int manaByI;
    int accuracyByA;
    int dodgeByA;
};
constexpr std::array<Conversion, 10> kByType{{
    {3, {5, 0, 0, 0}, 66, 2, 5, 3},
    {3, {2, 3, 0, 0}, 38, 3, 5, 5},
    {5, {2, 0, 0, 3}, 31, 6, 5, 4},
    {4, {3, 0, 0, 0}, 38, 4, 4, 3},
    {4, {4, 0, 0, 0}, 45, 3, 6, 2},
    {3, {5, 0, 0, 0}, 66, 2, 4, 3},
    {4, {3, 0, 2, 0}, 45, 2, 5, 3},
    {4, {4, 0, 0, 1}, 45, 3, 5, 3},
    {4, {3, 0, 0, 0}, 38, 4, 5, 3},
    {4, {3, 0, 1, 2}, 38, 3, 6, 3},
}};
constexpr std::array<Conversion, kElementCount> kByElement{{
    {3, {5, 0, 0, 0}, 66, 2, 4, 3},
    {4, {3, 1, 0, 0}, 38, 2, 5, 3},
    {4, {4, 0, 0, 0}, 31, 5, 5, 3},
    {4, {3, 0, 0, 0}, 45, 4, 5, 3},
    {4, {4, 0, 0, 0}, 45, 3, 6, 3},
}};

// Star thresholds as multiples of the grade, seven stars first.
constexpr std::array<int, 7> kStarMultiples{192, 96, 48, 24, 12, 6, 3};

const Conversion* conversionFor(int heroType, int element) {
    if (heroType >= 1 && heroType <= static_cast<int>(kByType.size())) return &kByType[static_cast<std::size_t>(heroType - 1)];
    if (isElement(element)) return &kByElement[static_cast<std::size_t>(element - 1)];
    return nullptr;
}

}  // namespace

int HeroGrowthSteps::getKinhmachMoc(int meridian, int level) {
    return level * (level + 1) * (level + 2) * (level + 5) + 4 * meridian * (meridian + 1) + 20;
}

int HeroGrowthSteps::meridianLevel(int meridian, int value) {
    int level = 0;
    while (level < kMeridianLevels && value >= getKinhmachMoc(meridian, level + 1)) ++level;
    return level;
}

int HeroGrowthSteps::starCount(int grade, int starExperience) {
    for (std::size_t n = 0; n < kStarMultiples.size(); ++n) {
        if (std::int64_t{starExperience} >= std::int64_t{kStarMultiples[n]} * grade) return static_cast<int>(kStarMultiples.size() - n);
    }
    return 0;
}

bool HeroGrowthSteps::updateKinhmach(HeroObject& hero) {
    if (!HeroReset::isGuardComplete(state_)) return false;
    // Building skills grants the meridian skill: only a run keeping skills is kept.
    if (state_.buildSkills) {
        addMeridians(hero);
    } else {
        KeptStep<MeridianInputs>::run(hero, state_, [&] { addMeridians(hero); });
    }
    return true;
}

void HeroGrowthSteps::addMeridians(HeroObject& hero) {
    int fullMeridians = 0;
    for (int i = 1; i <= HeroObject::kMeridians; ++i) {
        const int level = meridianLevel(i, state_.decoder.heroValue(hero, HeroRead::Meridian1 + i - 1));
        if (level == kMeridianLevels) ++fullMeridians;
        for (const Gain& gain : kMeridianGains[static_cast<std::size_t>(i - 1)]) {
            const int amount = gain.perLevel * level;
            switch (gain.target) {
                case T::Stat: addCell(hero.stats[gain.index], amount); break;
                case T::PotentialBonus: addCell(hero.potentialBonuses[gain.index], amount); break;
                case T::Percent: state_.percent[gain.index] = wrapAdd(state_.percent[gain.index], amount); break;
                case T::AllResistances:
                    for (int k = 1; k <= kElementCount; ++k) addStat(hero, resistanceStat(k), amount);
                    break;
                default: break;
            }
        }
    }
    if (fullMeridians >= 1) skills_.addSkillTo(hero, kMeridianSkill, fullMeridians, kMeridianSkillCap);
}

void HeroGrowthSteps::updateNhanduyen(HeroObject& hero, const engine::RefVector<HeroObject>* partners) {
    if (partners == nullptr) return;
    if (state_.buildSkills) return addBonds(hero, *partners);
    KeptStep<BondInputs>::run(hero, state_, [&] { addBonds(hero, *partners); }, *partners);
}

void HeroGrowthSteps::addBonds(HeroObject& hero, const engine::RefVector<HeroObject>& partners) {
    for (NhanduyenObject* bond : hero.bonds) {
        const int linked = state_.decoder.heroValue(hero, HeroRead::BondType, bond);
        const bool present = std::any_of(partners.begin(), partners.end(),
                                         [linked](const HeroObject* partner) { return partner->a.get() == linked; });
        if (!present) continue;
        applier_.checkUpcItemType(hero, state_.decoder.heroValue(hero, HeroRead::BondKind, bond),
                                  state_.decoder.heroValue(hero, HeroRead::BondValue, bond));
    }
}

bool HeroGrowthSteps::clampPotentialPoints(HeroObject& hero) const {
    bool changed = false;
    for (auto& points : hero.potentialPoints) {
        if (points.get() >= 0) continue;
        points.set(0);
        changed = true;
    }
    return changed;
}

void HeroGrowthSteps::raisePotentialMaxima(const HeroObject& hero, int rebirths, int bonusLevels) const {
    if (hero.battleRole.get() != HeroObject::kBattleRoleSquad || hero.i.get() < 1) return;
    PlayerClass& player = *state_.player;
    player.potentialMax1.set(std::max(player.potentialMax1.get(), rebirths));
    player.potentialMax2.set(std::max(player.potentialMax2.get(), bonusLevels));
}

bool HeroGrowthSteps::updateTiemnang(HeroObject& hero, int element) {
    bool changed = clampPotentialPoints(hero);
    const int level = state_.decoder.heroValue(hero, HeroRead::Level);
    const int rebirths = state_.decoder.heroValue(hero, HeroRead::Rebirths);
    const int bonusLevels = state_.decoder.heroValue(hero, HeroRead::BonusValue2);
    raisePotentialMaxima(hero, rebirths, bonusLevels);

    std::int64_t spent = 0;
    for (const auto& points : hero.potentialPoints) spent += points.get();
    const std::int64_t pool = (std::int64_t{level} + bonusLevels + rebirths) * kPoolPerLevel;
    if (pool < spent) {
        for (auto& points : hero.potentialPoints) points.set(0);
        changed = true;
    }
    for (auto& bonus : hero.potentialBonuses) bonus.set(std::min(bonus.get(), kPotentialBonusCap));
    addStarGrowth(hero);
    addPotentialConversion(hero, element);
    return changed;
}

void HeroGrowthSteps::addStarGrowth(HeroObject& hero) {
    const int stars = starCount(state_.decoder.heroValue(hero, HeroRead::Grade), state_.decoder.heroValue(hero, HeroRead::Star));
    for (int k = 0; k < HeroObject::kPotentialLines; ++k) {
        const int line = state_.decoder.heroValue(hero, HeroRead::PotentialLine1 + k);
        addCell(hero.potentialBonuses[static_cast<std::size_t>(k)], wrapMul(stars, line));
    }
}

void HeroGrowthSteps::addPotentialConversion(HeroObject& hero, int element) const {
    const Conversion* row = conversionFor(hero.a.get(), element);
    if (row == nullptr) return;
    std::array<int, HeroObject::kPotentialLines> attributes{};
    for (std::size_t k = 0; k < attributes.size(); ++k) {
        attributes[k] = wrapAdd(hero.potentialPoints[k].get(), hero.potentialBonuses[k].get());
    }
    const int agility = attributes[1];
    const int vitality = attributes[2];
    const int inner = attributes[3];
    int outer = 0;
    for (std::size_t k = 0; k < attributes.size(); ++k) outer = wrapAdd(outer, wrapMul(row->outer[k], attributes[k]));
    addStat(hero, S::InnerAttack, wrapMul(row->innerByI, inner));
    addStat(hero, S::OuterAttack, outer);
    addStat(hero, S::MaxLife, wrapMul(row->lifeByV, vitality));
    addStat(hero, S::MaxMana, wrapMul(row->manaByI, inner));
    addStat(hero, S::Accuracy, wrapMul(row->accuracyByA, agility));
    addStat(hero, S::Dodge, wrapMul(row->dodgeByA, agility));
}

}  // namespace game
