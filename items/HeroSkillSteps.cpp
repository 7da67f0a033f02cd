/*
 * Turns a hero's granted skills, learned skills and buffs into stat changes. While skills are
 * being built, the preparation must come first: it empties the granted list and zeroes the bonus
 * cells that the later steps fill or read. Granted and learned skills then go through a checked
 * definition and an effective level to the shared effect-line routine, which hands each line to
 * the option applier. Skill buffs use that same routine, while a few lower buff ids write straight
 * to the hero's cells.
 */
#include "items/HeroSkillSteps.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "core/HotroObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/ScrambleForm.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "items/HeroStatCells.h"
#include "items/InputMemo.h"
#include "items/KeptInputs.h"
#include "items/SkillBonusStamp.h"
#include "items/SkillSupport.h"

namespace game {
namespace {

constexpr int kEffectKind = 10;
constexpr int kPlainKind = 0;
constexpr int kHostileBuffKind = 30;
constexpr int kFirstSkillBuff = 10001;
constexpr int kExperienceBuff = 609;
constexpr int kLuckBuff = 610;
constexpr int kFirstSupportFlagBuff = 611;

}  // namespace

// A cell that does not read back as 0 stops the walk at once: withdrawn skills found earlier are
// then still in the list, and later skills are not cleared.
HeroSkillSteps::Preparation HeroSkillSteps::prepareSkills(HeroObject& hero) {
    hero.grantedSkills.clear();
    SkillBonusStamp::advance(*state_.player);
    std::vector<SkillObject*> withdrawn;
    for (SkillObject* skill : hero.skills) {
        skill->bonusLevels.set(0);
        skill->supportBonus.set(0);
        SkillObjectOpen* definition = state_.player->skillDefs.objectForKey(skill->a.get());
        if (definition != nullptr) definition->bonusCell.set(0);
        const bool cleared = skill->bonusLevels.get() == 0 && skill->supportBonus.get() == 0 &&
                             (definition == nullptr || definition->bonusCell.get() == 0);
        if (!cleared) return Preparation::BonusNotCleared;
        if (definition != nullptr && definition->h.get() < 0) withdrawn.push_back(skill);
    }
    // Removed only after the walk: the list must not change while it is iterated.
    for (SkillObject* skill : withdrawn) hero.skills.eraseObject(skill);
    return withdrawn.empty() ? Preparation::Ready : Preparation::RemovedWithdrawn;
}

// Each grant is a separate entry, so granting one id twice applies its effects twice. With a of 3
// and b of 5 the level is 3.
void HeroSkillSteps::addSkillTo(HeroObject& hero, int skillId, int a, int b) {
    if (!state_.buildSkills) return;
    SkillObject* skill = SkillObject::create();
    skill->a.set(skillId);
    skill->b.set(std::min(a, b));
    hero.grantedSkills.pushBack(skill);
}

SkillObjectOpen* HeroSkillSteps::checkedDefinition(int skillId) const {
    SkillObjectOpen* definition = state_.player->skillDefs.objectForKey(skillId);
    if (definition == nullptr) return nullptr;
    // The static check is a long single-precision sum: kept while the cells it covers
    // (and the stored check) stay as they were.
    using Memo = InputMemo<SkillObjectOpen, kDefinitionCells, bool, 7>;
    const auto inputs = [](const SkillObjectOpen& skill) {
        Memo::Inputs in;
        visitDefinitionCells(skill, [&in](std::size_t n, std::int32_t cell) { in[n] = cell; });
        return in;
    };
    const auto verify = [](const SkillObjectOpen& skill, bool& holds) {
        holds = skill.staticCheck.get() == getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, &skill, nullptr, nullptr);
    };
    // The table has 128 sets of two, so up to 256 definitions per thread keep their answer; one
    // that was pushed out is verified again. Null stands for a missing as well as a failing
    // definition, and the callers skip the skill either way.
    return Memo::answer(*definition, state_.recomputation, inputs, verify) ? definition : nullptr;
}

void HeroSkillSteps::readBonusLevels(SkillObject& skill, SkillObjectOpen& definition) const {
    skill.bonusLevels.set(SkillBonusStamp::takeBonusLevels(state_.player->recalcStamp.get(), definition));
}

void HeroSkillSteps::updateGrantedSkills(HeroObject& hero) {
    for (SkillObject* skill : hero.grantedSkills) {
        SkillObjectOpen* definition = checkedDefinition(skill->a.get());
        if (definition == nullptr) continue;
        if (state_.buildSkills) readBonusLevels(*skill, *definition);
        // There is no owner or kind test here, unlike for learned skills: a granted skill counts
        // as soon as its level reaches 1.
        const int level = wrapAdd(skill->b.get(), skill->bonusLevels.get());
        if (level >= 1) updateSkill(hero, *definition, level, 1);
    }
}

