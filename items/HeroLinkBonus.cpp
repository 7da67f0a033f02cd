#include "items/HeroLinkBonus.h"

#include <array>
#include <cstddef>

#include "items/RandomDraws.h"

namespace game {
namespace {

struct BonusRow {
    int top;  ///< highest percentile of the band
    std::array<int, 10> codes;
    int count;
    int step;  ///< width of each code's share of the further percentile
    int hi;    ///< S(hi)
};
constexpr std::array<BonusRow, 17> kBonuses{{
    {4, {152}, 1, 0, 20},
    {9, {158}, 1, 0, 200},
    {14, {159}, 1, 0, 200},
    {19, {147, 148, 149, 150, 151, 186, 187, 188, 189, 190}, 10, 10, 100},
    {24, {43, 44, 45, 46, 47}, 5, 20, 10},
    {34, {171, 172, 173, 174, 175}, 5, 20, 20},
    {44, {3185}, 1, 0, 5},
    {49, {176}, 1, 0, 5},
    {54, {177}, 1, 0, 10},
    {59, {161}, 1, 0, 5},
    {64, {165}, 1, 0, 10},
    {69, {160}, 1, 0, 5},
    {74, {324}, 1, 0, 5},
    {79, {152}, 1, 0, 20},
    {89, {153}, 1, 0, 20},
    {94, {185}, 1, 0, 100},
    {100, {158}, 1, 0, 200},
}};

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
    if (row->count > 1) {
        // p = 100 falls past the last step and takes the last code.
        const int index = RandomDraws::percentile() / row->step;
        code = row->codes[static_cast<std::size_t>(index < row->count ? index : row->count - 1)];
    }
    return {code, RandomDraws::skewed(row->hi)};
}

}  // namespace game
