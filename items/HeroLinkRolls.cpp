#include "items/HeroLinkRolls.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "engine/Log.h"
#include "items/HeroLinkBonus.h"
#include "items/OptionLines.h"

namespace game {
namespace {

using R = RandomDraws;

constexpr int kContentCode = 1;
constexpr int kFullLink = 999;
constexpr int kFullLinkGrade = 7;
constexpr int kSkillLevelLimit = 90;

/// Grade by percentile for 672, 673 and 674.
struct GradeRow {
    int top;
    std::array<int, 3> grades;
};
constexpr std::array<GradeRow, 23> kGrades{{
    {10, {1, 1, 1}}, {14, {1, 1, 2}}, {20, {2, 2, 2}}, {25, {2, 2, 3}}, {27, {2, 3, 3}}, {30, {3, 3, 3}},
    {34, {3, 3, 4}}, {38, {3, 4, 4}}, {42, {4, 4, 5}}, {44, {4, 5, 5}}, {47, {4, 5, 6}}, {48, {5, 6, 6}},
    {50, {5, 6, 7}}, {55, {5, 5, 6}}, {60, {4, 5, 5}}, {67, {3, 4, 4}}, {70, {3, 4, 3}}, {72, {3, 3, 3}},
    {75, {2, 3, 3}}, {80, {2, 3, 2}}, {85, {2, 2, 2}}, {90, {1, 2, 1}}, {100, {1, 1, 1}},
}};
constexpr int kFirstGradedLink = 672;

bool isLinkSkill(const SkillObjectOpen& skill, int mainType) {
    return skill.h.get() == mainType && skill.l.get() <= kSkillLevelLimit;
}
bool isActiveKind(const SkillObjectOpen& skill) { return skill.t.get() >= 1 && skill.t.get() <= 9; }

}  // namespace

void HeroLinkRolls::addUpc305(ItemObject& item) const {
    const HeroObjectOpen* main = context_.player().heroDefs.randomObject();
    const int mainType = main != nullptr ? main->i.get() : 0;
    OptionLines::set(item, 1, kContentCode, 0);
    OptionLines::setCode(item, 2, mainType);
    std::vector<int> others;
    for (const auto& [id, heroType] : context_.player().heroDefs) {
        if (heroType->i.get() != mainType) others.push_back(heroType->i.get());
    }

    const int definitionId = item.a.get();
    const int grade = drawGrade(definitionId);
    if (grade > 0) {
        OptionLines::setValue(item, 2, grade);
        const int further = definitionId == kFullLink ? 3 : 1 + (grade >= 3 ? 1 : 0) + (grade >= 5 ? 1 : 0);
        addFurtherHeroTypes(item, further, others);
        addSkills(item, definitionId, mainType);
    }

    int digits = 0;
    int place = 1;
    for (int d = 0; d < 4; ++d, place *= 10) {
        digits += place * R::truncate(R::fraction() * static_cast<float>(grade) + 1.0f);
    }
    OptionLines::setCode(item, 7, digits);
}

int HeroLinkRolls::drawGrade(int definitionId) const {
    if (definitionId == kFullLink) return kFullLinkGrade;
    const int column = definitionId - kFirstGradedLink;
    if (column < 0 || column >= 3) return 0;
    const int p = R::percentile();
    for (const GradeRow& row : kGrades) {
        if (p <= row.top) return row.grades[static_cast<std::size_t>(column)];
    }
    return kGrades.back().grades[static_cast<std::size_t>(column)];
}

void HeroLinkRolls::addFurtherHeroTypes(ItemObject& item, int count, std::vector<int>& others) const {
    constexpr std::array<int, 3> kPlaces{1, 100, 10000};
    for (int k = 0; k < count; ++k) {
        // H1 and H2 sit in two decimal digits each; only H3 may be any id.
        std::vector<int> candidates;
        for (const int heroType : others) {
            if (k == 2 || (heroType >= 1 && heroType <= kMaxPackedHeroType)) candidates.push_back(heroType);
        }
        const auto picked = R::pickFrom(candidates);
        if (!picked) return;
        others.erase(std::find(others.begin(), others.end(), *picked));
        const auto place = static_cast<std::uint32_t>(kPlaces[static_cast<std::size_t>(k)]);
        const auto packed = static_cast<std::uint32_t>(OptionLines::code(item, 3)) + place * static_cast<std::uint32_t>(*picked);
        OptionLines::setCode(item, 3, static_cast<int>(packed));
        const HeroLinkBonus bonus = HeroLinkBonus::draw();
        const auto bonusCell = static_cast<std::uint32_t>(bonus.value) + 1000u * static_cast<std::uint32_t>(bonus.code);
        OptionLines::setCode(item, 4 + k, static_cast<int>(bonusCell));
    }
}

void HeroLinkRolls::addSkills(ItemObject& item, int definitionId, int mainType) const {
    const auto& skills = context_.player().skillDefs;
    std::vector<int> first;
    for (const auto& [id, skill] : skills) {
        if (mainType <= 0 || !isActiveKind(*skill) || skill->h.get() != mainType) continue;
        const bool fits = definitionId == kFullLink ? skill->l.get() == kSkillLevelLimit : skill->l.get() <= kSkillLevelLimit;
        if (fits) first.push_back(id);
    }
    const auto lead = R::pickFrom(first);
    if (!lead) return;
    OptionLines::setValue(item, 3, *lead);

    std::vector<int> second;
    for (const auto& [id, skill] : skills) {
        if (id == *lead || !isLinkSkill(*skill, mainType)) continue;
        if (definitionId == kFullLink && isActiveKind(*skill)) continue;
        second.push_back(id);
    }

    if (definitionId == kFullLink) {
        engine::log("co so skill la %d %d", mainType, static_cast<int>(second.size()));
        for (int line = 4; line <= 7; ++line) {
            const auto picked = R::takeFrom(second);
            if (!picked) return;
            OptionLines::setValue(item, line, *picked);
        }
        return;
    }
    for (int pass = 1; pass <= 4 && !second.empty(); ++pass) {
        const auto index = static_cast<std::size_t>(R::pickIndex(static_cast<int>(second.size())));
        if (R::fraction() < 0.3f) return;
        if (R::fraction() > 0.7f) return;
        const int skill = second[index];
        second.erase(second.begin() + static_cast<std::ptrdiff_t>(index));
        if (pass < 4) {
            OptionLines::setValue(item, 3 + pass, skill);
        } else if (R::fraction() < 0.5f) {
            OptionLines::setValue(item, 7, skill);
        }
    }
}

}  // namespace game
