/*
 * Passes a skill's support on to the hero's learned skills by raising their supportBonus. Values
 * are added to what is there, so running the step twice for one skill doubles its support.
 */
#include "items/SkillSupport.h"

#include "core/HeroObject.h"
#include "core/ScrambleForm.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {

constexpr int kLevelSupportsNamedSkill = 90;
constexpr int kNeverSupportsA = 100;
constexpr int kNeverSupportsB = 150;
constexpr int kFirstSupportKind = 1;
constexpr int kLastSupportKind = 9;
constexpr int kMostMatches = 2;

void addSupport(SkillObject& skill, int amount) { skill.supportBonus.set(wrapAdd(skill.supportBonus.get(), amount)); }

}  // namespace

void SkillSupport::supportFromSkill(HeroObject& hero, const SkillObject& skill, const SkillObjectOpen& definition) {
    const int mode = definition.l.get();
    const int kind = definition.t.get();
    if (mode == kNeverSupportsA || mode == kNeverSupportsB) return;
    if (kind < kFirstSupportKind || kind > kLastSupportKind) return;
    const int effective = wrapAdd(skill.b.get(), skill.bonusLevels.get());
    // Has two roles: under mode 90 it is the id of the skill to support, otherwise the bonus per
    // effective level. At effective level 5, mode 90 adds 10, while a value of 4 in another mode
    // adds 20.
    const int named = definition.n[3].get();
    if (mode == kLevelSupportsNamedSkill) {
        if (named != 0) addToFirst(hero, named, wrapMul(2, effective));
        return;
    }
    const int ids[] = {definition.u[2].get(), definition.v[2].get(), definition.n[2].get()};
    if (wrapAdd(wrapAdd(ids[0], ids[1]), ids[2]) == 0) return;
    const int amount = wrapMul(named, effective);
    int matches = 0;
    for (SkillObject* other : hero.skills) {
        for (const int id : ids) {
            if (other->a.get() != id) continue;
            addSupport(*other, amount);
            ++matches;
        }
        // Tested after all three ids, so one skill matching several equal ids receives the amount
        // for each of them before the loop can stop.
        if (matches > kMostMatches) break;
    }
}

void SkillSupport::addToFirst(HeroObject& hero, int skillId, int amount) {
    for (SkillObject* skill : hero.skills) {
        if (skill->a.get() != skillId) continue;
        addSupport(*skill, amount);
        return;
    }
}

}  // namespace game
