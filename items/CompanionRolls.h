#pragma once

#include <vector>

#include "items/RollContext.h"

namespace game {

class ItemObject;
class SkillObjectOpen;

/// Tier and option lines of companions (types 21-45), by family: plain companions
/// 211-220, skill companions 231-233, graded companions 234-242 and skill-level
/// companions 245-252. Any other companion keeps tier 0 and no line.
class CompanionRolls {
public:
    explicit CompanionRolls(const RollContext& context) : context_(context) {}

    /// addUpcPet2144. Roll mode 1 gives the smallest companion of each family, roll
    /// mode 10 the fullest plain companion.
    void addUpcPet2144(ItemObject& item, int rollMode, int contentChoice) const;

private:
    void rollPlain(ItemObject& item, int rollMode) const;
    void roll231(ItemObject& item) const;
    void roll232(ItemObject& item, int rollMode, int contentChoice) const;
    void roll233(ItemObject& item, int rollMode) const;
    int drawGrade(int resetLimit) const;
    void rollGraded(ItemObject& item) const;
    void roll238(ItemObject& item, int rollMode) const;
    void rollFixedGraded(ItemObject& item) const;
    void rollSkillLevel(ItemObject& item, int rollMode, int contentChoice) const;

    bool skillExists(int id) const;
    std::vector<int> validSkills(bool (*accept)(const SkillObjectOpen&)) const;

    const RollContext& context_;
};

}  // namespace game
