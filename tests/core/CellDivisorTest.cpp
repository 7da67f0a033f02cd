#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "core/FieldCodes.h"
#include "core/ItemFields.h"
#include "core/ScrambleForm.h"
#include "tests/support/GuardedRecords.h"

namespace {

using game::CellDivisor;

TEST(CellDivisor, MatchesTruncatingDivisionForEveryKindOfDivisorAndCell) {
    const std::int32_t divisors[] = {0, 1, -1, 2, -2, 3, 7, 9, -9, 641, 65'537, 1'000'003, INT_MAX, INT_MIN, INT_MIN + 1};
    std::vector<std::int32_t> cells = {0, 1, -1, 2, -2, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1, 1'000'000, -1'000'000};
    std::mt19937 draws(7);
    for (int n = 0; n < 2000; ++n) cells.push_back(static_cast<std::int32_t>(draws()));
    for (const std::int32_t divisor : divisors) {
        const CellDivisor fast(divisor);
        for (const std::int32_t cell : cells) {
            // Exact quotients and their neighbours are where a rounded reciprocal would slip.
            for (const std::int64_t near : {std::int64_t{cell}, std::int64_t{cell} / (divisor == 0 ? 1 : divisor) * divisor}) {
                if (near < INT_MIN || near > INT_MAX) continue;
                for (const std::int64_t probe : {near - 1, near, near + 1}) {
                    if (probe < INT_MIN || probe > INT_MAX) continue;
                    const auto c = static_cast<std::int32_t>(probe);
                    const std::int64_t expected = divisor == 0 ? 0 : std::int64_t{c} / divisor;
                    ASSERT_EQ(fast.quotient(c), expected) << c << " / " << divisor;
                }
            }
        }
    }
}

TEST(ItemLineForms, DecodeEveryLineAsTheFieldsOwnForms) {
    std::mt19937 draws(11);
    for (const testsupport::CharacterKeys keys : {testsupport::CharacterKeys{1, 1, 1}, {9, 9, 9}, {5, 3, 2}, {-1, 2, 4}, {0, 1, 1}}) {
        const auto character = testsupport::makeCharacter(keys);
        game::ItemObject item;
        item.a.set(731);
        item.s.set(13);
        item.g.set(2400);
        for (std::size_t line = 0; line < game::ItemObject::kOptionLines; ++line) {
            item.i[line].set(static_cast<std::int32_t>(draws()));
            item.h[line].set(static_cast<std::int32_t>(draws()));
        }
        item.c.set(static_cast<std::int32_t>(draws()));
        const game::ItemLineForms forms(*character, item, CellDivisor(character->sch.get()));
        const auto expected = [&](int code) {
            const game::ItemField* field = game::findItemField(code);
            return game::itemForm(character.get(), item, *field)->decode(game::itemCell(item, *field).get());
        };
        for (std::size_t line = 0; line < game::ItemObject::kOptionLines; ++line) {
            const int n = static_cast<int>(line);
            EXPECT_EQ(forms.value(line, item.i[line].get()), expected(game::ItemCode::FirstOptionValue + n)) << keys.key;
            EXPECT_EQ(forms.code(line, item.h[line].get()), expected(game::ItemCode::FirstOptionCode + n)) << keys.key;
        }
        EXPECT_EQ(forms.tier(item.c.get()), expected(game::ItemCode::Tier)) << keys.key;
    }
}

}  // namespace
