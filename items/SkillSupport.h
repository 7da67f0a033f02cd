#pragma once

namespace game {

class HeroObject;
class SkillObject;
class SkillObjectOpen;

/// Support skills raise the support bonus of the hero's other learned skills. Both
/// operations run only while the calculator builds skills; the caller checks that.
class SkillSupport {
public:
    /// The support step of one innate skill (`updateSupportForSkill`).
    static void supportFromSkill(HeroObject& hero, const SkillObject& skill, const SkillObjectOpen& definition);
    /// Adds the amount to the first learned skill with that id (`updateSupportForSkill2`).
    static void addToFirst(HeroObject& hero, int skillId, int amount);
};

}  // namespace game
