/*
 * Drives the guard that decides whether a currency change may be applied, and the journal that can
 * roll one back. Balances are written into a character through stat codes, the check value and
 * check text are rebuilt over them, and a change is then requested with type, amount, reason and a
 * matching check argument. An accepted change must give the expected balances and renew the
 * checks; a refused one must leave cells, their addresses, spending totals and checks as they
 * were. Snapshot makes that second comparison, and Wallet the first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/CurrencyGuard.h"
#include "core/CurrencyJournal.h"
#include "support/GuardedRecords.h"

using namespace game;
using testsupport::readStat;
using testsupport::writeStat;

namespace {

/// Starting balances of a guarded character.
struct Wallet {
    // Silver is split into units of 10,000 and a rest from 0 to 9,999, so 3 units and 9000 stand
    // for 39,000.
    int premium = 1000;
    int silverUnits = 3;
    int silverRest = 9000;
    int honourFirst = 100;
    int honourSecond = 50;
    int trueQi = 30;
};

// rebuildChecks has to come after the last write. The check value and check text are derived from
// the cells, and with stale ones the guard refuses changes, as the damage test below shows.
std::unique_ptr<CharObject> makeCharacter(const Wallet& wallet) {
    auto character = testsupport::makeCharacter({7, 3, 1});
    writeStat(*character, 12, wallet.premium);
    writeStat(*character, 15, wallet.silverUnits);
    writeStat(*character, 25, wallet.silverRest);
    writeStat(*character, 13, wallet.honourFirst);
    writeStat(*character, 14, wallet.honourSecond);
    writeStat(*character, 17, wallet.trueQi);
    CurrencyGuard::rebuildChecks(*character);
    return character;
}

// Each balance is read under a code 20 above the one it was written with: premium is written as 12
// and read as 32, the silver rest as 25 and 45. The order must follow the fields of Wallet,
// because the braces fill them by position.
Wallet balances(CharObject& c) {
    return {readStat(c, 32), readStat(c, 35), readStat(c, 45), readStat(c, 33), readStat(c, 34), readStat(c, 37)};
}

bool operator==(const Wallet& a, const Wallet& b) {
    return a.premium == b.premium && a.silverUnits == b.silverUnits && a.silverRest == b.silverRest &&
           a.honourFirst == b.honourFirst && a.honourSecond == b.honourSecond && a.trueQi == b.trueQi;
}

std::string show(const Wallet& w) {
    return std::to_string(w.premium) + "/" + std::to_string(w.silverUnits) + "." + std::to_string(w.silverRest) + "/" +
           std::to_string(w.honourFirst) + "/" + std::to_string(w.honourSecond) + "/" + std::to_string(w.trueQi);
}

/// Every value a refused change must leave as it was, cell addresses included.
struct Snapshot {
    // The cells are copied as stored, still scrambled, so a value that was rewritten in another
    // form would be noticed even if it read back the same. The addresses are kept for comparison
    // and never dereferenced.
    explicit Snapshot(const CharObject& c)
        : cells{c.mn.get(), c.gl.get(), c.glv.get(), c.vvl.get(), c.vtl.get(), c.ckh.get(), c.mout.get(), c.vout.get(),
                c.checkValue.get()},
          addresses{c.mn.address(), c.gl.address(), c.glv.address(), c.vvl.address(), c.vtl.address(), c.ckh.address()},
          checkText(c.checkText.str()) {}
    bool operator==(const Snapshot&) const = default;

    std::array<int, 9> cells;
    // Index 1 is the address of gl, which the journal test uses directly, so the order here
    // matters to it.
    std::array<const int*, 6> addresses;
    std::string checkText;
};

// Passes the check argument that belongs to the request, so a refusal seen through this helper
// comes from the rules or from the character's state, not from a wrong argument.
bool change(CurrencyGuard& guard, CharObject& c, int type, int amount, int reason) {
    return guard.x7m21g42(&c, type, amount, currencyCheck(type, amount, reason), reason);
}

// One row of the table. The type uses another numbering than the stat codes: 11 is premium, 12
// silver, 13 and 14 the two honours and 15 true qi, whereas premium is stat 12 and silver units
// are stat 15.
struct GuardCase {
    const char* name;
    Wallet start;
    int type;
    int amount;
    int reason;
    bool applied;
    Wallet result;  ///< balances after an applied change
};

// Takes the wallet by value and returns the altered copy, so kStart stays as it is and calls can
// be nested to change two fields.
Wallet with(Wallet w, int Wallet::*field, int value) {
    w.*field = value;
    return w;
}

// The rows count from these balances unless they build their own, so a new default in Wallet
// shifts the expected results and the limits for spending.
const Wallet kStart{};
// Most limits appear as a pair, the last amount accepted and the first refused. Silver is worked
// out as one number: 39,000 + 12,345 = 51,345 gives 5 units and 1345, and 15,000 - 10,001 = 4,999
// gives 0 units and 4999. Gains stop at 999,999 units and 9999. A gain of 2,147,483,647 makes
// 2,147,522,647, past 32 bits, yet is accepted as 214,752 units and 2647. Premium has no such
// split: 1000 plus that amount is refused, and so is 400,000,000, whose sum fits but whose
// scrambled cell does not.
const GuardCase kCases[] = {
    {"premium timed gift of 20", kStart, 11, 20, kReasonTimedGift, true, with(kStart, &Wallet::premium, 1020)},
    {"premium timed gift of 21", kStart, 11, 21, kReasonTimedGift, false, kStart},
    {"offline gift code 500", kStart, 11, 500, kReasonGiftCode, true, with(kStart, &Wallet::premium, 1500)},
    {"offline gift code 499", kStart, 11, 499, kReasonGiftCode, false, kStart},
    {"renaming costs 200", kStart, 11, -200, kReasonRename, true, with(kStart, &Wallet::premium, 800)},
    {"renaming for 199", kStart, 11, -199, kReasonRename, false, kStart},
    {"buying silver once", kStart, 11, -20, kReasonBuySilver, true, with(kStart, &Wallet::premium, 980)},
    {"buying silver ten times", kStart, 11, -180, kReasonBuySilverTen, true, with(kStart, &Wallet::premium, 820)},
    {"race reward 4999", kStart, 11, 4999, kReasonRaceReward, true, with(kStart, &Wallet::premium, 5999)},
    {"race reward 5000", kStart, 11, 5000, kReasonRaceReward, false, kStart},
    {"race reward 1", kStart, 11, 1, kReasonRaceReward, true, with(kStart, &Wallet::premium, 1001)},
    {"race reward of a negative amount", kStart, 11, -5, kReasonRaceReward, false, kStart},
    {"premium gain of any size", kStart, 11, 123456, kReasonGain, true, with(kStart, &Wallet::premium, 124456)},
    {"premium spending", kStart, 11, -1000, kReasonSpend, true, with(kStart, &Wallet::premium, 0)},
    {"premium spending beyond the balance", kStart, 11, -1001, kReasonSpend, false, kStart},
    {"premium gain under the spending reason", kStart, 11, 5, kReasonSpend, false, kStart},
    {"honour gain of 20", kStart, 13, 20, kReasonGain, true, with(kStart, &Wallet::honourFirst, 120)},
    {"honour gain of 21", kStart, 13, 21, kReasonGain, false, kStart},
    {"quest honour of 21", kStart, 13, 21, kReasonQuestReward, true, with(kStart, &Wallet::honourFirst, 121)},
    {"quest honour of 276", kStart, 14, 276, kReasonQuestReward, false, kStart},
    {"quest reward of true qi", kStart, 15, 5, kReasonQuestReward, false, kStart},
    {"second honour spending", kStart, 14, -50, kReasonSpend, true, with(kStart, &Wallet::honourSecond, 0)},
    {"second honour beyond the balance", kStart, 14, -51, kReasonSpend, false, kStart},
    {"first honour beyond the balance", kStart, 13, -101, kReasonSpend, false, kStart},
    {"true qi beyond the balance", kStart, 15, -31, kReasonSpend, false, kStart},
    {"true qi gain of 20", kStart, 15, 20, kReasonGain, true, with(kStart, &Wallet::trueQi, 50)},
    {"support honour 2000, first kind", kStart, 13, 2000, kReasonSupportHonour, true, with(kStart, &Wallet::honourFirst, 2100)},
    {"support honour 2000, second kind", kStart, 14, 2000, kReasonSupportHonour, true, with(kStart, &Wallet::honourSecond, 2050)},
    {"support honour of 1999", kStart, 14, 1999, kReasonSupportHonour, false, kStart},
    {"support honour for premium", kStart, 11, 2000, kReasonSupportHonour, false, kStart},
    {"support true qi 10000", kStart, 15, 10000, kReasonSupportTrueQi, true, with(kStart, &Wallet::trueQi, 10030)},
    {"support true qi 10001", kStart, 15, 10001, kReasonSupportTrueQi, false, kStart},
    {"support true qi for honour", kStart, 13, 10000, kReasonSupportTrueQi, false, kStart},
    {"silver gain carries from the amount and the rest", kStart, 12, 12345, kReasonGain, true,
     with(with(kStart, &Wallet::silverUnits, 5), &Wallet::silverRest, 1345)},
    {"silver spending borrows a unit", with(with(kStart, &Wallet::silverUnits, 1), &Wallet::silverRest, 5000), 12, -10001,
     kReasonSpend, true, with(with(kStart, &Wallet::silverUnits, 0), &Wallet::silverRest, 4999)},
    {"silver spending beyond the balance", with(with(kStart, &Wallet::silverUnits, 1), &Wallet::silverRest, 0), 12, -10001,
     kReasonSpend, false, with(with(kStart, &Wallet::silverUnits, 1), &Wallet::silverRest, 0)},
    {"silver gain stops at the cap", with(with(kStart, &Wallet::silverUnits, 999'990), &Wallet::silverRest, 10), 12, 200'000,
     kReasonGain, true, with(with(kStart, &Wallet::silverUnits, 999'999), &Wallet::silverRest, 9999)},
    {"silver under the honour reward reason", kStart, 12, 5, kReasonQuestReward, false, kStart},
    {"currency type 16", kStart, 16, 5, kReasonGain, false, kStart},
    {"currency type 10", kStart, 10, -5, kReasonSpend, false, kStart},
    {"amount 0 changes nothing", kStart, 11, 0, kReasonTimedGift, true, kStart},
    {"amount 0 of type 16", kStart, 16, 0, 7, true, kStart},
    {"premium gain whose result leaves 32 bits", kStart, 11, INT_MAX, kReasonGain, false, kStart},
    {"premium gain whose cell leaves 32 bits", kStart, 11, 400'000'000, kReasonGain, false, kStart},
    {"spending of the smallest amount", kStart, 11, INT_MIN, kReasonSpend, false, kStart},
    {"silver spending of the smallest amount", kStart, 12, INT_MIN, kReasonSpend, false, kStart},
    {"silver gain of the largest amount", kStart, 12, INT_MAX, kReasonGain, true,
     with(with(kStart, &Wallet::silverUnits, 214'752), &Wallet::silverRest, 2647)},
};

// Every row gets its own character and guard, so no row depends on what an earlier one left
// behind.
TEST(CurrencyGuard, AppliesExactlyTheAllowedChanges) {
    for (const GuardCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto character = makeCharacter(c.start);
        const Snapshot before(*character);
        CurrencyGuard guard;
        EXPECT_EQ(change(guard, *character, c.type, c.amount, c.reason), c.applied);
        const Wallet now = balances(*character);
        // A refused row is compared with its start, so the result column has no effect there.
        EXPECT_TRUE(now == (c.applied ? c.result : c.start)) << show(now);
        // An amount of 0 reports success but counts as no change, so not even a cell address may
        // differ. That holds for type 16 as well, which is refused with an amount of 5.
        if (!c.applied || c.amount == 0) {
            EXPECT_TRUE(Snapshot(*character) == before);
        }
        // Stored and recomputed checks must agree after a refusal as well as after an accepted
        // change, or the next request on this character would be refused.
        EXPECT_EQ(character->checkText.str(), CurrencyGuard::checkTextFor(*character));
        EXPECT_EQ(character->checkValue.get(), CurrencyGuard::checkValueFor(*character));
    }
}

// The check argument is tested apart from the rules: one is off by 1, one belongs to amount 21
// while 20 is asked for, and one shows that amount 0 needs a matching argument too.
TEST(CurrencyGuard, WrongCheckArgumentChangesNothing) {
    auto character = makeCharacter(kStart);
    const Snapshot before(*character);
    CurrencyGuard guard;
    EXPECT_FALSE(guard.x7m21g42(character.get(), 11, 20, currencyCheck(11, 20, 13) + 1, 13));
    EXPECT_FALSE(guard.x7m21g42(character.get(), 11, 20, currencyCheck(11, 21, 13), 13));
    EXPECT_FALSE(guard.x7m21g42(character.get(), 11, 0, currencyCheck(11, 1, 13), 13));
    // This stage gets no character and reports a refusal with a special value instead of false.
    EXPECT_EQ(guard.x7m21g422(11, 20, currencyCheck(11, 20, 13) + 1, 13), kCurrencyNotAllowed);
    EXPECT_TRUE(Snapshot(*character) == before);
}

TEST(CurrencyGuard, AcceptedChangeMovesTheCurrencyAndRenewsTheChecks) {
    auto character = makeCharacter(kStart);
    // The addresses are noted before the change, because an accepted change must leave the value
    // in a cell at another place.
    const int* premium = character->mn.address();
    const int* silver = character->gl.address();
    CurrencyGuard guard;
    ASSERT_TRUE(change(guard, *character, 11, 20, kReasonTimedGift));
    EXPECT_NE(character->mn.address(), premium);
    // The expected text is built from the scrambled cells as they stand after the change: four of
    // them times one factor each, plus a fifth constant. The silver cells have no part in it,
    // though a damaged text still blocks silver changes, as the next test shows.
    const long long combination = constants::kCurrencyCheckText[0] * character->mn.get() +
                                  constants::kCurrencyCheckText[1] * character->vvl.get() +
                                  constants::kCurrencyCheckText[2] * character->vtl.get() +
                                  constants::kCurrencyCheckText[3] * character->ckh.get() + constants::kCurrencyCheckText[4];
    EXPECT_EQ(character->checkText.str(), std::to_string(combination));
    ASSERT_TRUE(change(guard, *character, 12, 7, kReasonGain));
    EXPECT_NE(character->gl.address(), silver);
}

// Each row spoils one thing and then asks for a change of the type named in the row.
TEST(CurrencyGuard, DamagedOrInconsistentCurrencyRefuses) {
    struct Case {
        const char* name;
        int type;
        void (*damage)(CharObject&);
    };
    const Case cases[] = {
        {"premium cell not a multiple", 11, [](CharObject& c) { c.mn.set(c.mn.get() + 1); }},
        {"silver rest not a multiple", 12, [](CharObject& c) { c.glv.set(c.glv.get() + 1); }},
        {"check value", 13, [](CharObject& c) { c.checkValue.set(c.checkValue.get() + 1); }},
        {"check text", 14, [](CharObject& c) { c.checkText.set("1"); }},
        {"check text, silver", 12, [](CharObject& c) { c.checkText.set(""); }},
        {"true qi re-scrambled behind the checks", 15, [](CharObject& c) { writeStat(c, 17, 31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto character = makeCharacter(kStart);
        c.damage(*character);
        // Taken after the damage, because the guard has to leave the damaged state alone and not
        // repair it.
        const Snapshot before(*character);
        CurrencyGuard guard;
        // A gain of 5 and a loss of 5 are within the rules and the starting balances, so the
        // refusal can only come from the damage. In the true qi row the cell itself is well formed
        // and holds 31, but the checks were built for 30.
        EXPECT_FALSE(change(guard, *character, c.type, 5, kReasonGain));
        EXPECT_FALSE(change(guard, *character, c.type, -5, kReasonSpend));
        EXPECT_TRUE(Snapshot(*character) == before);
    }
}

// Spent premium is added to mout and spent first honour to vout, as positive amounts. Gains and
// second honour move neither. The totals stop at 1,000,000,000: 999,999,900 + 300 would be
// 1,000,000,200 and is cut to the limit, and a total already there stays.
TEST(CurrencyGuard, SpendingTotalsFollowPremiumAndFirstHonourAndSaturate) {
    struct Case {
        const char* name;
        int type;
        int amount;
        int moutBefore;
        int moutAfter;
        int voutBefore;
        int voutAfter;
    };
    const Case cases[] = {
        {"premium spent", 11, -300, 10, 310, 7, 7},
        {"first honour spent", 13, -40, 10, 10, 7, 47},
        {"second honour spent", 14, -40, 10, 10, 7, 7},
        {"premium gained", 11, 300, 10, 10, 7, 7},
        {"premium total saturates", 11, -300, 999'999'900, 1'000'000'000, 0, 0},
        {"honour total saturates", 13, -40, 0, 0, 1'000'000'000, 1'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto character = makeCharacter(kStart);
        // The totals are set after the checks were built and the change is still accepted, so the
        // checks do not cover them.
        character->mout.set(c.moutBefore);
        character->vout.set(c.voutBefore);
        CurrencyGuard guard;
        // The reason has to fit the sign, since a gain under the spending reason is refused.
        ASSERT_TRUE(change(guard, *character, c.type, c.amount, c.amount < 0 ? kReasonSpend : kReasonGain));
        EXPECT_EQ(character->mout.get(), c.moutAfter);
        EXPECT_EQ(character->vout.get(), c.voutAfter);
    }
}

// This stage applies the amount rule as well: 21 is refused although its check argument matches.
// The last call repeats the request accepted first, so the replaced text alone makes the
// difference.
TEST(CurrencyGuard, CheckTextStageComparesTheStoredText) {
    auto character = makeCharacter(kStart);
    CurrencyGuard guard;
    EXPECT_TRUE(guard.x7m21g421(character.get(), 11, 20, currencyCheck(11, 20, 13), 13));
    EXPECT_FALSE(guard.x7m21g421(character.get(), 11, 21, currencyCheck(11, 21, 13), 13));
    character->checkText.set("0");
    EXPECT_FALSE(guard.x7m21g421(character.get(), 11, 20, currencyCheck(11, 20, 13), 13));
}

TEST(CurrencyJournal, UndoPutsBackCellsAddressesAndSpendingTotals) {
    auto character = makeCharacter(kStart);
    character->mout.set(40);
    character->vout.set(9);
    const Snapshot before(*character);
    // The journal must exist before the first change, because undo returns to the state it noted.
    CurrencyJournal journal(*character);
    journal.renew(character->gl);
    journal.renew(character->glv);
    // Shows that renew really moved the cell; otherwise the address comparison at the end would
    // prove nothing.
    EXPECT_NE(character->gl.address(), before.addresses[1]);
    writeStat(*character, 15, 8);
    writeStat(*character, 25, 1);
    // The totals are changed without a journal call of their own, so the journal must already hold
    // their old values.
    character->mout.set(90);
    character->vout.set(99);
    journal.undo();
    // Since the addresses are compared too, undo has to bring back the former cells and not just
    // write old values into the new ones.
    EXPECT_TRUE(Snapshot(*character) == before);
}

}  // namespace
