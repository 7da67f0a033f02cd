/*
 * Turns a hero type and the skill definitions into screen places, from constant tables and with no
 * state kept between calls. place walks the level rows from the top and gives each fitting skill
 * an x from its column code, a running free position, the x used just before or a fixed exception.
 * treeLines works apart from that, with literal coordinates that have to agree with the rows and
 * columns used by place.
 */
#include "views/world/MonphaiTable.h"

#include <array>

#include "core/SkillObjectOpen.h"

namespace game {
namespace {

// The last step is uneven (90, then 120), so a level can't be calculated from its row number.
constexpr std::array<int, MonphaiTable::kRows> kRowLevels{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 120};
constexpr float kTopRowY = 395.0f;
// Row 1 is at y 361, row 9 at 89 and row 10 at 55.
constexpr float kRowStep = 34.0f;

/// The x of a column, the fourth code first: a skill takes the first column whose code
/// equals its own.
constexpr std::array<float, 4> kColumnX{103.0f, 143.0f, 183.0f, 223.0f};
constexpr float kFirstFreeX = 280.0f;
constexpr float kFreeStep = 40.0f;

// Must differ from every real code; -1 and -2 are real codes in the table below.
constexpr int E = MonphaiTable::kEmptyColumn;
/// Codes per hero type 1-35, in kColumnX order (fourth, third, second, first).
constexpr std::array<std::array<int, 4>, 35> kColumns{{
    {0, 2, 4, E},   {5, 13, 12, -1}, {1, -1, E, E},  {1, -1, E, E},  {4, -1, E, E},  {3, 2, 6, E},
    {2, -1, E, E},  {2, -1, E, E},   {2, 22, E, E},  {3, -1, E, E},  {1, -1, E, E},  {1, E, E, E},
    {1, -1, E, E},  {1, E, E, E},    {-1, E, E, E},  {-1, E, E, E},  {1, E, E, E},   {-1, E, E, E},
    {2, E, E, E},   {-1, E, E, E},   {-1, -2, E, E}, {-1, E, E, E},  {-1, E, E, E},  {-1, E, E, E},
    {-1, E, E, E},  {0, E, E, E},    {1, E, E, E},   {2, E, E, E},   {1, -1, E, E},  {15, E, E, E},
    {-1, 1, E, E},  {-1, E, E, E},   {15, E, E, E},  {-1, E, E, E},  {2, E, E, E},
}};

/// Rows whose skills outside the weapon kinds take the next place of the row's own counter;
/// the other rows (1, 70, 80) repeat the x placed just before.
constexpr std::array<bool, MonphaiTable::kRows> kOwnCounter{false, false, true, true, true, true,
                                                            true, false, false, true, true};
constexpr int kColumnRowLevel = 10;

// An x that overrides the other rules for one skill id, whatever the hero type. The row still
// follows from the level.
struct FixedPlace {
    int skillId;
    float x;
};
constexpr std::array<FixedPlace, 6> kFixedPlaces{
    {{10001, 163.0f}, {10009, 143.0f}, {10049, 143.0f}, {10156, 143.0f}, {10010, 280.0f}, {10039, 103.0f}}};

using Segment = MonphaiTable::Segment;
// The y values 395, 361, 327, 191 and 89 are rows 0, 1, 2, 6 and 9, and x 163 is the fixed place
// of skill 10001. After a change to the row or column constants these points must be adjusted by
// hand.
constexpr std::array<Segment, 7> kType1Lines{{{{103, 395}, {103, 89}},
                                              {{163, 395}, {143, 361}},
                                              {{143, 361}, {143, 89}},
                                              {{163, 395}, {183, 361}},
                                              {{183, 361}, {183, 89}},
                                              {{280, 327}, {280, 191}},
                                              {{280, 191}, {320, 191}}}};
// Ours, on type 1's pattern: a run down each column the type's codes fill, branches from
// the shared level-1 skill.
constexpr std::array<Segment, 6> kType2Lines{{{{103, 395}, {103, 89}},
                                              {{163, 395}, {143, 361}},
                                              {{143, 361}, {143, 89}},
                                              {{163, 395}, {183, 361}},
                                              {{183, 361}, {183, 89}},
                                              {{223, 361}, {223, 89}}}};
// Type 2's lines without the run at x 223, a column type 6 leaves empty.
constexpr std::array<Segment, 5> kType6Lines{{{{103, 395}, {103, 89}},
                                              {{163, 395}, {143, 361}},
                                              {{143, 361}, {143, 89}},
                                              {{163, 395}, {183, 361}},
                                              {{183, 361}, {183, 89}}}};

bool isWeaponKind(int kind) { return kind >= 1 && kind <= 9; }

/// The column the code fills for this type, or a negative number for none.
float columnX(int heroType, int code) {
    // The type indexes kColumns as type - 1, so the range is tested first.
    if (heroType < MonphaiTable::kFirstType || heroType > MonphaiTable::kLastType) return -1.0f;
    const auto& codes = kColumns[static_cast<std::size_t>(heroType - 1)];
    // For type 2 and code 12 the entries 5 and 13 fail, k = 2 matches and x is 183.
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (codes[k] != E && codes[k] == code) return kColumnX[k];
    return -1.0f;
}

}  // namespace

// There is no range check: row must be from 0 to kRows - 1.
int MonphaiTable::rowLevel(int row) { return kRowLevels[static_cast<std::size_t>(row)]; }
float MonphaiTable::rowY(int row) { return kTopRowY - kRowStep * static_cast<float>(row); }

std::vector<MonphaiTable::Place> MonphaiTable::place(const engine::RefMap<SkillObjectOpen>& skills, int heroType) {
    std::vector<Place> placed;
    // This counter runs on through all rows, while rowNext starts at 280 in each: two skills
    // without a column stand at 280 and 320 even when their rows differ.
    float sharedNext = kFirstFreeX;
    std::array<float, kRows> rowNext{};
    rowNext.fill(kFirstFreeX);
    // Kept from row to row, so a repeated x can come from an earlier row. It is 0 until a skill
    // has been placed.
    float lastX = 0.0f;
    for (int row = 0; row < kRows; ++row) {
        const int level = rowLevel(row);
        for (const auto& [id, skill] : skills) {
            const int owner = skill->h.get();
            if ((owner != 0 && owner != heroType) || skill->l.get() != level) continue;
            float x = lastX;
            if (isWeaponKind(skill->t.get()) || level == kColumnRowLevel) {
                x = columnX(heroType, skill->w.get());
                // Negative can mean "no column" because the real column positions are all
                // positive.
                if (x < 0.0f) {
                    x = sharedNext;
                    sharedNext += kFreeStep;
                }
            } else if (kOwnCounter[static_cast<std::size_t>(row)]) {
                x = rowNext[static_cast<std::size_t>(row)];
                rowNext[static_cast<std::size_t>(row)] += kFreeStep;
            }
            // Runs last in order to win. The counters have already moved on, so a fixed skill can
            // still use up a free position, and lastX takes the fixed x.
            for (const FixedPlace& fixed : kFixedPlaces)
                if (fixed.skillId == id) x = fixed.x;
            placed.push_back({id, {x, rowY(row)}});
            lastX = x;
        }
    }
    return placed;
}

// The spans refer to constants that live as long as the program, so a caller may keep them. Types
// without lines get an empty span, and a loop over it does nothing.
std::span<const MonphaiTable::Segment> MonphaiTable::treeLines(int heroType) {
    switch (heroType) {
        case 1: return kType1Lines;
        case 2: return kType2Lines;
        case 6: return kType6Lines;
        default: return {};
    }
}

}  // namespace game
