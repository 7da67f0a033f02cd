/*
 * Keeps per-skill bonus levels apart between recomputations by storing them as stamp plus levels,
 * so the cells need no clearing when the stamp advances.
 */
#include "items/SkillBonusStamp.h"

#include <cstdint>

#include "core/PlayerClass.h"
#include "core/ScrambleForm.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {

// With stamp 130, a cell of 137 holds 7 levels; a leftover 129 from stamp 100 gives -1 and counts
// as 0.
int collected(int stamp, const SkillObjectOpen& skill) {
    const int levels = wrapAdd(skill.bonusCell.get(), wrapMul(stamp, -1));
    return levels >= 1 && levels <= SkillBonusStamp::kMostLevels ? levels : 0;
}

}  // namespace

void SkillBonusStamp::advance(PlayerClass& player) {
    const std::int64_t next = std::int64_t{player.recalcStamp.get()} + kStep;
    player.recalcStamp.set(next > kWrapAbove ? kRestart : static_cast<int>(next));
}

void SkillBonusStamp::addBonusLevels(int stamp, SkillObjectOpen& skill, int levels) {
    skill.bonusCell.set(wrapAdd(wrapAdd(stamp, collected(stamp, skill)), levels));
}

int SkillBonusStamp::takeBonusLevels(int stamp, SkillObjectOpen& skill) {
    const int levels = collected(stamp, skill);
    skill.bonusCell.set(0);
    return levels;
}

}  // namespace game
