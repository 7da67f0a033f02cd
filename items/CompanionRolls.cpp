/*
 * Rolls the option lines and the tier (`c`) of companion items with ids from 211 to 252.
 * addUpcPet2144 sends the item to its family's routine, which looks up the id's shape in constant
 * tables, draws numbers and writes numbered lines through OptionLines. In the routines that take
 * it, rollMode 1 holds the item to the lowest tier; a contentChoice of 1 or more replaces the
 * family's own skill where it is used. Which draw feeds which value depends on their order in the
 * code, so a moved or added draw changes the results after it.
 */
#include "items/CompanionRolls.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ItemObject.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "items/OptionLines.h"
#include "items/PercentBands.h"

namespace game {
namespace {

using R = RandomDraws;

constexpr int kContentCode = 1;
constexpr int kGradeCode = 69;
constexpr int kHighSkillCap = 30;
constexpr int kTopTier = 10;

// --- plain companions 211-220

enum class PlainValue { Range, Wrap, Skewed };
// Range draws between both bounds, Wrap uses `lo` alone, and Skewed uses neither, so its bounds
// are left at 0.
struct PlainLine {
    int code;
    PlainValue rule;
    int lo;  ///< lo-hi, or N of wrap N
    int hi;
};
// Range here means a plain 3-9 draw in rollPlain; the other two pick a skill level of 1-3 from
// different tables.
enum class FifthLine { SkillLevel, SkillLevel211, Range };
struct PlainCompanion {
    int id;
    std::array<PlainLine, 3> lines;  ///< lines 1, 2 and 3
    int fifthCode;
    FifthLine fifth;
};
constexpr PlainLine range(int code, int lo, int hi) { return {code, PlainValue::Range, lo, hi}; }
constexpr PlainLine skewedLine(int code) { return {code, PlainValue::Skewed, 0, 0}; }
constexpr std::array<PlainCompanion, 10> kPlain{{
    {211, {{skewedLine(185), range(158, 5, 29), skewedLine(177)}}, 31100, FifthLine::SkillLevel211},
    {212, {{range(181, 5, 29), range(179, 2, 6), range(331, 3, 12)}}, 31200, FifthLine::SkillLevel},
    {213, {{range(185, 3, 17), range(155, 2, 6), range(159, 3, 12)}}, 31300, FifthLine::SkillLevel},
    {214, {{range(185, 3, 17), range(182, 3, 12), range(164, 3, 12)}}, 31400, FifthLine::SkillLevel},
    {215, {{{161, PlainValue::Wrap, 3, 0}, range(154, 2, 4), range(155, 2, 4)}}, 31500, FifthLine::SkillLevel},
    {216, {{range(161, 1, 5), range(158, 3, 12), range(159, 3, 12)}}, 31600, FifthLine::SkillLevel},
    {217, {{range(165, 2, 9), range(159, 3, 12), range(178, 3, 12)}}, 31700, FifthLine::SkillLevel},
    {218, {{range(161, 1, 5), range(158, 3, 12), range(168, 3, 17)}}, 31800, FifthLine::SkillLevel},
    {219, {{range(153, 5, 29), range(158, 3, 12), range(166, 3, 17)}}, 176, FifthLine::Range},
    {220, {{range(152, 5, 29), range(176, 2, 7), range(173, 3, 17)}}, 177, FifthLine::Range},
}};
constexpr PlainLine kPlainFourthLine = range(158, 5, 29);
constexpr std::array<float, 3> kExtraLineChances{0.25f, 0.20f, 0.10f};

int plainValue(const PlainLine& line) {
    switch (line.rule) {
        case PlainValue::Range: return R::range(line.lo, line.hi);
        case PlainValue::Wrap: return R::wrap(line.lo);
        case PlainValue::Skewed: {
            const int p = R::percentile();
            const float r = R::fraction();
            // One half climbs from 5 and the other descends from 30, both spanning 25: with r =
            // 0.1 the value before truncation is 7.5 or 27.5.
            return R::truncate(p < 50 ? 5.0f + 25.0f * r : 30.0f - 25.0f * r);
        }
    }
    return 0;
}

// For x from 0 to 99 this gives level 3 for three values, level 2 for twenty and level 1 for the
// other 77.
int skillLevelOf(int x) { return x <= 2 ? 3 : x <= 22 ? 2 : 1; }
// The favoured values sit at the other end: 98 and 99 give level 3, 78-97 level 2. The same x can
// therefore score high in one function and low in the other; x = 98 is level 3 here and level 1 in
// skillLevelOf.
int rareSkillLevelOf(int x) { return x > 97 ? 3 : x >= 78 ? 2 : 1; }

// --- skill companions 231-233

constexpr int kLevelLimit231 = 90;
constexpr int kLevelLimit233 = 100;
constexpr std::array<PercentBand, 8> kSkillOf232{{{11, 31100}, {24, 31200}, {36, 31300}, {49, 31400},
                                                  {61, 31500}, {74, 31600}, {86, 31700}, {100, 31800}}};
struct LevelAndTier {
    int level;
    int tier;
};
struct Band232 {
    int top;
    LevelAndTier result;
};
// Searched from the top for the first row whose `top` is at least the percentile, so tops must
// rise. The last row has to cover the highest percentile, because roll232 uses the match without
// testing for the end. A draw of 30 gives level 5 and tier 10; 32 gives level 3 and tier 2.
constexpr std::array<Band232, 5> kLevelOf232{{{29, {2, 1}}, {31, {5, 10}}, {53, {3, 2}}, {59, {4, 3}}, {100, {1, 1}}}};

/// The chances of lines 2-6 of 233 (percentile at most `chance`) and the tier each sets.
struct Chance233 {
    int chance;
    int tier;  ///< 0: the tier is left
};
constexpr std::array<Chance233, 5> kChances233{{{50, 0}, {30, 2}, {15, 0}, {10, 3}, {5, 10}}};

// --- graded companions 234-242

enum class Divisor { TenFiveThree, FiveThreeTwo, SixFourTwo };
// Rows follow the order of the Divisor enumerators and columns are grades 1 to 3, so a new
// enumerator needs its row at the same position.
constexpr std::array<std::array<int, 3>, 3> kDivisors{{{10, 5, 3}, {5, 3, 2}, {6, 4, 2}}};

// Lower grades get a smaller share of the drawn value: 100 in the first row becomes 10, 20 or 33
// for grades 1 to 3, while grade 10 falls outside the table and keeps 100. A division that reaches
// 0 is raised to 1, as with 4 at grade 1.
int divided(int value, Divisor row, int grade) {
    if (grade < 1 || grade > 3) return value;
    const int result = value / kDivisors[static_cast<std::size_t>(row)][static_cast<std::size_t>(grade - 1)];
    return std::max(result, 1);
}

/// A line whose code is fixed (one code) or chosen by a percentile in equal steps.
struct CodeSteps {
    std::array<int, 10> codes{};
    int count = 0;
    int step = 0;
    // The clamp to the last code catches a percentile at the very top: 100 in steps of 20 would be
    // index 5 of five codes. A step of 0 gives the first code.
    int codeFor(int p) const { return codes[static_cast<std::size_t>(std::min(count - 1, step > 0 ? p / step : 0))]; }
};
constexpr CodeSteps one(int code) { return {{code}, 1, 0}; }
constexpr CodeSteps kElementBonusCodes{{147, 148, 149, 150, 151, 186, 187, 188, 189, 190}, 10, 10};
constexpr CodeSteps kResistanceCodes{{43, 44, 45, 46, 47}, 5, 20};
constexpr CodeSteps kEffectChanceCodes{{166, 167, 168, 169, 170}, 5, 20};
constexpr CodeSteps kEffectDurationCodes{{171, 172, 173, 174, 175}, 5, 20};

struct GradedLine {
    int fromGrade;  ///< written when the grade is at least this; 0 never
    CodeSteps code;
    int hi;         ///< S(hi) divided by the row for the grade
    Divisor divisor;
};
enum class GradeValue { Plain, FiveTimes, TwoTimes };  ///< G' ; 5 x G (20 at 10) ; 2 x G (8 at 10)
struct SpecialLine {
    int code;
    GradeValue value;
};
struct GradedCompanion {
    int id;
    int resetLimit;
    std::array<GradedLine, 3> lines;  ///< lines 2, 3 and 4
    SpecialLine special5;
    GradedLine usual5;
    SpecialLine special6;
    GradedLine usual6;
};
// Value-initialised, so fromGrade is 0 and rollGraded skips the line.
constexpr GradedLine never{};
constexpr GradedLine line(int fromGrade, CodeSteps code, int hi, Divisor divisor) { return {fromGrade, code, hi, divisor}; }
constexpr auto k1053 = Divisor::TenFiveThree;
constexpr auto k532 = Divisor::FiveThreeTwo;
constexpr auto k642 = Divisor::SixFourTwo;
constexpr std::array<GradedCompanion, 4> kGraded{{
    {234, 4, {{line(1, one(185), 200, k1053), line(3, kElementBonusCodes, 100, k532), never}},
     {164, GradeValue::Plain}, line(1, one(158), 200, k1053), {3185, GradeValue::Plain}, line(1, one(159), 200, k1053)},
    {235, 3, {{line(1, one(158), 200, k1053), line(3, one(159), 200, k1053), never}},
     {161, GradeValue::Plain}, line(1, one(158), 200, k1053), {165, GradeValue::FiveTimes}, line(1, one(159), 200, k1053)},
    {236, 3, {{line(1, one(152), 50, k1053), line(2, one(153), 50, k1053), line(3, one(181), 30, k1053)}},
     {160, GradeValue::Plain}, line(1, one(182), 200, k1053), {324, GradeValue::Plain}, line(1, one(162), 20, k1053)},
    {237, 3, {{line(1, one(161), 6, k532), line(3, kResistanceCodes, 6, k532), never}},
     {154, GradeValue::TwoTimes}, line(1, kEffectChanceCodes, 30, k642), {155, GradeValue::TwoTimes},
     line(1, kEffectDurationCodes, 30, k642)},
}};
constexpr std::array<int, 2> kSpecialBands5{41, 43};
constexpr std::array<int, 2> kSpecialBands6{71, 73};

// Grade 10 counts as a fourth step and is not multiplied as 10: FiveTimes gives 5, 10, 15 and then
// 20.
int gradeValue(GradeValue rule, int grade) {
    switch (rule) {
        case GradeValue::Plain: return grade == kTopTier ? 4 : grade;
        case GradeValue::FiveTimes: return grade == kTopTier ? 20 : 5 * grade;
        case GradeValue::TwoTimes: return grade == kTopTier ? 8 : 2 * grade;
    }
    return grade;
}

/// Writes a graded line; a code chosen by steps uses `p`, or a fresh percentile.
void writeGraded(ItemObject& item, int lineNumber, const GradedLine& shape, int grade, std::optional<int> p = {}) {
    // A fixed code spends no percentile draw. With steps of 20, a percentile of 65 picks index 3,
    // the fourth code.
    const int code = shape.code.count > 1 ? shape.code.codeFor(p ? *p : R::percentile()) : shape.code.codes[0];
    // The value is drawn first and divided afterwards, so the grade scales the result without
    // changing the number of draws.
    OptionLines::set(item, lineNumber, code, divided(R::skewed(shape.hi), shape.divisor, grade));
}

constexpr std::array<int, 11> kSkillsOf238{31100, 31200, 31300, 31400, 31500, 31600, 31700, 31800, 41000, 41500, 41800};

struct FixedGraded {
    int id;
    int codeA;
    int codeB;
};
constexpr std::array<FixedGraded, 4> kFixedGraded{{{239, 42, 152}, {240, 39, 153}, {241, 40, 162}, {242, 41, 165}}};

// --- skill-level companions 245-252

struct SkillLevelCompanion {
    int id;
    int skill;
    int sixthCode;
    int sixthLo;
    int sixthHi;
};
constexpr std::array<SkillLevelCompanion, 8> kSkillLevel{{{245, 32100, 176, 1, 3}, {246, 31900, 177, 5, 19},
                                                          {247, 32200, 147, 1, 50}, {248, 32700, 185, 1, 50},
                                                          {249, 32400, 160, 1, 10}, {250, 32600, 186, 1, 50},
                                                          {251, 32500, 165, 1, 20}, {252, 32300, 324, 1, 10}}};

/// Bands of (d1, d2): d2 from `lowFrom` when d1 is below 51, d2 up to `highTo` otherwise.
struct LevelBand {
    int lowFrom;
    int highTo;
    int smallLevel;  ///< level for a maximum below 11; 0 means the maximum
    int offset;      ///< level = maximum + offset otherwise
    int tier;
};
// The first matching row wins, so the order runs from the hardest condition to the easiest, and
// the last row takes what is left. With d1 = 20 and d2 = 87 the rows from 99 and 93 fail and the
// row from 86 matches: tier 3, level 8 for a small maximum, otherwise maximum - 4.
constexpr std::array<LevelBand, 10> kLevelBands{{
    {99, 1, 0, 0, 10}, {93, 3, 9, -2, 10}, {86, 9, 8, -4, 3}, {71, 16, 7, -6, 3}, {61, 24, 6, -7, 2},
    {51, 33, 5, -8, 2}, {41, 43, 4, -9, 2}, {31, 55, 3, -11, 1}, {21, 70, 2, -12, 1}, {0, 100, 1, -13, 1},
}};
constexpr int kSmallMaximum = 11;

struct CodeBand {
    int top;
    int code;
    int lo;
    int hi;  ///< below lo: the value is lo without a draw
};
constexpr std::array<CodeBand, 12> kSkillLevelLine3{{{1, 147, 5, 14}, {3, 148, 5, 14}, {5, 149, 5, 14},
                                                     {29, 150, 5, 14}, {34, 151, 5, 14}, {44, 186, 5, 14},
                                                     {49, 187, 5, 14}, {54, 188, 5, 14}, {59, 189, 5, 14},
                                                     {64, 190, 5, 14}, {79, 159, 150, 199}, {100, 182, 150, 199}}};
constexpr std::array<CodeBand, 9> kSkillLevelLine4{{{4, 176, 3, 5}, {9, 177, 3, 5}, {14, 161, 3, 5},
                                                    {29, 165, 5, 9}, {44, 166, 5, 14}, {59, 167, 5, 14},
                                                    {74, 168, 5, 14}, {89, 169, 5, 14}, {100, 170, 5, 14}}};
constexpr std::array<CodeBand, 9> kSkillLevelLine5{{{9, 328, 2, 4}, {29, 171, 5, 14}, {44, 172, 5, 14},
                                                    {59, 173, 5, 14}, {61, 163, 1, 0}, {74, 174, 5, 14},
                                                    {79, 158, 150, 199}, {84, 159, 150, 199}, {100, 175, 5, 14}}};

template <std::size_t N>
void writeCodeBand(ItemObject& item, int lineNumber, const std::array<CodeBand, N>& bands) {
    const int p = R::percentile();
    // Starts at the last row, so a percentile above all the tops still yields a line.
    const CodeBand* band = &bands.back();
    for (const CodeBand& candidate : bands) {
        if (p <= candidate.top) {
            band = &candidate;
            break;
        }
    }
    // A row such as 163 with bounds 1 and 0 stores the value 1 and spends no range draw.
    OptionLines::set(item, lineNumber, band->code, band->hi < band->lo ? band->lo : R::range(band->lo, band->hi));
}

// The pointer refers into the table passed in, so that table must outlive its use; here they are
// namespace constants. Null means that the id has no row.
template <typename T, std::size_t N>
const T* findById(const std::array<T, N>& table, int id) {
    const auto it = std::find_if(table.begin(), table.end(), [id](const T& row) { return row.id == id; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

// The id alone decides the family. An id outside these ranges, such as 221 or 243, leaves the item
// as it came, with neither lines nor tier written.
void CompanionRolls::addUpcPet2144(ItemObject& item, int rollMode, int contentChoice) const {
    const int id = item.a.get();
    if (id >= 211 && id <= 220) rollPlain(item, rollMode);
    else if (id == 231) roll231(item);
    else if (id == 232) roll232(item, rollMode, contentChoice);
    else if (id == 233) roll233(item, rollMode);
    else if (id >= 234 && id <= 237) rollGraded(item);
    else if (id == 238) roll238(item, rollMode);
    else if (id >= 239 && id <= 242) rollFixedGraded(item);
    else if (id >= 245 && id <= 252) rollSkillLevel(item, rollMode, contentChoice);
}

bool CompanionRolls::skillExists(int id) const { return context_.player().skillDefs.objectForKey(id) != nullptr; }

// Returns ids in the order in which skillDefs is walked. The check test runs before `accept`, so a
// skill that fails it is not offered to the filter. `accept` is a plain function pointer, so a
// lambda passed here cannot capture.
std::vector<int> CompanionRolls::validSkills(bool (*accept)(const SkillObjectOpen&)) const {
    std::vector<int> ids;
    for (const auto& [id, skill] : context_.player().skillDefs) {
        if (RollContext::hasValidCheck(*skill) && accept(*skill)) ids.push_back(id);
    }
    return ids;
}

void CompanionRolls::rollPlain(ItemObject& item, int rollMode) const {
    const PlainCompanion* companion = findById(kPlain, item.a.get());
    if (companion == nullptr) return;
    int tier = 1;
    OptionLines::set(item, 1, companion->lines[0].code, plainValue(companion->lines[0]));
    if (rollMode != 1) {
        for (int extra = 0; extra < 3; ++extra) {
            // Mode 10 writes all three extra lines and, since the test stops at the mode, spends
            // no chance draw. A missed line leaves its number empty; later lines do not move up.
            if (rollMode != 10 && R::fraction() >= kExtraLineChances[static_cast<std::size_t>(extra)]) continue;
            const PlainLine& shape = extra < 2 ? companion->lines[static_cast<std::size_t>(extra + 1)] : kPlainFourthLine;
            OptionLines::set(item, extra + 2, shape.code, plainValue(shape));
            ++tier;
        }
    }
    // `tier` is one plus the number of extra lines, so it can reach 4, which is stored as 10. Two
    // extras give tier 3, whichever two they were.
    item.c.set(tier == 4 ? kTopTier : tier);

    int level = 0;
    switch (companion->fifth) {
        case FifthLine::Range: level = R::range(3, 9); break;
        case FifthLine::SkillLevel: level = skillLevelOf(R::truncate(R::fraction() * 100.0f)); break;
        case FifthLine::SkillLevel211: {
            const int x = R::truncate(R::fraction() * 100.0f);
            // x is drawn before the percentile that picks the table, and both draws are spent
            // whichever table applies.
            level = R::percentile() > 49 ? skillLevelOf(x) : rareSkillLevelOf(x);
            break;
        }
    }
    OptionLines::set(item, 5, companion->fifthCode, level);
}

void CompanionRolls::roll231(ItemObject& item) const {
    item.c.set(1);
    OptionLines::set(item, 1, kContentCode, 0);
    std::vector<int> first;
    for (const auto& [id, skill] : context_.player().skillDefs) {
        if (!RollContext::hasValidCheck(*skill) || skill->h.get() <= 0 || skill->l.get() > kLevelLimit231) continue;
        if (skill->t.get() < 1 || skill->t.get() > 9) continue;
        // Skills exactly at the limit of 90 are dropped from the candidates when the draw exceeds
        // 0.7; lower ones stay without a draw. The number of draws here thus depends on the skill
        // table.
        if (skill->l.get() == kLevelLimit231 && R::fraction() > 0.7f) continue;
        first.push_back(id);
    }
    const auto picked = R::takeFrom(first);
    if (!picked) return;
    OptionLines::set(item, 4, *picked, 0);

    std::vector<int> second = validSkills([](const SkillObjectOpen& s) { return s.h.get() > 0 && s.t.get() == 0; });
    const int p = R::percentile();
    // Percentiles below 3 give three tries, 3-9 two, 10-49 one and higher ones none. These are
    // tries and not lines: each can still fail below.
    const int tries = p < 3 ? 3 : p <= 9 ? 2 : p <= 49 ? 1 : 0;
    int nextLine = 5;
    for (int attempt = 0; attempt < tries && nextLine <= 7 && !second.empty(); ++attempt) {
        // About half the tries are spent without a line. nextLine moves only when a line is
        // written, so the lines stay consecutive from 5, at most up to 7.
        if (R::fraction() < 0.5f) continue;
        const auto index = static_cast<std::size_t>(R::pickIndex(static_cast<int>(second.size())));
        const int skillId = second[index];
        const SkillObjectOpen* skill = context_.player().skillDefs.objectForKey(skillId);
        // Only the first try refuses a skill whose `m` is 30. The refused skill stays in the list,
        // so a later try can still pick it.
        if (attempt == 0 && skill != nullptr && skill->m.get() == kHighSkillCap) continue;
        // Removed before the next try, so no skill appears twice among these lines.
        second.erase(second.begin() + static_cast<std::ptrdiff_t>(index));
        OptionLines::set(item, nextLine++, skillId, 0);
    }
}

void CompanionRolls::roll232(ItemObject& item, int rollMode, int contentChoice) const {
    OptionLines::set(item, 1, kContentCode, 0);
    // A given choice spends no draw; otherwise the percentile selects one of the eight skills.
    const int skill = contentChoice >= 1 ? contentChoice : bandValue(kSkillOf232, R::percentile());
    OptionLines::setCode(item, 2, skill);
    if (!skillExists(skill)) return;
    LevelAndTier result{1, 1};
    if (rollMode != 1) {
        const int p = R::percentile();
        // `p` is captured by value and compared with rising tops, so the first hit is the
        // narrowest band that holds it.
        result = std::find_if(kLevelOf232.begin(), kLevelOf232.end(), [p](const Band232& b) { return p <= b.top; })->result;
    }
    OptionLines::setValue(item, 2, result.level);
    item.c.set(result.tier);
}

void CompanionRolls::roll233(ItemObject& item, int rollMode) const {
    std::vector<int> list = validSkills([](const SkillObjectOpen& s) { return s.h.get() > 0 && s.l.get() <= kLevelLimit233; });
    const auto writePick = [&](int lineNumber) {
        // The result is dereferenced without a test, so each call to writePick must come after a
        // check that the list is not empty.
        const int skill = *R::takeFrom(list);
        OptionLines::set(item, lineNumber, skill, R::companionSkillLevel());
    };
    if (list.empty()) return;
    writePick(1);
    // A list that is empty after the first pick ends the roll before the tier is touched, in roll
    // mode 1 as well.
    if (list.empty()) return;
    if (rollMode == 1) {
        item.c.set(1);
        return;
    }
    int lineNumber = 2;
    for (const Chance233& chance : kChances233) {
        // The emptiness test comes first and spends no draw. Returning here keeps the lines and
        // the tier gained so far.
        if (list.empty() || R::percentile() > chance.chance) return;
        writePick(lineNumber++);
        if (chance.tier != 0) item.c.set(chance.tier);
    }
}

// The bands are not in grade order: up to 23 gives grade 1, 24-33 grade 3, 34-57 grade 2, 58-60
// the top band and the rest grade 1 again. In the top band grade 10 needs a reset count of at
// least `resetLimit`; below it the result is 3. With a limit of 4, a draw of 59 gives grade 3
// after three resets and grade 10 after four.
int CompanionRolls::drawGrade(int resetLimit) const {
    const int p = R::percentile();
    if (p <= 23) return 1;
    if (p <= 33) return 3;
    if (p <= 57) return 2;
    if (p <= 60) return context_.resetCount() < resetLimit ? 3 : kTopTier;
    return 1;
}

void CompanionRolls::rollGraded(ItemObject& item) const {
    const GradedCompanion* companion = findById(kGraded, item.a.get());
    if (companion == nullptr) return;
    item.c.set(1);
    const int grade = drawGrade(companion->resetLimit);
    OptionLines::set(item, 1, kGradeCode, grade);
    for (int k = 0; k < 3; ++k) {
        const GradedLine& shape = companion->lines[static_cast<std::size_t>(k)];
        // Grade 10 passes each threshold above 0, so it gets all the lines that a grade 3 item
        // gets.
        if (shape.fromGrade > 0 && grade >= shape.fromGrade) writeGraded(item, k + 2, shape, grade);
    }
    const auto lastLine = [&](int lineNumber, std::array<int, 2> specialBand, const SpecialLine& special, const GradedLine& usual) {
        const int p = R::percentile();
        if (p >= specialBand[0] && p <= specialBand[1]) {
            OptionLines::set(item, lineNumber, special.code, gradeValue(special.value, grade));
        } else {
            writeGraded(item, lineNumber, usual, grade, p);
        }
    };
    lastLine(5, kSpecialBands5, companion->special5, companion->usual5);
    lastLine(6, kSpecialBands6, companion->special6, companion->usual6);
}

void CompanionRolls::roll238(ItemObject& item, int rollMode) const {
    int tier = 1;
    if (rollMode != 1) {
        const int p = R::percentile();
        // Percentiles up to 2 split evenly between tiers 3 and 10; 3-9 also gives 3, 10-29 gives 2
        // and the rest stays at 1.
        if (p <= 2) tier = R::fraction() < 0.5f ? 3 : kTopTier;
        else if (p <= 9) tier = 3;
        else if (p <= 29) tier = 2;
    }
    item.c.set(tier);
    // Draws anew on each call, so the lines of one item differ. The tier widens the spread: with
    // both fractions at 0.5 the sum is 9 at tier 3 and 12.5 at tier 10, before truncation.
    const auto value = [tier] {
        const float r1 = R::fraction();
        const float r2 = R::fraction();
        return R::truncate(5.0f + 5.0f * r1 + static_cast<float>(tier) * r2);
    };
    OptionLines::set(item, 1, 3158, value());
    if (tier == 1) return;
    OptionLines::set(item, 2, 3159, value());
    if (tier == 2) return;
    std::vector<int> list(kSkillsOf238.begin(), kSkillsOf238.end());
    OptionLines::set(item, 3, 3182, value());
    if (R::fraction() < 0.2f) {
        const int skill = *R::takeFrom(list);
        OptionLines::set(item, 4, skill, R::companionSkillLevel());
    }
    if (tier == 3) return;
    OptionLines::set(item, 5, 3185, 3);
    if (R::fraction() < 0.05f) {
        const int skill = *R::takeFrom(list);
        OptionLines::set(item, 6, skill, R::companionSkillLevel());
    }
}

void CompanionRolls::rollFixedGraded(ItemObject& item) const {
    const FixedGraded* companion = findById(kFixedGraded, item.a.get());
    if (companion == nullptr) return;
    item.c.set(1);
    const int grade = drawGrade(3);
    OptionLines::set(item, 1, kGradeCode, grade);
    OptionLines::set(item, 2, companion->codeA, 1);
    OptionLines::set(item, 3, companion->codeB, 1);
    // All values are 1; the grade decides how many lines there are: three at grade 1, four at 2,
    // five at 3 and six at 10.
    if (grade >= 2) OptionLines::set(item, 4, 3158, 1);
    if (grade >= 3) OptionLines::set(item, 5, 3159, 1);
    if (grade == kTopTier) OptionLines::set(item, 6, 185, 1);
}

void CompanionRolls::rollSkillLevel(ItemObject& item, int rollMode, int contentChoice) const {
    const SkillLevelCompanion* companion = findById(kSkillLevel, item.a.get());
    if (companion == nullptr) return;
    OptionLines::set(item, 1, kContentCode, 0);
    const int skillId = contentChoice >= 1 ? contentChoice : companion->skill;
    OptionLines::setCode(item, 2, skillId);
    const SkillObjectOpen* skill = context_.player().skillDefs.objectForKey(skillId);
    if (skill == nullptr) return;

    int level = 1;
    int tier = 1;
    if (rollMode != 1) {
        const int d1 = R::percentile();
        const int d2 = R::percentile();
        const int maximum = skill->m.get();
        const auto band = std::find_if(kLevelBands.begin(), kLevelBands.end(), [&](const LevelBand& b) {
            // d1 splits the draws into two halves, and d2 is then read from the top in one and
            // from the bottom in the other. A d2 of 99 with d1 below 51 and a d2 of 1 with d1 from
            // 51 both reach the best row.
            return d1 < 51 ? d2 >= b.lowFrom : d2 <= b.highTo;
        });
        const LevelBand& chosen = band != kLevelBands.end() ? *band : kLevelBands.back();
        // A maximum below 11 takes the row's fixed level, since an offset as large as -13 would
        // leave nothing. In the second row a maximum of 10 gives level 9, and a maximum of 20
        // gives 18.
        level = maximum < kSmallMaximum ? (chosen.smallLevel == 0 ? maximum : chosen.smallLevel) : maximum + chosen.offset;
        tier = chosen.tier;
        // A large offset can still fall below 1: a maximum of 12 with -13 gives -1, which becomes
        // level 1 with tier 1.
        if (level < 1) {
            level = 1;
            tier = 1;
        } else if (level > maximum) {
            // Fixed levels can exceed a very small maximum: 7 for a skill with maximum 5 becomes
            // 5, and reaching the cap this way raises the tier to 10.
            level = maximum;
            tier = kTopTier;
        } else if (level == maximum) {
            R::fraction();  // the roll spends a draw here and keeps what it has
        }
    }
    OptionLines::setValue(item, 2, level);
    item.c.set(tier);

    writeCodeBand(item, 3, kSkillLevelLine3);
    writeCodeBand(item, 4, kSkillLevelLine4);
    writeCodeBand(item, 5, kSkillLevelLine5);
    OptionLines::set(item, 6, companion->sixthCode, R::range(companion->sixthLo, companion->sixthHi));
}

}  // namespace game
