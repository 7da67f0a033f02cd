/*
 * Carries out the option codes that do more than add a whole value to stat cells; the header's
 * inline entry points handle those and send the rest here. The code's row is looked up, its line
 * or skill side chosen, and the effects applied in order. Results go to the hero's cells or to the
 * calculation state held by reference. A code without a row changes nothing.
 */
#include "items/OptionApplier.h"

#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "core/ScrambleForm.h"
#include "core/SkillObjectOpen.h"
#include "items/HeroStatCells.h"
#include "items/SkillBonusStamp.h"
#include "items/SkillSupport.h"

namespace game {
namespace {

// The percents and the innate skill bonus are plain ints in the state, so they bypass addCell,
// which serves the hero's cells.
void addToInt(int& target, int amount) { target = wrapAdd(target, amount); }

}  // namespace

void OptionApplier::applyLineRow(HeroObject& hero, int code, int value) {
    if (const OptionRow* row = findOptionRow(code)) applyEffects(hero, *row, row->line, code, value);
}

// The value arrives already multiplied by its sign, so a negative amount takes away what a
// positive one added.
void OptionApplier::applySkillRow(HeroObject& hero, int code, int value) {
    if (const OptionRow* row = findOptionRow(code)) applyEffects(hero, *row, row->skill, code, value);
}

void OptionApplier::applyEffects(HeroObject& hero, const OptionRow& row, const OptionEffects& effects, int code, int value) {
    // The table keeps a row's effects first, so the first empty one ends them.
    for (const OptionEffect& effect : effects) {
        if (effect.target == OptionTarget::None) return;
        applyEffect(hero, row, effect, code, value);
    }
}

void OptionApplier::applyEffect(HeroObject& hero, const OptionRow& row, const OptionEffect& effect, int code, int value) {
    // Most effects take the value whole; a division per line is not free.
    const int amount = effect.divides ? value / effect.divisor : value;
    // The lookup guarantees code >= row.first, so the unsigned offset cannot wrap: code 45 in row
    // 43-47 gives offset 2, the third resistance.
    const std::size_t index = effect.index + (effect.byCode ? static_cast<std::size_t>(code - row.first) : 0);
    switch (effect.target) {
        case OptionTarget::None: return;
        case OptionTarget::Stat: addCell(hero.stats[index], amount); return;
        case OptionTarget::Percent: addToInt(state_.percent[index], amount); return;
        case OptionTarget::PotentialBonus: addCell(hero.potentialBonuses[index], amount); return;
        case OptionTarget::InnateSkillBonus: addToInt(state_.innateSkillBonus, amount); return;
        case OptionTarget::WaterEffectChance: addCell(hero.waterEffectChance, amount); return;
        case OptionTarget::AllResistances:
            for (int k = 1; k <= kElementCount; ++k) addStat(hero, resistanceStat(k), amount);
            return;
        case OptionTarget::SkillBonusLevels:
            if (!state_.buildSkills || state_.player == nullptr) return;
            // The whole code is the skill's key; a code without a definition is ignored.
            if (SkillObjectOpen* skill = state_.player->skillDefs.objectForKey(code)) {
                SkillBonusStamp::addBonusLevels(state_.player->recalcStamp.get(), *skill, amount);
            }
            return;
        case OptionTarget::SupportBonus:
            // Code 600123 raises the support bonus for skill 123.
            if (state_.buildSkills) SkillSupport::addToFirst(hero, code - kSupportCodeOffset, amount);
            return;
    }
}

}  // namespace game
