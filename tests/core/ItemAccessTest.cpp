/*
 * Checks access by code to the guarded fields of an item: what is written under a code has to read
 * back and verify, and a refused access returns kGuardSentinel. The fixture's makeItem sets the
 * four numbers that the tests vary, and a character supplies keys. Most tests go through
 * writeItem, readItem and verifyItem; the refusal test calls the accessors directly so that it can
 * spoil one argument at a time. Where a write must be refused, the raw cell is often compared too,
 * because a refusal must leave it as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ItemFields.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

using namespace game;
using testsupport::kKeyChoices;
using testsupport::makeCharacter;
using testsupport::readItem;
using testsupport::verifyItem;
using testsupport::writeItem;

namespace {

class ItemAccessor : public testsupport::EngineTest {
protected:
    // The mark decides how strict a later write is: with -1 or 0 a write is accepted over any cell
    // content, while a positive mark refuses cells that hold plain numbers.
    ItemObject* makeItem(int definition, int key, int quality, int mark) {
        ItemObject* item = ItemObject::create();
        item->a.set(definition);
        item->s.set(key);
        item->g.set(quality);
        item->m.set(mark);
        return item;
    }
};

struct ItemNumbers {
    int definition;
    int key;
    int quality;
};
// The lowest numbers, the highest allowed ones and an item in between.
constexpr ItemNumbers kItemChoices[] = {{1, 1, 20}, {kItemDefinitionIdMax, kItemKeyMax, kItemQualityMax}, {431, 11, 215}};

TEST_F(ItemAccessor, EveryCodeReadsBackWhatWasWrittenOverItsWholeRange) {
    // Pins the table size, so the loops below cannot pass by running over an empty or shortened
    // table.
    ASSERT_EQ(itemFields().size(), 16u);
    for (const auto& keys : kKeyChoices) {
        for (const ItemNumbers& numbers : kItemChoices) {
            for (const ItemField& field : itemFields()) {
                for (const int value : testsupport::rangeSamples(field.range)) {
                    SCOPED_TRACE("K=" + std::to_string(keys.key) + " D=" + std::to_string(numbers.definition) +
                                 " code=" + std::to_string(field.code) + " value=" + std::to_string(value));
                    // Character and item are new for each value, so no earlier write can help a
                    // later one. The mark 7 is positive, so the write has to be accepted on the
                    // cells as create() leaves them.
                    auto character = makeCharacter(keys);
                    ItemObject* item = makeItem(numbers.definition, numbers.key, numbers.quality, 7);
                    ASSERT_NE(writeItem(*item, character.get(), field.code, value), kGuardSentinel);
                    EXPECT_EQ(readItem(*item, character.get(), field.code), value);
                    EXPECT_TRUE(verifyItem(*item, character.get(), field.code, value));
                    // The neighbouring value must fail, or a verify that accepts everything would
                    // pass the line above.
                    EXPECT_FALSE(verifyItem(*item, character.get(), field.code, value + 1));
                }
            }
        }
    }
}

TEST_F(ItemAccessor, EmptyOptionLineHoldsNonZeroCellsThatReadAsZero) {
    auto character = makeCharacter(kKeyChoices[2]);
    ItemObject* item = makeItem(120, 4, 20, -1);
    writeItem(*item, character.get(), 31, 0);
    writeItem(*item, character.get(), 11, 0);
    // Codes 31 and 11 land in h[0] and i[0]. A stored zero is not a raw zero, so code that looks
    // at the cell itself would take an empty line for a filled one.
    EXPECT_NE(item->h[0].get(), 0);
    EXPECT_NE(item->i[0].get(), 0);
    EXPECT_EQ(readItem(*item, character.get(), 31), 0);
    EXPECT_EQ(readItem(*item, character.get(), 11), 0);
}

TEST_F(ItemAccessor, MismatchedRedundantArgumentsAreRefusedAndChangeNothing) {
    auto character = makeCharacter(kKeyChoices[2]);
    ItemObject* item = makeItem(300, 5, 20, 3);
    writeItem(*item, character.get(), 12, 40);
    // Code 12 lives in i[1]; its raw content after writing 40 is the reference for each refused
    // write.
    const int cell = item->i[1].get();
    struct Case {
        const char* name;
        int code;
        int scaledCode;
        int scaledValue;
        int checkValue;  ///< value the check argument is formed with
        // Added to both the write check and the read check; 1 turns a matching check into a wrong
        // one.
        int checkDelta;
        bool readRefused;  ///< the same code, scaled code and check refuse a read too
    };
    // Each case tries to put 41 over the stored 40. The two cases with readRefused false spoil
    // only the value side, which a read does not take, so the read with the same code goes
    // through.
    const Case cases[] = {
        {"scaled code of another code", 12, 13 * kItemScale, 41 * kItemScale, 41, 0, true},
        {"scaled code not a multiple", 12, 12 * kItemScale + 1, 41 * kItemScale, 41, 0, true},
        {"scaled value not a multiple", 12, 12 * kItemScale, 41 * kItemScale + 2, 41, 0, false},
        {"wrong check", 12, 12 * kItemScale, 41 * kItemScale, 41, 1, true},
        {"check of another value", 12, 12 * kItemScale, 41 * kItemScale, 40, 0, false},
        {"code outside the table", 18, 18 * kItemScale, 41 * kItemScale, 41, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check is formed from the case's own code and scaled code. In the first two cases it
        // therefore agrees with the bad arguments, and the refusal has to come from comparing code
        // with scaled code.
        const int check = itemWriteCheck(c.code, c.scaledCode, c.checkValue, item->a.get()) + c.checkDelta;
        EXPECT_EQ(sxxxxxxxxxxxxt(c.code, c.scaledCode, item, character.get(), c.scaledValue, check), kGuardSentinel);
        EXPECT_EQ(item->i[1].get(), cell);
        const int readCheck = itemReadCheck(c.code, c.scaledCode, item->a.get()) + c.checkDelta;
        EXPECT_EQ(gxxxxxxxxxxxxt(c.code, c.scaledCode, item, character.get(), readCheck) == kGuardSentinel, c.readRefused);
    }
    // 40 is the right value here, so the check that is off by one is the sole ground for refusal.
    EXPECT_FALSE(gxxxxxxxxxxxxtck(12, 40, item, character.get(), itemVerifyCheck(12, 40, item->a.get()) + 1));
    EXPECT_EQ(readItem(*item, character.get(), 12), 40);
}

TEST_F(ItemAccessor, ItemsWithoutASourceMarkAreSealedOverAnyCell) {
    auto character = makeCharacter({3, 2, 1});
    struct Case {
        int mark;
        bool accepted;
    };
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{90, false}}) {
        SCOPED_TRACE(c.mark);
        ItemObject* item = makeItem(200, 6, 20, c.mark);
        for (GuardedValue& cell : item->i) cell.set(5);  // plain values, no multiple of K = 3
        item->c.set(10);
        item->z.set(1);
        // The three writes repeat the plain numbers set above (5, 10 and 1), so the outcome
        // depends on the mark and not on a changed value.
        EXPECT_EQ(writeItem(*item, character.get(), 11, 5) != kGuardSentinel, c.accepted);
        EXPECT_EQ(writeItem(*item, character.get(), 50, 10) != kGuardSentinel, c.accepted);
        EXPECT_EQ(writeItem(*item, character.get(), 51, 1) != kGuardSentinel, c.accepted);
        EXPECT_EQ(readItem(*item, character.get(), 11) == 5, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(item->i[0].get(), 5);
        }
    }
}

TEST_F(ItemAccessor, ChangingQualityWithoutResealingBreaksTheLevel) {
    auto character = makeCharacter(kKeyChoices[2]);
    ItemObject* item = makeItem(150, 8, 120, -1);
    writeItem(*item, character.get(), 51, 12);
    // The level is sealed while the mark is -1. Only then does the mark turn positive, since with
    // -1 the write below would be accepted over any cell.
    item->m.set(4);
    item->g.set(121);
    EXPECT_NE(readItem(*item, character.get(), 51), 12);
    const int cell = item->z.get();
    // With a positive mark the old cell has to hold before it may be replaced. It was sealed for
    // quality 120 and the item now says 121, so the write is refused.
    EXPECT_EQ(writeItem(*item, character.get(), 51, 13), kGuardSentinel);
    EXPECT_EQ(item->z.get(), cell);
}

// A null character is a valid argument for code 51, whereas code 31 answers it with the sentinel
// on both write and read.
TEST_F(ItemAccessor, LevelNeedsNoCharacterButOptionsDo) {
    ItemObject* item = makeItem(150, 8, 120, -1);
    EXPECT_NE(writeItem(*item, nullptr, 51, 6), kGuardSentinel);
    EXPECT_EQ(readItem(*item, nullptr, 51), 6);
    EXPECT_EQ(writeItem(*item, nullptr, 31, 6), kGuardSentinel);
    EXPECT_EQ(readItem(*item, nullptr, 31), kGuardSentinel);
}

}  // namespace
