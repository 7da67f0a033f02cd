/*
 * Exercises the character accessor, which keeps each value as a scrambled multiple in a guarded
 * cell. writeStat stores under a write code, readStat decodes under the matching read code, and
 * verifyStat compares without handing the value out. A refused write or read answers
 * kGuardSentinel and a refused verification false. The tests therefore look at the raw cell as
 * well, to show that a refusal left it alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CharacterFields.h"
#include "core/GuardedAccess.h"
#include "support/GuardedRecords.h"

using namespace game;
using testsupport::kKeyChoices;
using testsupport::makeCharacter;
using testsupport::readStat;
using testsupport::verifyStat;
using testsupport::writeStat;

namespace {

std::string describe(const testsupport::CharacterKeys& keys, int code, int value) {
    return "K=" + std::to_string(keys.key) + " factor=" + std::to_string(keys.offsetFactor) + " id=" +
           std::to_string(keys.id) + " code=" + std::to_string(code) + " value=" + std::to_string(value);
}

TEST(CharacterAccessor, EveryFieldReadsBackWhatWasWrittenOverItsWholeRange) {
    ASSERT_EQ(characterFields().size(), 21u);
    for (const auto& keys : kKeyChoices) {
        for (const CharacterField& field : characterFields()) {
            for (const int value : testsupport::rangeSamples(field.range)) {
                SCOPED_TRACE(describe(keys, field.writeCode, value));
                // A new character for each sample, so no write depends on what an earlier one left
                // in the cell.
                auto character = makeCharacter(keys);
                const int cell = writeStat(*character, field.writeCode, value);
                ASSERT_NE(cell, kGuardSentinel);
                // A successful write returns the scrambled content of the cell, not the plain
                // value.
                EXPECT_EQ(cell, ((*character).*(field.cell)).get());
                EXPECT_EQ(readStat(*character, field.readCode), value);
                EXPECT_TRUE(verifyStat(*character, field.readCode, value));
                EXPECT_FALSE(verifyStat(*character, field.readCode, value + 1));
            }
        }
    }
}

TEST(CharacterAccessor, FieldsOfOneCharacterKeepTheirOwnValues) {
    auto character = makeCharacter(kKeyChoices[2]);
    int value = 100;
    // All fields are written before the first is read, with the distinct values 100 to 120. A
    // write that spilled into another field's cell would show in the second loop.
    for (const CharacterField& field : characterFields()) writeStat(*character, field.writeCode, value++);
    value = 100;
    for (const CharacterField& field : characterFields()) {
        SCOPED_TRACE(field.readCode);
        EXPECT_EQ(readStat(*character, field.readCode), value++);
    }
}

// With key 7 a stored 0 still fills the cell with some multiple of 7 other than 0, so it can be
// told from a cell never written.
TEST(CharacterAccessor, ZeroPremiumHoldsANonZeroMultipleOfTheKey) {
    auto character = makeCharacter({7, 4, 3});
    writeStat(*character, 12, 0);
    EXPECT_NE(character->mn.get(), 0);
    EXPECT_EQ(character->mn.get() % 7, 0);
    EXPECT_EQ(readStat(*character, 32), 0);
}

TEST(CharacterAccessor, WrongCheckArgumentGivesTheSentinelAndChangesNothing) {
    for (const CharacterField& field : characterFields()) {
        SCOPED_TRACE(field.writeCode);
        auto character = makeCharacter(kKeyChoices[2]);
        writeStat(*character, field.writeCode, 42);
        const int before = ((*character).*(field.cell)).get();
        // The new value 43 is acceptable in itself; only the check, one too high, causes the
        // refusal.
        EXPECT_EQ(gsxxxxxxxxxxxxt(field.writeCode, character.get(), 43, accessorCheck(field.writeCode, 43) + 1), kGuardSentinel);
        EXPECT_EQ(((*character).*(field.cell)).get(), before);
        // A read whose check was formed with another code.
        EXPECT_EQ(gsxxxxxxxxxxxxt(field.readCode, character.get(), kGuardedReadPlaceholder,
                                  accessorCheck(field.writeCode, kGuardedReadPlaceholder)),
                  kGuardSentinel);
        // 42 is the stored value, yet the answer is false because the check was formed for 43.
        EXPECT_FALSE(gsxxxxxxxxxxxxtck(field.readCode, character.get(), 42, accessorCheck(field.readCode, 43)));
        EXPECT_EQ(readStat(*character, field.readCode), 42);
    }
}

TEST(CharacterAccessor, UnknownCodesAndWriteCodesAreNotVerified) {
    auto character = makeCharacter(kKeyChoices[0]);
    writeStat(*character, 11, 5);
    // The codes lie in the gaps around the real ones: 18 follows write code 17, 46 follows read
    // code 45, and 118 and 218 follow the last of each kind.
    for (const int code : {0, 18, 29, 46, 60, 66, 118, 210, 218, 999}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(writeStat(*character, code, 5), kGuardSentinel);
        EXPECT_EQ(readStat(*character, code), kGuardSentinel);
        EXPECT_FALSE(verifyStat(*character, code, 5));
    }
    // The value is right, but 11 is the write code. Verification answers to the read code, 31.
    EXPECT_FALSE(verifyStat(*character, 11, 5));
    EXPECT_EQ(readStat(*character, 31), 5);
}

TEST(CharacterAccessor, WriteIntoADamagedCellIsRefusedAndLeavesItAsItWas) {
    for (const CharacterField& field : characterFields()) {
        SCOPED_TRACE(field.writeCode);
        auto character = makeCharacter({6, 2, 1});
        // Gives the cell a valid content first, so that the damage below is the one reason for the
        // refusal.
        writeStat(*character, field.writeCode, 10);
        GuardedValue& cell = (*character).*(field.cell);
        cell.set(cell.get() + 1);  // no multiple of any M above 1
        const int damaged = cell.get();
        EXPECT_EQ(writeStat(*character, field.writeCode, 11), kGuardSentinel);
        EXPECT_EQ(cell.get(), damaged);
    }
}

TEST(CharacterAccessor, ValueWhoseCellWouldLeave32BitsIsRefused) {
    auto character = makeCharacter(kKeyChoices[1]);
    writeStat(*character, 12, 500);
    const int before = character->mn.get();
    // 2,000,000,000 still fits an int, whose limit is 2,147,483,647, but the multiple to be stored
    // does not. The write is refused rather than wrapped, and the earlier 500 survives.
    EXPECT_EQ(writeStat(*character, 12, 2'000'000'000), kGuardSentinel);
    EXPECT_EQ(character->mn.get(), before);
    EXPECT_EQ(readStat(*character, 32), 500);
}

TEST(CharacterAccessor, CharacterWithoutScrambleKeyStoresNothing) {
    // Made without makeCharacter, so that no key is set; the id alone is not enough for a write.
    auto character = std::make_unique<CharObject>();
    character->id.set(1);
    EXPECT_EQ(writeStat(*character, 12, 5), kGuardSentinel);
    EXPECT_EQ(character->mn.get(), 0);
    // Reading the untouched cell gives 0 here, not the sentinel.
    EXPECT_EQ(readStat(*character, 32), 0);
}

}  // namespace
