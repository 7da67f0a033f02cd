/*
 * Builds a hero blueprint by drawing its potentials, bonds and skills in turn from the random
 * source and the player's hero and skill definitions. The player is read but not changed; the work
 * is done on lists of ids built for that one roll. Picked entries are taken out of those lists,
 * which keeps a bond type or a skill from appearing twice. The order of the steps decides which
 * random number each one gets, so moving a step changes the rolled hero.
 */
#include "items/HeroRoll.h"

#include <algorithm>

#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "items/HeroLinkBonus.h"
#include "items/PercentBands.h"

namespace game {
namespace {

constexpr int kHighestSkillLevel = 90;
constexpr int kFirstMainKind = 1;
constexpr int kLastMainKind = 9;
constexpr int kSecondBondGrade = 3;
constexpr int kThirdBondGrade = 5;
constexpr int kFurtherWithoutDraw = 4;

// The counts do not rise all the way: the last band of each table drops by one, from 3 to 2 in the
// first and from 4 to 3 in the others. No count exceeds 4, so with the first skill the total stays
// within kMostSkills.
constexpr PercentBand kMode1[] = {{50, 1}, {85, 2}, {95, 3}, {100, 2}};
constexpr PercentBand kMode3[] = {{35, 1}, {60, 2}, {86, 3}, {90, 4}, {100, 3}};
constexpr PercentBand kMode10[] = {{50, 2}, {80, 3}, {85, 4}, {100, 3}};

bool isMainKind(const SkillObjectOpen& skill) { return skill.t.get() >= kFirstMainKind && skill.t.get() <= kLastMainKind; }

/// Takes a random entry out of the list (one draw).
int takeRandom(std::vector<int>& list) {
    // The list must not be empty; the callers test that first.
    const auto index = static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(list.size())));
    const int picked = list[index];
    list.erase(list.begin() + static_cast<long>(index));
    return picked;
}

}  // namespace

int HeroRoll::furtherSkills(int mode) {
    switch (mode) {
        case 1: return bandValue(kMode1, RandomDraws::percentile());
        case 3: return bandValue(kMode3, RandomDraws::percentile());
        case 10: return bandValue(kMode10, RandomDraws::percentile());
        default: return kFurtherWithoutDraw;
    }
}

HeroBlueprint HeroRoll::roll(int heroType, int grade, int mode, int element, bool typeHasDefinition) const {
    HeroBlueprint hero;
    hero.type = heroType;
    hero.grade = grade;
    hero.potentials = rollPotentials(grade, mode);
    hero.bonds = rollBonds(heroType, grade);
    hero.skills = rollSkills(heroType, mode, element, typeHasDefinition);
    return hero;
}

std::array<int, 4> HeroRoll::rollPotentials(int grade, int mode) {
    std::array<int, 4> potentials{};
    for (int& potential : potentials) {
        // Grade 4 and a fraction of 0.5 give 3; the fixed mode gives 5 without a draw.
        potential = mode == kFixedMode ? grade + 1 : RandomDraws::truncate(RandomDraws::fraction() * static_cast<float>(grade) + 1.0f);
    }
    return potentials;
}

std::vector<HeroBlueprint::Bond> HeroRoll::rollBonds(int heroType, int grade) const {
    std::vector<int> others;
    for (const auto& [id, definition] : player_.heroDefs) {
        if (id != heroType) others.push_back(id);
    }
    // Grades below 3 get one bond, 3 and 4 get two, higher ones three.
    const int count = 1 + (grade >= kSecondBondGrade ? 1 : 0) + (grade >= kThirdBondGrade ? 1 : 0);
    std::vector<HeroBlueprint::Bond> bonds;
    for (int n = 0; n < count; ++n) {
        // Rebuilt for each bond because the limit depends on the position: type 120 is barred from
        // the first two bonds of a summon result but allowed as the third.
        std::vector<int> candidates;
        for (const int type : others)
            if (mayLink(n, type)) candidates.push_back(type);
        if (candidates.empty()) break;
        const int linked = takeRandom(candidates);
        others.erase(std::find(others.begin(), others.end(), linked));
        const HeroLinkBonus bonus = HeroLinkBonus::draw();
        bonds.push_back({linked, bonus.code, bonus.value});
    }
    return bonds;
}

bool HeroRoll::mayLink(int index, int type) const {
    return bondTypes_ == BondTypes::Any || index >= kPackedBonds || type <= kMostPackedBondType;
}

std::vector<int> HeroRoll::rollSkills(int heroType, int mode, int element, bool typeHasDefinition) const {
    std::vector<int> main;
    std::vector<int> general;
    for (const auto& [id, skill] : player_.skillDefs) {
        const int owner = skill->h.get();
        if (owner <= 0 || skill->l.get() > kHighestSkillLevel) continue;
        if (typeHasDefinition) {
            if (owner != heroType) continue;
        } else {
            const HeroObjectOpen* ownerType = player_.heroDefs.objectForKey(owner);
            if (ownerType == nullptr || ownerType->b.get() != element) continue;
        }
        if (mode == kFixedMode) {
            if (isMainKind(*skill) && skill->l.get() == kHighestSkillLevel) main.push_back(id);
            if (!isMainKind(*skill)) general.push_back(id);
        } else {
            // Main skills go into both lists here, so further skills may be main ones too; the one
            // picked first must therefore leave the general list below.
            if (isMainKind(*skill)) main.push_back(id);
            general.push_back(id);
        }
    }
    std::vector<int> skills;
    // Without a main skill the hero gets no skills at all, even if general ones were found.
    if (main.empty()) return skills;
    const int first = takeRandom(main);
    skills.push_back(first);
    general.erase(std::remove(general.begin(), general.end(), first), general.end());
    const int further = furtherSkills(mode);
    for (int n = 0; n < further && !general.empty() && static_cast<int>(skills.size()) < kMostSkills; ++n) {
        skills.push_back(takeRandom(general));
    }
    return skills;
}

}  // namespace game
