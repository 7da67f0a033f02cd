/*
 * Checks that the two sums stored with a character, lmr and cll, can be kept current one term at a
 * time instead of being recomputed. A term is taken out while the old value is still in place, the
 * value is changed, and the term is put back from the new value; the stored sum must then equal a
 * full computation. Every test starts from a fresh character whose stored sums match its values.
 * The last two tests show that a change without these steps leaves the sums stale, and that the
 * character's identity enters them too.
 */
#include <gtest/gtest.h>

#include "core/CrossSums.h"
#include "support/GuardedRecords.h"

using namespace game;
using testsupport::writeStat;

namespace {

// The sums are computed last because they read the identity and the stats written before them.
// Each stat gets three times its code, 30 for code 10 up to 48 for code 16, so no two hold the
// same number and a mix-up of codes would show.
std::unique_ptr<CharObject> makeCharacter() {
    auto character = testsupport::makeCharacter({4, 6, 1});
    character->ver.set(22012);
    character->idr.set(81234);
    character->aid.set(5512);
    for (const int code : {10, 11, 12, 13, 14, 16}) writeStat(*character, code, 3 * code);
    character->lmr.set(computeLmr(*character));
    character->cll.set(computeCll(*character));
    return character;
}

TEST(CrossSums, TakingATermOutAndPuttingItBackFollowsEachChange) {
    struct Case {
        const char* name;
        LmrTerm term;
        void (*change)(CharObject&);
    };
    const Case cases[] = {
        {"premium", LmrTerm::Premium, [](CharObject& c) { writeStat(c, 12, 777); }},
        {"first honour", LmrTerm::HonourFirst, [](CharObject& c) { writeStat(c, 13, 0); }},
        {"second honour", LmrTerm::HonourSecond, [](CharObject& c) { writeStat(c, 14, 999'999); }},
        {"reset count", LmrTerm::ResetCount, [](CharObject& c) { writeStat(c, 10, 6); }},
        {"account id", LmrTerm::AccountId, [](CharObject& c) { c.aid.set(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto character = makeCharacter();
        const std::uint32_t before = character->lmr.get();
        // This must run before the change, since it removes the term as the current value gives
        // it. For the reset count it takes out the term of 30, and the later call adds the term of
        // 6.
        takeOutLmrTerm(*character, c.term);
        c.change(*character);
        putBackLmrTerm(*character, c.term);
        // Without this check a change that never reached the sum would pass the comparison below.
        EXPECT_NE(character->lmr.get(), before);
        EXPECT_EQ(character->lmr.get(), computeLmr(*character));
    }
}

TEST(CrossSums, LevelSumFollowsLevelAndExperienceChanges) {
    for (const CllTerm term : {CllTerm::Level, CllTerm::Experience}) {
        auto character = makeCharacter();
        const std::uint32_t before = character->cll.get();
        takeOutCllTerm(*character, term);
        // Code 11 holds the level and code 16 the experience; they go from 33 and 48 to 90.
        writeStat(*character, term == CllTerm::Level ? 11 : 16, 90);
        putBackCllTerm(*character, term);
        EXPECT_NE(character->cll.get(), before);
        EXPECT_EQ(character->cll.get(), computeCll(*character));
    }
}

TEST(CrossSums, ChangeWithoutItsTermMovedNoLongerMatches) {
    auto character = makeCharacter();
    writeStat(*character, 12, 4000);
    writeStat(*character, 11, 12);
    EXPECT_NE(character->lmr.get(), computeLmr(*character));
    EXPECT_NE(character->cll.get(), computeCll(*character));
}

TEST(CrossSums, SumsDependOnTheCharactersIdentity) {
    auto character = makeCharacter();
    const std::uint32_t lmr = computeLmr(*character);
    const std::uint32_t cll = computeCll(*character);
    character->idr.set(character->idr.get() + 1);
    EXPECT_NE(computeLmr(*character), lmr);
    EXPECT_NE(computeCll(*character), cll);
    // The first id is restored so that the last comparison depends on ver alone.
    character->idr.set(character->idr.get() - 1);
    character->ver.set(22013);
    EXPECT_NE(computeLmr(*character), lmr);
}

}  // namespace
