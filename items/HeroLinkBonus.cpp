#include "items/HeroLinkBonus.h"

#include <array>
#include <cstddef>

#include "core/RandomDraws.h"

namespace game {
namespace {

struct BonusRow {
    int top;                    ///< highest percentile of the band
    std::array<int, 10> codes;  ///< unused places stay 0
    int hi;                     ///< S(hi)

    constexpr int count() const {
        int n = 0;
        while (n < static_cast<int>(codes.size()) && codes[static_cast<std::size_t>(n)] != 0) ++n;
        return n;
    }
    /// Width of each code's share of the further percentile.
    constexpr int step() const { return 100 / count(); }
};
constexpr std::array<BonusRow, 17> kBonuses{{
    {4, {152}, 20},
    {9, {158}, 200},
    {14, {159}, 200},
    {19, {147, 148, 149, 150, 151, 186, 187, 188, 189, 190}, 100},
    {24, {43, 44, 45, 46, 47}, 10},
    {34, {171, 172, 173, 174, 175}, 20},
    {44, {3185}, 5},
    {49, {176}, 5},
    {54, {177}, 10},
    {59, {161}, 5},
    {64, {165}, 10},
    {69, {160}, 5},
    {74, {324}, 5},
    {79, {152}, 20},
    {89, {153}, 20},
    {94, {185}, 100},
    {100, {158}, 200},
}};

constexpr bool stepsAreEqual() {
    for (const BonusRow& row : kBonuses) {
        if (row.count() == 0 || 100 % row.count() != 0) return false;
    }
    return true;
}
static_assert(stepsAreEqual(), "every bonus band needs a code and equal shares of 100");

}  // namespace

HeroLinkBonus HeroLinkBonus::draw() {
    const int q = RandomDraws::percentile();
    const BonusRow* row = &kBonuses.back();
    for (const BonusRow& candidate : kBonuses) {
        if (q <= candidate.top) {
            row = &candidate;
            break;
        }
    }
    int code = row->codes[0];
    const int count = row->count();
    if (count > 1) {
        // p = 100 falls past the last step and takes the last code.
        const int index = RandomDraws::percentile() / row->step();
        code = row->codes[static_cast<std::size_t>(index < count ? index : count - 1)];
    }
    return {code, RandomDraws::skewed(row->hi)};
}

}  // namespace game
