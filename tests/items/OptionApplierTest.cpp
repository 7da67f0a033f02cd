// Both appliers against the option rows: codes that only add to stats go straight to
// their cells, the rest through the row's effects, and each stat ends where the row says.
#include <gtest/gtest.h>

#include <array>

#include "core/HeroObject.h"
#include "engine/AutoreleasePool.h"
#include "items/HeroStatCells.h"
#include "items/OptionApplier.h"

namespace {

using game::OptionEffects;
using game::OptionTarget;

constexpr int kValue = 1000;

/// Each stat's change when the row's effects take kValue, as the rows describe them.
std::array<int, game::kHeroStatCount> expectedStats(const game::OptionRow* row, const OptionEffects* effects, int code) {
    std::array<int, game::kHeroStatCount> expected{};
    if (row == nullptr) return expected;
    for (const game::OptionEffect& effect : *effects) {
        const int amount = kValue / effect.divisor;
        if (effect.target == OptionTarget::Stat) {
            expected[effect.index + (effect.byCode ? static_cast<std::size_t>(code - row->first) : 0)] += amount;
        } else if (effect.target == OptionTarget::AllResistances) {
            for (int k = 1; k <= game::kElementCount; ++k) expected[static_cast<std::size_t>(game::resistanceStat(k))] += amount;
        }
    }
    return expected;
}

TEST(OptionApplier, EverySmallCodeRaisesTheStatsItsRowNames) {
    for (const bool skill : {false, true}) {
        for (int code = -1; code <= game::kIndexedOptionCodes + 10; ++code) {
            SCOPED_TRACE(testing::Message() << (skill ? "skill " : "line ") << code);
            game::UpcState state;
            state.buildSkills = false;
            game::OptionApplier applier(state);
            game::HeroObject* hero = game::HeroObject::create();
            if (skill) {
                applier.checkUpcSkillType(*hero, code, kValue / 2, 2);
            } else {
                applier.checkUpcItemType(*hero, code, kValue);
            }
            const game::OptionRow* row = game::findOptionRow(code);
            const auto expected = expectedStats(row, row == nullptr ? nullptr : skill ? &row->skill : &row->line, code);
            std::array<int, game::kHeroStatCount> stats{};
            for (std::size_t n = 0; n < game::kHeroStatCount; ++n) stats[n] = hero->stats[n].get();
            engine::AutoreleasePool::instance().drain();
            ASSERT_EQ(stats, expected);
        }
    }
}

}  // namespace
