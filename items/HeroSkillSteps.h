#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/SkillObjectOpen.h"
#include "engine/RefVector.h"
#include "items/OptionApplier.h"
#include "items/UpcState.h"

namespace game {

class HeroObject;
class HotroObject;
class SkillObject;

/// The skill steps of the calculator: granted skills, bonus levels, the effects of
/// granted and learned skills, and the buffs on a battle unit.
class HeroSkillSteps {
public:
    enum class Preparation { Ready, RemovedWithdrawn, BonusNotCleared };

    HeroSkillSteps(UpcState& state, OptionApplier& applier) : state_(state), applier_(applier) {}

    // --- before the other steps, while building skills
    /// Drops the granted skills, advances the stamp, clears every learned skill's bonus
    /// cells and removes the withdrawn ones (definition hero type below 0).
    Preparation prepareSkills(HeroObject& hero);
    /// Grants a skill at level min(a, b) while building skills (`addSkillTo`).
    void addSkillTo(HeroObject& hero, int skillId, int a, int b);

    // --- the skill and buff steps
    void updateGrantedSkills(HeroObject& hero);
    void updateLearnedSkills(HeroObject& hero);
    /// Applies a definition's five effect lines at level L with sign s (`updateSkill`).
    void updateSkill(HeroObject& hero, const SkillObjectOpen& definition, int level, int sign);
    /// `updateSkillHotro`: every buff in list order.
    void updateSkillHotro(HeroObject& hero, const engine::RefVector<HotroObject>* buffs);
    /// `checkSkillHotro`: one buff.
    void checkSkillHotro(HeroObject& hero, const HotroObject& buff);
    /// `updateSupportForSkill2`: support bonus for the first learned skill with that id.
    void updateSupportForSkill2(HeroObject& hero, int skillId, int amount);

    /// Hands the definition's cells its static check covers, and the check itself, to
    /// `visit(index, cell)`, index 0 .. kDefinitionCells - 1.
    static constexpr std::size_t kDefinitionCells = 24;
    template <typename Visit>
    static void visitDefinitionCells(const SkillObjectOpen& skill, Visit visit);

private:
    /// Every learned skill, one by one.
    void applyLearnedSkills(HeroObject& hero);
    /// The definition when present and its static check holds.
    SkillObjectOpen* checkedDefinition(int skillId) const;
    void readBonusLevels(SkillObject& skill, SkillObjectOpen& definition) const;

    UpcState& state_;
    OptionApplier& applier_;
};

template <typename Visit>
void HeroSkillSteps::visitDefinitionCells(const SkillObjectOpen& skill, Visit visit) {
    constexpr std::size_t kLines = SkillObjectOpen::kEffectLines;
    static_assert(8 + 3 * kLines - 1 + 2 == kDefinitionCells);
    visit(0, skill.i.get());
    visit(1, skill.h.get());
    visit(2, skill.l.get());
    visit(3, skill.m.get());
    visit(4, skill.t.get());
    visit(5, skill.o.get());
    visit(6, skill.b.get());
    visit(7, skill.staticCheck.get());
    // Unrolled: a kept skill's definition is read at each recompute.
#pragma GCC unroll 5
    for (std::size_t line = 0; line < kLines; ++line) {
        visit(8 + line, skill.u[line].get());
        visit(8 + kLines + line, skill.v[line].get());
        if (line + 1 < kLines) visit(8 + 2 * kLines + line, skill.n[line].get());
    }
    visit(7 + 3 * kLines, std::bit_cast<std::int32_t>(skill.n5.get()));
    visit(8 + 3 * kLines, std::bit_cast<std::int32_t>(skill.s.get()));
}

}  // namespace game
