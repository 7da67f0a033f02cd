/*
 * Exercises the hero accessor, whose cells are scrambled with the keys of the character passed
 * beside the hero. Some codes address a bond object instead of the hero, and there the hero's type
 * takes part in the decoding too. Writes, reads and verifications are tried with right and wrong
 * checks, missing bonds and damaged cells. Refusals must leave the raw cell as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/HeroFields.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

using namespace game;
using testsupport::kKeyChoices;
using testsupport::makeCharacter;
using testsupport::readHero;
using testsupport::verifyHero;
using testsupport::writeHero;

namespace {

class HeroAccessor : public testsupport::EngineTest {
protected:
    // The serial decides how strict a later write is: with 0 the hero counts as still being built,
    // and the old content of a cell is not held against the write.
    HeroObject* makeHero(int type, int serial) {
        HeroObject* hero = HeroObject::create();
        hero->a.set(type);
        hero->b.set(serial);
        return hero;
    }
};

TEST_F(HeroAccessor, EveryFieldReadsBackWhatWasWrittenOverItsWholeRange) {
    ASSERT_EQ(heroFields().size(), 22u);
    for (const auto& keys : kKeyChoices) {
        for (const int type : {1, 35, kHeroTypeIdMax}) {
            for (const HeroField& field : heroFields()) {
                for (const int value : testsupport::rangeSamples(field.range)) {
                    SCOPED_TRACE("K=" + std::to_string(keys.key) + " type=" + std::to_string(type) + " code=" +
                                 std::to_string(field.writeCode) + " value=" + std::to_string(value));
                    auto character = makeCharacter(keys);
                    HeroObject* hero = makeHero(type, 77);
                    // The bond is passed for every field, though only 111 to 113 and their read
                    // codes need it, so one loop can serve the whole table.
                    NhanduyenObject* bond = NhanduyenObject::create();
                    ASSERT_NE(writeHero(*hero, *character, field.writeCode, value, bond), kGuardSentinel);
                    EXPECT_EQ(readHero(*hero, *character, field.readCode, bond), value);
                    EXPECT_TRUE(verifyHero(*hero, *character, field.readCode, value, bond));
                    EXPECT_FALSE(verifyHero(*hero, *character, field.readCode, value - 1, bond));
                }
            }
        }
    }
}

TEST_F(HeroAccessor, WrongCheckArgumentGivesTheSentinelAndChangesNothing) {
    auto character = makeCharacter(kKeyChoices[2]);
    HeroObject* hero = makeHero(12, 5);
    for (const HeroField& field : heroFields()) {
        SCOPED_TRACE(field.writeCode);
        NhanduyenObject* bond = NhanduyenObject::create();
        writeHero(*hero, *character, field.writeCode, 8, bond);
        // heroCell finds the raw cell in the hero or in the bond, whichever the field belongs to.
        const int before = heroCell(*hero, bond, field)->get();
        EXPECT_EQ(hsxxxxxxxxxxxxt(field.writeCode, hero, character.get(), 9, accessorCheck(field.writeCode, 9) - 1, bond),
                  kGuardSentinel);
        EXPECT_EQ(heroCell(*hero, bond, field)->get(), before);
        EXPECT_EQ(hsxxxxxxxxxxxxt(field.readCode, hero, character.get(), kGuardedReadPlaceholder, 0, bond), kGuardSentinel);
        // The value 8 is right, but the check was formed with the write code while the call uses
        // the read code.
        EXPECT_FALSE(hsxxxxxxxxxxxxtck(field.readCode, hero, character.get(), 8, accessorCheck(field.writeCode, 8), bond));
        EXPECT_FALSE(verifyHero(*hero, *character, field.writeCode, 8, bond));
        EXPECT_EQ(readHero(*hero, *character, field.readCode, bond), 8);
    }
}

TEST_F(HeroAccessor, HeroBeingBuiltMayBeWrittenOverAnyCellButAnOwnedHeroMayNot) {
    auto character = makeCharacter({4, 2, 1});
    struct Case {
        int serial;
        bool accepted;
    };
    // The same damaged cell is offered twice, and only the serial differs: 0 lets the write
    // through, 31 does not.
    for (const Case c : {Case{0, true}, Case{31, false}}) {
        SCOPED_TRACE(c.serial);
        HeroObject* hero = makeHero(3, c.serial);
        // Gives 41, which leaves a remainder of 1 when divided by the key 4.
        hero->l.set(4 * 10 + 1);  // not a multiple of K
        const int result = writeHero(*hero, *character, 11, 20);
        EXPECT_EQ(result != kGuardSentinel, c.accepted);
        // Covers both outcomes in one line: a refused write must leave 41 in place, an accepted
        // one must replace it.
        EXPECT_EQ(hero->l.get() == 41, !c.accepted);
    }
}

TEST_F(HeroAccessor, BondReadWithAHeroOfAnotherTypeDecodesAnotherNumber) {
    auto character = makeCharacter(kKeyChoices[2]);
    HeroObject* owner = makeHero(7, 1);
    HeroObject* stranger = makeHero(8, 2);
    NhanduyenObject* bond = NhanduyenObject::create();
    writeHero(*owner, *character, 111, 15, bond);
    EXPECT_EQ(readHero(*owner, *character, 211, bond), 15);
    // A hero of the wrong type is not refused with a sentinel that callers could test for; the
    // test asks only that the number is not 15. Passing the bond's own hero is up to the caller.
    EXPECT_NE(readHero(*stranger, *character, 211, bond), 15);
    EXPECT_FALSE(verifyHero(*stranger, *character, 211, 15, bond));
}

TEST_F(HeroAccessor, BondCodesWithoutABondAreRefused) {
    auto character = makeCharacter(kKeyChoices[0]);
    HeroObject* hero = makeHero(7, 1);
    for (const int code : {111, 112, 113}) {
        SCOPED_TRACE(code);
        // The bond argument is left out here and in the two calls below. Each must refuse, since
        // there is no cell to reach.
        EXPECT_EQ(writeHero(*hero, *character, code, 3), kGuardSentinel);
        EXPECT_EQ(readHero(*hero, *character, code + 100), kGuardSentinel);
        EXPECT_FALSE(verifyHero(*hero, *character, code + 100, 3));
    }
}

TEST_F(HeroAccessor, WriteIntoADamagedCellIsRefusedAndLeavesItAsItWas) {
    for (const HeroField& field : heroFields()) {
        SCOPED_TRACE(field.writeCode);
        auto character = makeCharacter({5, 1, 1});
        // The serial must not be 0, or the write into the damaged cell would be let through as for
        // a hero being built.
        HeroObject* hero = makeHero(9, 4);
        NhanduyenObject* bond = NhanduyenObject::create();
        writeHero(*hero, *character, field.writeCode, 2, bond);
        GuardedValue* cell = heroCell(*hero, bond, field);
        // With key 5, a multiple of the key plus 2 leaves a remainder of 2, so the cell no longer
        // holds a valid content.
        cell->set(cell->get() + 2);
        const int damaged = cell->get();
        EXPECT_EQ(writeHero(*hero, *character, field.writeCode, 3, bond), kGuardSentinel);
        EXPECT_EQ(cell->get(), damaged);
    }
}

}  // namespace