void HeroSkillSteps::updateLearnedSkills(HeroObject& hero) {
    // Building skills stamps bonus levels on the definitions: only kept skills are kept.
    if (state_.buildSkills) return applyLearnedSkills(hero);
    KeptStep<LearnedSkillInputs>::run(hero, state_, [&] { applyLearnedSkills(hero); });
}

void HeroSkillSteps::applyLearnedSkills(HeroObject& hero) {
    const int type = hero.a.get();
    for (SkillObject* skill : hero.skills) {
        SkillObjectOpen* definition = checkedDefinition(skill->a.get());
        if (definition == nullptr) continue;
        const int owner = definition->h.get();
        // An owner below 1 names no hero type, so such a skill works for whichever hero has
        // learned it.
        if (owner >= 1 && owner != type) continue;
        const bool innate = owner == type;
        if (state_.buildSkills) {
            readBonusLevels(*skill, *definition);
            if (innate) {
                // The bonus is stored before the level test, so an innate skill at level 0 keeps
                // its bonus levels but has no effect.
                skill->bonusLevels.set(wrapAdd(skill->bonusLevels.get(), state_.innateSkillBonus));
                if (skill->b.get() < 1) continue;
                // Comes before the kind test, so innate skills of other kinds reach the support
                // step too.
                SkillSupport::supportFromSkill(hero, *skill, *definition);
            }
        } else if (innate && skill->b.get() < 1) {
            continue;
        }
        const int kind = definition->t.get();
        const int level = wrapAdd(skill->b.get(), skill->bonusLevels.get());
        if ((kind == kEffectKind || kind == kPlainKind) && level >= 1) updateSkill(hero, *definition, level, 1);
    }
}

// Lines with a code below 1 are empty. The first four lines grow by a whole number per level: base
// 10, step 3 and level 5 give 25. The fifth has a fractional step and is truncated: base 10, step
// 0.5 and level 5 give 12. The sign goes to the applier separately instead of being multiplied
// into the value.
void HeroSkillSteps::updateSkill(HeroObject& hero, const SkillObjectOpen& definition, int level, int sign) {
    for (int k = 0; k < SkillObjectOpen::kEffectLines; ++k) {
        const auto line = static_cast<std::size_t>(k);
        const int code = definition.u[line].get();
        if (code < 1) continue;
        const int base = definition.v[line].get();
        const int value = k < SkillObjectOpen::kEffectLines - 1
                              ? wrapAdd(base, wrapMul(definition.n[line].get(), level))
                              : RandomDraws::truncate(static_cast<float>(base) + definition.n5.get() * static_cast<float>(level));
        applier_.checkUpcSkillType(hero, code, value, sign);
    }
}

void HeroSkillSteps::updateSkillHotro(HeroObject& hero, const engine::RefVector<HotroObject>* buffs) {
    if (buffs == nullptr) return;
    for (const HotroObject* buff : *buffs) checkSkillHotro(hero, *buff);
}

void HeroSkillSteps::checkSkillHotro(HeroObject& hero, const HotroObject& buff) {
    const int id = buff.buffId.get();
    const int value = buff.value.get();
    if (id >= kFirstSkillBuff) {
        const SkillObjectOpen* definition = state_.player->skillDefs.objectForKey(id);
        if (definition == nullptr) return;
        // The buff id doubles as the skill id and its value as the level; hostile kinds are
        // applied with the sign reversed.
        updateSkill(hero, *definition, value, definition->t.get() == kHostileBuffKind ? -1 : 1);
        return;
    }
    if (id == kExperienceBuff) {
        addStat(hero, HeroStat::ExperienceBonus, value);
    } else if (id == kLuckBuff) {
        addStat(hero, HeroStat::Luck, value);
    } else if (id >= kFirstSupportFlagBuff && id < kFirstSupportFlagBuff + static_cast<int>(hero.supportFlags.size())) {
        // Id 611 sets flag 0, 612 flag 1 and so on; the value is not used, and ids past the end of
        // the array are ignored.
        hero.supportFlags[static_cast<std::size_t>(id - kFirstSupportFlagBuff)].set(true);
    }
}

void HeroSkillSteps::updateSupportForSkill2(HeroObject& hero, int skillId, int amount) {
    if (state_.buildSkills) SkillSupport::addToFirst(hero, skillId, amount);
}

}  // namespace game
