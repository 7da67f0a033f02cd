// The start screens' small rules: the hero cap, the worn-slot table, the play counter
// cell and the name rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/CharacterChecks.h"
#include "core/HeroCap.h"
#include "screens/start/WornSlotRule.h"
#include "core/CharacterName.h"
#include "screens/start/createchar.h"
#include "support/GuardedRecords.h"

namespace {

using game::CharacterChecks;

TEST(HeroCap, GrowsTwoPerBuildingLevelFromThirtyFiveAndStopsAtEighty) {
    struct Case {
        int level;
        int cap;
    };
    // Level 22 gives 35 + 2 x 22 = 79. Level 23 would give 81, so it is the first level held at
    // 80. Levels below 0 count as 0, and 2000000000 is there because doubling it overflows a
    // 32-bit int: the limit has to hold before such a product is formed.
    constexpr Case kCases[] = {{-3, 35}, {0, 35}, {1, 37}, {22, 79}, {23, 80}, {24, 80}, {150, 80}, {2000000000, 80}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game::HeroCap::forBuilding2Level(c.level), c.cap);
        EXPECT_TRUE(game::HeroCap::allows(c.cap, c.level));
        EXPECT_FALSE(game::HeroCap::allows(c.cap + 1, c.level));
    }
}

TEST(WornSlotRule, EachItemTypeSitsOnlyInItsSlots) {
    struct Case {
        int type;
        int stored;
        std::optional<int> kept;
    };
    // An empty `kept` means the slot is refused. Types 33 and 37 also sit at type + 5 but are not
    // brought down: type 35 would sit at 40, so a stored 41 is refused, while type 40 stored at 50
    // becomes 45. Types 21 and 31 are crossed, neither being kept in the slot of its own number.
    const Case kCases[] = {
        {1, 0, 0},     {1, 1, std::nullopt},  {2, 1, 1},      {2, 2, std::nullopt},
        {3, 2, 2},     {3, 3, 3},             {3, 4, std::nullopt},
        {4, 4, 4},     {20, 20, 20},          {20, 19, std::nullopt}, {22, 22, 22}, {30, 30, 30},
        {21, 22, 22},  {21, 31, 31},          {21, 21, std::nullopt}, {21, 32, std::nullopt},
        {31, 21, 21},  {31, 31, std::nullopt},
        {32, 32, 32},  {32, 36, 36},          {32, 37, std::nullopt},
        {33, 38, 38},  {37, 42, 42},          {35, 35, std::nullopt}, {35, 41, std::nullopt},
        // 38-42 sit at type + 5; a larger stored slot is brought down to it.
        {40, 45, 45},  {40, 50, 45},          {38, 43, 43},   {42, 200, 47}, {40, 44, std::nullopt},
        {43, 43, 43},  {44, 44, 44},          {45, 145, 145}, {45, 146, 146}, {45, 45, std::nullopt},
        {0, 0, 0},     {50, 50, 50},          {301, 301, 301}, {50, 0, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " slot " << c.stored);
        EXPECT_EQ(game::WornSlotRule::slotFor(c.type, c.stored), c.kept);
    }
}

TEST(PlayCounterCell, KeepsEveryCountAsAMultipleOfTheOffsetKey) {
    for (const testsupport::CharacterKeys& keys : testsupport::kKeyChoices) {
        auto character = testsupport::makeCharacter(keys);
        for (int count = -40; count <= 40; ++count) {
            SCOPED_TRACE(testing::Message() << "sit " << character->sit.get() << " count " << count);
            // Stops at the first failed store, since the cell would still hold the count before it
            // and the checks below would judge the wrong value.
            ASSERT_TRUE(CharacterChecks::storePlayCount(*character, count));
            // Zero is a multiple of every key, so the remainder check alone would let it through,
            // yet a zero cell reads as no count. Even a count of 0 therefore needs a non-zero
            // cell.
            EXPECT_NE(character->clo.get(), 0);
            EXPECT_EQ(character->clo.get() % character->sit.get(), 0);
            EXPECT_EQ(CharacterChecks::playCount(*character), count);
        }
    }
}

TEST(PlayCounterCell, AZeroOrOffMultipleCellHasNoCount) {
    auto character = testsupport::makeCharacter({5, 3, 1});
    for (const int cell : {0, 7, 6 * 1000 + 1, -5}) {
        SCOPED_TRACE(cell);
        character->clo.set(cell);
        EXPECT_FALSE(CharacterChecks::isPlayCounterCellValid(*character));
        EXPECT_EQ(CharacterChecks::playCount(*character), std::nullopt);
    }
    // The only multiple of a zero key is zero, which already stands for no count, so there is no
    // cell to write and the store has to report failure.
    character->sit.set(0);
    EXPECT_FALSE(CharacterChecks::storePlayCount(*character, 1));
}

TEST(CharacterName, TakesFiveToTwentyBytesOfCleanText) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The refused rows with odd bytes are all 6 or 7 bytes long, so their content fails them and
    // not their length. The row with a NUL passes its length, or the string would end at "abc".
    // Literals such as "\x7f" "de" are split because a hex escape would otherwise take the d and e
    // as further digits.
    const Case kCases[] = {
        {"abcd", false},
        {"abcde", true},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        {"ĐỗĐỗ", true},                 // four letters, eight bytes: the rule counts bytes
        {"Tiêu Dao Tử", true},
        {"ab\ncde", false},             // control characters
        {"abc\tde", false},
        {std::string("abc\0de", 6), false},
        {"abc\x7f" "de", false},
        {"abc\xc2\x85" "de", false},     // C1 control NEL
        {"abc\xff" "de", false},         // not UTF-8
        {"abcd\xe1\xbb", false},         // cut inside a character
        {"\xc0\xaf" "abcd", false},      // overlong
        {"", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::CharacterName::isValid(c.name), c.valid);
    }
}

}  // namespace
