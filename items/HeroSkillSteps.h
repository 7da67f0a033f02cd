#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/RefVector.h"
#include "items/OptionApplier.h"
#include "items/UpcState.h"

namespace game {

class HeroObject;
class HotroObject;
class SkillObject;
class SkillObjectOpen;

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

    /// Writes the definition's cells its static check covers, and the check itself, to
    /// `out[0 .. kDefinitionCells)`.
    static constexpr std::size_t kDefinitionCells = 24;
    static void readDefinitionCells(const SkillObjectOpen& definition, std::int32_t* out);

private:
    /// Every learned skill, one by one.
    void applyLearnedSkills(HeroObject& hero);
    /// The definition when present and its static check holds.
    SkillObjectOpen* checkedDefinition(int skillId) const;
    void readBonusLevels(SkillObject& skill, SkillObjectOpen& definition) const;

    UpcState& state_;
    OptionApplier& applier_;
};

}  // namespace game
