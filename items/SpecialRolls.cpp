/*
 * Writes the randomly rolled option lines of special items such as boxes, books, tokens and
 * stones. The addUpc methods are the entries: they branch on the item's id, turn draws from
 * RandomDraws into codes and values, and store them through OptionLines, while the context
 * supplies definitions, character level, gift count and server id. The parameters contentChoice
 * and rollMode steer or replace draws, with a meaning that differs per item. Draws are often taken
 * before the test that uses them, so moving one changes what a given random sequence produces.
 */
#include "items/SpecialRolls.h"

#include <array>
#include <vector>

#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"
#include "items/OptionLines.h"
#include "items/PercentBands.h"

namespace game {
namespace {

using R = RandomDraws;

constexpr int kContentCode = 1;
constexpr int kHighSkillCap = 30;

// --- box 851

constexpr int kContentBox = 851;
constexpr std::array<PercentBand, 4> kBoxOf200{{{24, 101}, {49, 102}, {74, 103}, {100, 104}}};
constexpr std::array<PercentBand, 5> kBoxOf100{{{19, 105}, {39, 106}, {59, 107}, {79, 108}, {100, 109}}};
constexpr std::array<PercentBand, 17> kBoxOfAny{{{2, 950}, {9, 951}, {16, 952}, {23, 953}, {26, 954}, {33, 955},
                                                 {40, 956}, {47, 957}, {50, 101}, {57, 102}, {64, 103}, {71, 104},
                                                 {74, 105}, {81, 106}, {88, 107}, {95, 108}, {100, 109}}};

/// How the content of box 851 is pushed away from the cheaper sets.
struct BoxRule {
    std::span<const PercentBand> bands;
    // Gift counts below this make D1 certain in the second step of boxContent.
    int videoGiftLimit;
    int levelLimit;        ///< second step: below it D1 applies
    int fourthLevelLimit;  ///< fourth step: below it D2 applies; 0 none
};
constexpr int kFourthLevelLimit = 15;

struct Replacement {
    int from;
    int to;
};
// No target of D1 or D2 is a source in either table, so a replaced content stays put however often
// the rules run again. Keep this when adding pairs, or the repeated steps in boxContent would
// start to chain.
constexpr std::array<Replacement, 4> kD1{{{101, 103}, {105, 109}, {950, 951}, {954, 955}}};
constexpr std::array<Replacement, 4> kD2{{{102, 103}, {106, 109}, {952, 951}, {956, 955}}};

int replaced(std::span<const Replacement> rules, int content) {
    for (const Replacement& rule : rules) {
        if (rule.from == content) return rule.to;
    }
    return content;
}

// --- books

constexpr int kBook557 = 557;
constexpr int kBook558 = 558;
constexpr std::array<PercentBand, 5> kBookGrades{{{19, 1}, {39, 2}, {59, 3}, {79, 4}, {100, 5}}};

// --- type 301

constexpr int kToken343Code = 343;
struct ScaledBand {
    int top;
    int code;
    int scale;  ///< value truncate(f x scale + 1); 0 for the value 0
};
constexpr int kSkillBandCode = -1;  ///< band of a random skill
// The first band whose top reaches the percentile wins, so the tops must ascend. A percentile of
// 25 passes {21, 241} and takes {29, 158, 199}; with f = 0.5 the value is truncate(100.5) = 100.
constexpr std::array<ScaledBand, 30> kItem663{{
    {1, 147, 19},  {3, 148, 19},  {5, 149, 19},  {7, 150, 19},  {9, 151, 19},   {11, 186, 19}, {13, 187, 19},
    {15, 188, 19}, {17, 189, 19}, {19, 190, 19}, {21, 241, 0},  {29, 158, 199}, {39, 159, 199}, {49, 182, 199},
    {54, 176, 9},  {59, 177, 9},  {64, 161, 9},  {69, 165, 9},  {71, 166, 14},  {73, 167, 14}, {75, 168, 14},
    {77, 169, 14}, {79, 170, 14}, {84, 328, 14}, {89, kSkillBandCode, 19}, {91, 171, 14}, {93, 172, 14},
    {95, 173, 14}, {97, 174, 14}, {100, 175, 14},
}};

// --- type 303

constexpr int kFortuneStick = 671;

// --- types 451 and 452

constexpr int kMonsterToken = 906;
constexpr int kMapToken = 907;
constexpr int kHeroToken = 908;
constexpr int kToken959 = 959;
constexpr int kWorldTypeOfToken = 3;
constexpr int kStrengthCode = 16;

struct HeroTypeCodes {
    int heroType;  ///< 0: any other hero type
    std::array<PercentBand, 4> bands;
};
// The row for hero type 0 must stay last, because rollItem959 starts from the last row as its
// fallback.
constexpr std::array<HeroTypeCodes, 10> kToken959Codes{{
    {1, {{{32, 12334}, {65, 12335}, {100, 12336}}}},
    {2, {{{24, 12337}, {49, 12338}, {74, 12339}, {100, 12340}}}},
    {3, {{{49, 12341}, {100, 12342}}}},
    {4, {{{32, 12343}, {65, 12344}, {100, 12345}}}},
    {5, {{{49, 12346}, {100, 12347}}}},
    {6, {{{32, 12348}, {65, 12349}, {100, 12350}}}},
    {7, {{{49, 12351}, {100, 12352}}}},
    {8, {{{49, 12353}, {100, 12354}}}},
    {9, {{{49, 12332}, {100, 12333}}}},
    {0, {{{49, 12355}, {100, 12356}}}},
}};

// --- types 460 and 461

constexpr int kItem927 = 927;
constexpr int kItem928 = 928;
constexpr int kStone931 = 931;
constexpr int kGradeCode = 339;
constexpr std::array<PercentBand, 7> kItem927Values{{{14, 111}, {29, 112}, {44, 113}, {59, 114}, {74, 37}, {84, 54}, {100, 56}}};
constexpr std::array<PercentBand, 6> kItem928Grades{{{24, 1}, {44, 2}, {62, 3}, {77, 4}, {89, 5}, {100, 6}}};
constexpr std::array<PercentBand, 6> kStoneGrades{{{37, 0}, {57, 1}, {73, 2}, {85, 3}, {95, 4}, {100, 5}}};
constexpr std::array<PercentBand, 7> kStoneLine4{{{29, 0}, {49, 1}, {64, 2}, {76, 3}, {86, 4}, {94, 5}, {100, 6}}};

/// Line 3 of stone 931, by the bound definition: a code and how its value comes.
enum class StoneValue { Fixed, Wrap, OneOrTwo };
struct StoneLine {
    int code;
    StoneValue rule;
    int n;  ///< the fixed value, or N of wrap N
};

// Type 1 is decided further by the definition id and type 5 by `g`; a type not listed gets the
// same line as type 7.
StoneLine stoneLineOfType(const ItemObjectOpen& bound) {
    switch (bound.t.get()) {
        case 1:
            if (bound.i.get() == 756) return {188, StoneValue::Wrap, 10};
            if (bound.i.get() == 839) return {189, StoneValue::Wrap, 10};
            return {147, StoneValue::Wrap, 10};
        case 2: return {177, StoneValue::Fixed, 1};
        case 3: return {153, StoneValue::Wrap, 5};
        case 4: return {152, StoneValue::Wrap, 5};
        case 5:
            switch (bound.g.get()) {
                case 16: return {189, StoneValue::Wrap, 10};
                case 19: return {190, StoneValue::Wrap, 10};
                case 23: return {187, StoneValue::Wrap, 10};
                case 27: return {188, StoneValue::Wrap, 10};
                default: return {158, StoneValue::Wrap, 15};
            }
        case 6: return {165, StoneValue::OneOrTwo, 0};
        case 7: return {158, StoneValue::Wrap, 10};
        case 8: return {162, StoneValue::Fixed, 1};
        default: return {158, StoneValue::Wrap, 10};
    }
}

}  // namespace

// --- type 400

void SpecialRolls::addUpc400(ItemObject& item, int contentChoice) const {
    // Drawn before the id test, so an item other than box 851 uses up this draw too.
    const int p0 = R::percentile();
    if (item.a.get() == kContentBox) {
        // 100 and 200 select their own band tables, any other positive choice is a hero type, and
        // 0 or less uses the general table. A choice of 3 therefore collects item definitions for
        // hero type 3.
        const int content = contentChoice > 0 && contentChoice != 100 && contentChoice != 200
                                ? boxContentOfHeroType(contentChoice)
                                : boxContent(contentChoice, p0);
        if (content != 0) OptionLines::set(item, 1, kContentCode, content);
    }
    addBoxCommonLines(item, contentChoice);
}

// Starts from the band value and then offers several chances to swap it through D1 and D2. With
// choice 100 and level 60, a 105 surely becomes 109 because 60 is below 95, while a 106 does so
// only if the fourth draw exceeds 0.5 or the server id is 0.
int SpecialRolls::boxContent(int contentChoice, int p0) const {
    const BoxRule rule = contentChoice == 200   ? BoxRule{kBoxOf200, 2000, 5, kFourthLevelLimit}
                         : contentChoice == 100 ? BoxRule{kBoxOf100, 5000, 95, 0}
                                                : BoxRule{kBoxOfAny, 10000, 5, kFourthLevelLimit};
    const int gifts = context_.videoGifts();
    int content = bandValue(rule.bands, p0);
    // The draw stands left of the && so that it is taken whatever the gift count is.
    if (R::fraction() > 0.5f && gifts < rule.videoGiftLimit) content = replaced(kD1, content);
    const int level = context_.characterLevel();
    if (level < rule.levelLimit || gifts < rule.videoGiftLimit) content = replaced(kD1, content);
    if (R::fraction() > 0.5f) content = replaced(kD1, content);
    // Drawn ahead of the condition, since the level test would otherwise short-circuit it and
    // shift later draws.
    const float fourth = R::fraction();
    if ((rule.fourthLevelLimit > 0 && level < rule.fourthLevelLimit) || fourth > 0.5f) content = replaced(kD2, content);
    if (context_.serverId() == 0) content = replaced(kD2, content);
    return content;
}

int SpecialRolls::boxContentOfHeroType(int heroType) const {
    const int gifts = context_.videoGifts();
    std::vector<int> candidates;
    for (const auto& [id, definition] : context_.player().itemDefs) {
        if (definition->g.get() == 0 || definition->p.get() != heroType || definition->r.get() > 1000) continue;
        const int type = definition->t.get();
        const bool weapon = type == 1;
        const bool armour = type == 4;
        const float r1 = R::fraction();
        if ((weapon || armour) && r1 > 0.5f && gifts <= 9999) continue;
        const int level = context_.characterLevel();
        // Armour needs both level 30 and 10000 gifts, and after that still has to pass the r2
        // draw.
        if (armour && !(level >= 30 && gifts >= 10000)) continue;
        const float r2 = R::fraction();
        if (armour && r2 > 0.5f) continue;
        const float r3 = R::fraction();
        // A weapon needs level 3 and r3 of at most 0.5. Below 10000 gifts it must also have passed
        // the r1 draw, so with uniform draws about a quarter get this far instead of half.
        if (weapon && !(level >= 3 && r3 <= 0.5f)) continue;
        if (weapon && context_.serverId() == 0) continue;
        if (type == 5 || type == 9) continue;
        candidates.push_back(id);
    }
    return R::pickFrom(candidates).value_or(0);
}

void SpecialRolls::addBoxCommonLines(ItemObject& item, int contentChoice) const {
    constexpr std::array<PercentBand, 3> kLine2{{{59, 706}, {80, 702}, {100, 701}}};
    constexpr std::array<PercentBand, 3> kLine3{{{59, 707}, {79, 703}, {100, 704}}};
    const auto rangeOf = [](int code) { return code == 706 || code == 707 ? 2 : 3; };

    const int code2 = bandValue(kLine2, R::percentile());
    OptionLines::set(item, 2, code2, R::range(1, rangeOf(code2)));
    const int code3 = bandValue(kLine3, R::percentile());
    OptionLines::set(item, 3, code3, R::range(1, rangeOf(code3)));
    const auto small = [] { return R::truncate(2.0f * R::fraction() + 1.0f); };
    if (R::percentile() <= 49) {
        OptionLines::set(item, 4, 705, small());
    } else if (code2 != 701) {
        OptionLines::set(item, 4, 701, small());
    }
    const int p5 = R::percentile();
    if (p5 <= 49 && OptionLines::code(item, 4) != 705) {
        OptionLines::set(item, 5, 705, R::range(1, 3));
    } else if (code3 != 703) {
        OptionLines::set(item, 5, 703, R::range(1, 3));
    }

    const auto raiseCodedLines = [&item] {
        for (int line = 2; line <= 5; ++line) {
            if (!OptionLines::isEmpty(item, line)) OptionLines::setValue(item, line, OptionLines::value(item, line) + 1);
        }
    };
    // The two raises are independent, so a line can gain 0, 1 or 2. Empty lines are skipped and do
    // not turn into a value without a code.
    if (contentChoice > 0) raiseCodedLines();
    if (R::fraction() > 0.5f) raiseCodedLines();

    constexpr int kMostPoints = 18;
    constexpr int kLoweredTo = 4;
    const auto total = [&item] {
        int sum = 0;
        for (int line = 2; line <= 5; ++line) sum += OptionLines::value(item, line);
        return sum;
    };
    for (int line = 2; line <= 4 && total() > kMostPoints; ++line) {
        if (OptionLines::value(item, line) > kLoweredTo) OptionLines::setValue(item, line, kLoweredTo);
    }
}

// --- types 100, 103 and 104

void SpecialRolls::addUpc100_103(ItemObject& item, int contentChoice, int rollMode) const {
    switch (item.a.get()) {
        case kBook557: rollBook557(item, contentChoice, rollMode); break;
        case kBook558:
            OptionLines::set(item, 1, kContentCode, 0);
            OptionLines::set(item, 2, kContentCode, bandValue(kBookGrades, R::percentile()));
            break;
        default: rollHeroTypeBook(item, contentChoice); break;
    }
}

// A choice of 1 or more is written as the content unchecked; the filters below apply to the random
// pick alone.
void SpecialRolls::rollBook557(ItemObject& item, int contentChoice, int rollMode) const {
    if (contentChoice >= 1) {
        OptionLines::set(item, 1, kContentCode, contentChoice);
        return;
    }
    std::vector<int> candidates;
    for (const auto& [id, skill] : context_.player().skillDefs) {
        if (!RollContext::hasValidCheck(*skill) || skill->h.get() <= 0 || skill->t.get() != 0) continue;
        const bool high = skill->m.get() == kHighSkillCap;
        // Mode 10 keeps only skills whose `m` equals 30. In other modes those skills must survive
        // two draws, which with uniform draws leaves about 0.8 x 0.8 = 64% of them, while the rest
        // enter without a draw.
        if (rollMode == 10) {
            if (!high) continue;
        } else if (high) {
            if (R::fraction() > 0.8f) continue;
            if (R::fraction() < 0.2f) continue;
        }
        candidates.push_back(id);
    }
    if (const auto pick = R::pickFrom(candidates)) OptionLines::set(item, 1, kContentCode, *pick);
}

void SpecialRolls::rollHeroTypeBook(ItemObject& item, int contentChoice) const {
    const HeroObjectOpen* heroType = context_.player().heroDefs.randomObject();
    if (heroType == nullptr) return;
    std::vector<int> candidates;
    for (const auto& [id, skill] : context_.player().skillDefs) {
        if (skill->h.get() != heroType->i.get() || skill->l.get() > 100 || !RollContext::hasValidCheck(*skill)) continue;
        if (contentChoice >= 1 && skill->l.get() != contentChoice) continue;
        candidates.push_back(id);
    }
    if (const auto pick = R::pickFrom(candidates)) OptionLines::set(item, 1, kContentCode, *pick);
}

// --- type 301

void SpecialRolls::addUpc301(ItemObject& item) const {
    const int id = item.a.get();
    if (id == 661 || id == 662) {
        // Separate statements fix the order of the two draws. r1 picks the range and r2 the place
        // in it: r2 = 0.5 gives 8 when r1 is below 0.8 and 13 otherwise.
        const float r1 = R::fraction();
        const float r2 = R::fraction();
        OptionLines::set(item, 1, kToken343Code, R::truncate(r2 * (r1 < 0.8f ? 14.0f : 24.0f) + 1.0f));
        if (id == 662) {
            OptionLines::set(item, 2, 210, R::wrap(5));
            if (R::fraction() < 0.1f) OptionLines::set(item, 3, kContentCode, R::range(1, 5));
        }
    } else if (id == 663) {
        rollItem663(item);
    }
}

void SpecialRolls::rollItem663(ItemObject& item) const {
    const int p = R::percentile();
    const float r = R::fraction();
    // The same percentile picks the band and the direction: from 51 upwards the fraction is
    // mirrored, so r = 0.2 becomes f = 0.8.
    const float f = p < 51 ? r : 1.0f - r;
    const auto scaled = [f](int scale) { return R::truncate(f * static_cast<float>(scale) + 1.0f); };
    // Starting from the last band keeps the pointer valid even if no top reaches p.
    const ScaledBand* band = &kItem663.back();
    for (const ScaledBand& candidate : kItem663) {
        if (p <= candidate.top) {
            band = &candidate;
            break;
        }
    }
    if (band->code == kSkillBandCode) {
        const SkillObjectOpen* skill = context_.player().skillDefs.randomObject();
        // The skill's `i` becomes the option code itself, with value 1. Without a skill, or with
        // `h` at 0 or below, code 152 with a scaled value takes its place.
        if (skill != nullptr && skill->h.get() > 0) {
            OptionLines::set(item, 1, skill->i.get(), 1);
        } else {
            OptionLines::set(item, 1, 152, scaled(19));
        }
        return;
    }
    OptionLines::set(item, 1, band->code, band->scale == 0 ? 0 : scaled(band->scale));
}

// --- type 303

void SpecialRolls::addUpc303(ItemObject& item, int rollMode) const {
    if (item.a.get() != kFortuneStick) return;
    int grade = 1;
    if (rollMode != 1) {
        const int p = R::percentile();
        if (p <= 1) grade = R::fraction() < 0.5f ? 1 : 5;
        else if (p <= 4) grade = R::fraction() < 0.5f ? 1 : 4;
        else if (p <= 9) grade = 3;
        else if (p <= 16) grade = 2;
    }
    OptionLines::setCode(item, 1, grade);
    for (int line = 1; line <= 6; ++line) {
        const int digit = R::truncate(R::fraction() * 10.0f);
        // A fraction of exactly 1 would give 10, which is folded to 0 to stay a single digit.
        OptionLines::setValue(item, line, digit == 10 ? 0 : digit);
    }
}

// --- types 451 and 452

void SpecialRolls::addUpc451_452(ItemObject& item, int rollMode) const {
    // Yields 51 to 90: a truncated 50 is turned into 90. A fraction of 0.01 gives 50.4, then 50,
    // then 90, while 0.5 gives 70.
    const auto strength = [] {
        const int value = R::truncate(R::fraction() * 40.0f + 50.0f);
        return value == 50 ? 90 : value;
    };
    PlayerClass& player = context_.player();
    switch (item.a.get()) {
        case kMonsterToken: {
            const MonterObjectOpen* monster = player.monterDefs.randomObject();
            const int id = monster != nullptr ? monster->i.get() : 0;
            if (monster != nullptr) OptionLines::set(item, 1, kContentCode, id);
            // Rolled even when ids 13 to 22 override it with 90, so the number of draws does not
            // depend on the monster. With no monster the id is 0 and the rolled value is used.
            const int value = strength();
            OptionLines::set(item, 2, kStrengthCode, id >= 13 && id <= 22 ? 90 : value);
            break;
        }
        case kMapToken: {
            std::vector<int> maps;
            for (const auto& [id, world] : player.worldDefs) {
                if (world->t.get() == kWorldTypeOfToken) maps.push_back(id);
            }
            if (const auto pick = R::pickFrom(maps)) OptionLines::set(item, 1, kContentCode, *pick);
            break;
        }
        case kHeroToken: {
            if (const HeroObjectOpen* heroType = player.heroDefs.randomObject()) {
                OptionLines::set(item, 1, kContentCode, heroType->i.get());
            }
            OptionLines::set(item, 2, kStrengthCode, strength());
            break;
        }
        case kToken959: rollItem959(item, rollMode); break;
        default: break;
    }
}

void SpecialRolls::rollItem959(ItemObject& item, int rollMode) const {
    OptionLines::set(item, 1, 210, R::wrap(5));
    if (rollMode == 10) {
        OptionLines::set(item, 3, 325, 150);
        const int x = R::truncate(R::fraction() * 100.0f);
        const HeroObjectOpen* heroType = context_.player().heroDefs.randomObject();
        // With no hero definition the id is 0, which selects the same fallback row as an unlisted
        // type.
        const int heroId = heroType != nullptr ? heroType->i.get() : 0;
        const HeroTypeCodes* codes = &kToken959Codes.back();
        for (const HeroTypeCodes& candidate : kToken959Codes) {
            if (candidate.heroType == heroId) codes = &candidate;
        }
        OptionLines::set(item, 4, 23, bandValue(codes->bands, x));
    }
    OptionLines::set(item, 2, 80, R::truncate(R::fraction() * 50.0f + 1.0f));
}

// --- types 460 and 461

void SpecialRolls::addUpc460_461(ItemObject& item, int contentChoice, int rollMode) const {
    switch (item.a.get()) {
        case kItem927: OptionLines::setValue(item, 1, bandValue(kItem927Values, R::percentile())); break;
        case kItem928: OptionLines::set(item, 2, kGradeCode, bandValue(kItem928Grades, R::percentile())); break;
        case kStone931: rollStone931(item, contentChoice, rollMode); break;
        default: break;
    }
}

// Binds the stone to a definition and derives the other lines, partly from that definition. A
// contentChoice of 1 or more is the bound id itself and skips the draw from setItems; otherwise
// the id comes from definitions whose `g` is above 6.
void SpecialRolls::rollStone931(ItemObject& item, int contentChoice, int rollMode) const {
    PlayerClass& player = context_.player();
    std::vector<int> setItems;
    for (const auto& [id, definition] : player.itemDefs) {
        if (definition->g.get() > 6) setItems.push_back(id);
    }
    const std::optional<int> bound = contentChoice >= 1 ? std::optional<int>(contentChoice) : R::takeFrom(setItems);
    if (bound) OptionLines::set(item, 1, 10, *bound);

    // The bound definition may be missing (a stale choice or an empty list): line 3
    // then stays empty.
    const ItemObjectOpen* boundDefinition = bound ? player.itemDefs.objectForKey(*bound) : nullptr;
    if (boundDefinition != nullptr) {
        const StoneLine line = stoneLineOfType(*boundDefinition);
        int value = line.n;
        if (line.rule == StoneValue::Wrap) {
            value = R::wrap(line.n);
        } else if (line.rule == StoneValue::OneOrTwo) {
            // Truncation gives 0 or 1, and 0 is mapped to 2: a fraction of 0.3 ends as 2, and 0.7
            // as 1.
            value = R::truncate(2.0f * R::fraction());
            if (value == 0) value = 2;
        }
        OptionLines::set(item, 3, line.code, value);
    }

    // A rollMode of 1 or more is the grade itself and saves the percentile draw.
    OptionLines::set(item, 2, kGradeCode, rollMode >= 1 ? rollMode : bandValue(kStoneGrades, R::percentile()));
    OptionLines::setValue(item, 4, bandValue(kStoneLine4, R::percentile()));

    std::vector<int> ofHeroType;
    if (const HeroObjectOpen* heroType = player.heroDefs.randomObject()) {
        for (const auto& [id, definition] : player.itemDefs) {
            if (definition->g.get() > 0 && definition->p.get() == heroType->i.get()) ofHeroType.push_back(id);
        }
    }
    if (const auto pick = R::pickFrom(ofHeroType)) OptionLines::setValue(item, 5, *pick);
    OptionLines::setValue(item, 6, R::truncate(R::fraction() * 100.0f));
}

}  // namespace game
