/*
 * Runs the city's reward methods against a recording host and a player built by the factory
 * fixture. A test writes character stats, recomputes the check words over them, calls one reward
 * method, then compares stats, bag contents and the callbacks the host recorded. The check words
 * must be refreshed after a stat or world field changes, because a mismatch makes the rewards send
 * the player out of the city. Table-driven tests share one player across their rows, so a row
 * resets the state that an earlier one touched.
 */
#include "screens/city/CityRewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/CurrencyGuard.h"
#include "core/ExperienceCurve.h"
#include "items/BagGrid.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

// Records host callbacks so that tests can compare them. Rows assign a fresh FeedCity over the
// fixture's member instead of creating another, because rewards was built with that member and
// goes on reporting to it.
class FeedCity : public game::CityRewardHost {
public:
    std::vector<std::string> feed;
    int leaves = 0;
    void leave() override { ++leaves; }
    std::vector<std::string> toasts;
    // Borrowed pointers, compared by identity with the item in the bag; they mean nothing once the
    // bag has been cleared.
    std::vector<game::ItemObject*> posted;
    int saves = 0;
    // The kind is put in front of the text, so "4 [HT]T279 5 T192 T353" is a line of kind 4.
    void feedLine(int kind, std::string_view text) override { feed.push_back(std::to_string(kind) + " " + std::string(text)); }
    void toast(std::string_view text) override { toasts.emplace_back(text); }
    void postItem(game::ItemObject* item) override { posted.push_back(item); }
    void refreshHonourLabels() override {}
    void saveAll() override { ++saves; }
    // Experience callbacks share one list, so a test checks their relative order as well as their
    // arguments.
    std::vector<std::string> calls;
    void postExp(int gain) override { calls.push_back("postExp " + std::to_string(gain)); }
    void showExp(int exp) override { calls.push_back("showExp " + std::to_string(exp)); }
    void levelUp(int level, int gain) override {
        calls.push_back("levelUp " + std::to_string(level) + " " + std::to_string(gain));
    }
    void checkArchi(int id) override { calls.push_back("archi " + std::to_string(id)); }
    std::vector<int> silver;
    void postSilver(int amount) override { silver.push_back(amount); }
};

class CityRewardsTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        // Entry k reads "Tk", so an expected string shows which text index was used: "T197" is
        // entry 197. Number and index agree only if the list is empty at this point.
        for (int k = 0; k < 400; ++k) player.texts.push_back("T" + std::to_string(k));
        setHonour(100, 200);
        world = game::WorldObject::create();
        // Paired with the release in TearDown, which keeps the world alive for the whole test.
        world->retain();
        world->i.set(1);
        world->t.set(1);
        // Comes after the fields are set, since both check words are computed from the world as it
        // stands.
        sealWorld();
    }
    void TearDown() override {
        world->release();
        FactoryTest::TearDown();
    }
    // Writes both honour balances, zeroes stats 15 and 25, and then recomputes the character's
    // check words. The order matters: words taken before the writes would no longer match the
    // stats. Tests also call it just to reseal the character after changing other fields.
    void setHonour(int first, int second) {
        game::CharObject& c = *player.character;
        testsupport::writeStat(c, 13, first);
        testsupport::writeStat(c, 14, second);
        testsupport::writeStat(c, 15, 0);
        testsupport::writeStat(c, 25, 0);
        game::CurrencyGuard::rebuildChecks(c);
        c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
        c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    }
    void sealWorld() {
        world->staticCheck.set(game::getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr));
        world->progressCheck.set(game::getWorldCk(world));
    }
    // Reads any stat, not only honour. The read code is the write code plus 20: 13 and 14 come
    // back as 33 and 34, level 11 as 31 and experience 16 as 36.
    int honour(int code) { return testsupport::readStat(*player.character, code); }

    game::WorldObject* world = nullptr;
    FeedCity city;
    game::CurrencyGuard guard;
    // Declared after guard and city because members are initialised in declaration order and this
    // one takes both.
    game::CityRewards rewards{player, guard, city};
};

TEST_F(CityRewardsTest, AwardsHonourUpToTheCap) {
    struct Case {
        int kind;
        int first;
        int second;
        int amount;
        int firstAfter;
        int secondAfter;
        int awarded;
        const char* feed;
    };
    // The balance is compared with the cap before the award is added, so 999,999 takes the full 5
    // and ends at 1,000,004, while 1,000,000 takes nothing. Kind 353 credits the second balance
    // and 354 the first; 355 credits neither but still writes a feed line with 0.
    const Case kCases[] = {
        {353, 0, 999'999, 5, 0, 1'000'004, 5, "4 [HT]T279 5 T192 T353"},
        {353, 0, 1'000'000, 5, 0, 1'000'000, 0, "4 Vinh dự thủ lĩnh đã đạt tối đa"},
        {354, 999'999, 0, 3, 1'000'002, 0, 3, "4 [HT]T279 3 T192 T354"},
        {354, 1'000'000, 7, 3, 1'000'000, 7, 0, "4 Vinh dự võ lâm đã đạt tối đa"},
        {355, 10, 10, 3, 10, 10, 0, "4 [HT]T279 0 T192 T355"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.first) + " " + std::to_string(c.second));
        city = FeedCity{};
        setHonour(c.first, c.second);
        rewards.addDanhvong(c.kind, c.amount, false, world);
        EXPECT_EQ(honour(33), c.firstAfter);
        EXPECT_EQ(honour(34), c.secondAfter);
        EXPECT_EQ(rewards.lastAward(), c.awarded);
        EXPECT_TRUE(rewards.isAwardComplete());
        ASSERT_FALSE(city.feed.empty());
        EXPECT_EQ(city.feed.front(), c.feed);
        EXPECT_EQ(city.leaves, 0);
        // The award has to leave the check word matching the new balance, or the next reward call
        // would take the character for broken.
        EXPECT_EQ(player.character->ck.get(), static_cast<std::uint32_t>(game::getData2Ck(player.character.get())));
    }
}

TEST_F(CityRewardsTest, AnAwardAboveFiveChangesNothing) {
    // A successful award of 2 comes first, so that the refused one can be seen to leave lastAward
    // at 2 and the balance at 202 instead of resetting anything.
    rewards.addDanhvong(353, 2, false, world);
    ASSERT_EQ(rewards.lastAward(), 2);
    rewards.addDanhvong(353, 6, false, world);
    EXPECT_EQ(honour(34), 202);
    EXPECT_EQ(rewards.lastAward(), 2);
}

TEST_F(CityRewardsTest, AnUntrustedClientGetsNoHonour) {
    player.trustedClient.set(false);
    rewards.addDanhvong(353, 4, false, world);
    // Still the 200 written in SetUp; the refusal shows only as a feed line and the player is not
    // sent away.
    EXPECT_EQ(honour(34), 200);
    EXPECT_EQ(city.feed, std::vector<std::string>{"4 Không nhận được điểm vinh dự"});
}

TEST_F(CityRewardsTest, RandomisedAwardGivesOneToAmount) {
    struct Case {
        int raw;
        int awarded;
    };
    // The results fit the drawn fraction times 5, cut to a whole number: 0.5 gives 2 and 0.99
    // gives 4. A result of 0 becomes the full amount, so the draw of 0 pays 5 and an award is
    // never empty.
    const Case kCases[] = {{0, 5}, {rawOf(0.5), 2}, {rawOf(0.99), 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.awarded);
        setHonour(0, 0);
        Draws draws({c.raw});
        rewards.addDanhvong(353, 5, true, world);
        // Exactly one number may be drawn per award; another draw would shift the sequence for
        // whatever follows.
        EXPECT_EQ(draws.used(), 1);
        EXPECT_EQ(honour(34), c.awarded);
    }
}

TEST_F(CityRewardsTest, HonourMapsCountTheirAwards) {
    world->t.set(5);
    // The type changed after SetUp sealed the world, so it is sealed again before the award;
    // otherwise the call could end as a broken check.
    sealWorld();
    rewards.addDanhvong(353, 1, false, world);
    EXPECT_EQ(world->counter.get(), 1);
    // Raising the counter changes the world's progress, so the award must refresh that check word
    // too.
    EXPECT_EQ(world->progressCheck.get(), game::getWorldCk(world));
}

TEST_F(CityRewardsTest, BrokenChecksLeaveTheCity) {
    // One off is enough to break the match. The award is then dropped whole: the player leaves
    // once and the balance stays at 200.
    world->progressCheck.set(world->progressCheck.get() + 1);
    rewards.addDanhvong(353, 3, false, world);
    EXPECT_EQ(city.leaves, 1);
    EXPECT_EQ(honour(34), 200);
}

TEST_F(CityRewardsTest, GoldSetPieceIsPaidInTheHonourOfItsGroup) {
    struct Case {
        int group;
        int firstAfter;
        int secondAfter;
    };
    // The price is 2000, so the balance that pays falls from 5000 to 3000. Groups 3 and 6 charge
    // the second balance, 7 and 40 the first, which puts the boundary between 6 and 7.
    constexpr Case kCases[] = {{3, 5000, 3000}, {6, 5000, 3000}, {7, 3000, 5000}, {40, 3000, 5000}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.group);
        player.bag.clear();
        // Occupied cells are tracked apart from the item list, so clearing only the bag would
        // leave the previous row's cells taken.
        player.bagGrid.reset();
        city = FeedCity{};
        addItemDef(851, 20, 0, 2, 2)->name.set("Box");
        addItemDef(700 + c.group, 2, c.group, 1, 1, 0, 0, 2000)->name.set("Piece");
        setHonour(5000, 5000);
        rewards.buyHoangkim(700 + c.group);
        EXPECT_EQ(honour(33), c.firstAfter);
        EXPECT_EQ(honour(34), c.secondAfter);
        ASSERT_EQ(player.bag.size(), 1u);
        game::ItemObject* item = player.bag.at(0);
        EXPECT_EQ(item->a.get(), 851);
        EXPECT_EQ(item->m.get(), 93);
        // The bag receives the carrier item 851, and the piece that was bought is stored in it as
        // stat 11.
        EXPECT_EQ(read(*item, 11), 700 + c.group);
        // Holds only if the item was sealed after its last field was written.
        EXPECT_EQ(item->u.get(), game::itemThirdCheck(*item));
        EXPECT_EQ(city.toasts, std::vector<std::string>{"T279 Box [Piece]"});
        EXPECT_EQ(city.posted, std::vector<game::ItemObject*>{item});
        EXPECT_EQ(city.saves, 1);
        EXPECT_EQ(city.leaves, 0);
    }
}

TEST_F(CityRewardsTest, GoldSetPurchaseRefusesBeforePaying) {
    struct Case {
        const char* name;
        int group;
        int price;
        int freeCells;  // -1: the whole bag
        bool badStatic;
        bool leaves;
        const char* toast;
    };
    // Refusals differ in how they end. Lack of room shows a toast and the player stays; a price of
    // 9000 against balances of 5000, a price of 499 or a missing group sends the player out
    // without a toast; a broken definition does neither. Nothing is paid in any row.
    const Case kCases[] = {
        {"one free cell for a two by two carrier", 3, 2000, 1, false, false, "T197"},
        {"full bag", 3, 2000, 0, false, false, "T197"},
        {"price below the balance", 3, 9000, -1, false, true, nullptr},
        {"price below 500", 3, 499, -1, false, true, nullptr},
        {"no set group", 0, 2000, -1, false, true, nullptr},
        {"broken definition", 3, 2000, -1, true, false, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        player.bag.clear();
        player.bagGrid.reset();
        city = FeedCity{};
        addItemDef(851, 20, 0, 2, 2);
        game::ItemObjectOpen* piece = addItemDef(720, 2, c.group, 1, 1, 0, 0, c.price);
        if (c.badStatic) piece->staticCheck.set(piece->staticCheck.get() + 1);
        if (c.freeCells >= 0) {
            // Fills cells from the start and leaves the last freeCells open. With one open cell
            // the two by two carrier cannot fit, although the bag is not full.
            for (int cell = 0; cell < game::BagGrid::kCells - c.freeCells; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
        }
        setHonour(5000, 5000);
        rewards.buyHoangkim(720);
        EXPECT_EQ(honour(33), 5000);
        EXPECT_EQ(honour(34), 5000);
        EXPECT_TRUE(player.bag.empty());
        EXPECT_EQ(city.leaves, c.leaves ? 1 : 0);
        EXPECT_EQ(city.toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

TEST_F(CityRewardsTest, RewardedExpRaisesAtMostOneLevel) {
    struct Case {
        const char* name;
        int level;
        int exp;  // -1: all the level needs plus this much more
        int levelAfter;
        int expAfter;
        std::vector<std::string> calls;
        int saves;
    };
    const int need = game::getExp(20, game::expCheck(20));
    // A level up drops the surplus: need + 5 gives level 21 with experience 0, not 5. At level 150
    // the gain is reported as 0 and still saved, while 2,000,001 is refused before any callback or
    // save.
    const Case kCases[] = {
        {"below the threshold", 20, 10, 20, 10, {"postExp 10", "showExp 10"}, 1},
        {"past the threshold", 20, need + 5, 21, 0,
         {"postExp " + std::to_string(need + 5), "levelUp 21 " + std::to_string(need + 5), "archi 10", "archi 11"}, 1},
        {"at level 150 nothing is added but it saves", 150, 10, 150, 0, {"postExp 0", "showExp 0"}, 1},
        {"more than two million is refused", 20, 2'000'001, 20, 0, {}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        city = FeedCity{};
        testsupport::writeStat(*player.character, 11, c.level);
        testsupport::writeStat(*player.character, 16, 0);
        // Called for its resealing, since level and experience were just written; the zero honour
        // is incidental.
        setHonour(0, 0);
        rewards.updateDatauExp(c.exp);
        EXPECT_EQ(honour(31), c.levelAfter);
        EXPECT_EQ(honour(36), c.expAfter);
        EXPECT_EQ(city.calls, c.calls);
        EXPECT_EQ(city.saves, c.saves);
        EXPECT_EQ(city.leaves, 0);
    }
}

TEST_F(CityRewardsTest, RewardedExpWithBrokenCheckWordsLeaves) {
    const int before = honour(36);
    player.character->ck.set(player.character->ck.get() + 1);
    rewards.updateDatauExp(10);
    EXPECT_EQ(city.leaves, 1);
    EXPECT_EQ(honour(36), before);
}

TEST_F(CityRewardsTest, AssassinRewardPaysItemsSilverAndHonour) {
    struct Case {
        const char* name;
        int finished;  // sti before the claim
        int mapLevel;
        int itemRaw;
        int expectedItem;
        int silverLow;
        int silverHigh;
    };
    // Map level 60: base 7000, k = 4, so 28,000-56,000; the tenth mission 3 to 6 times that.
    const Case kCases[] = {
        {"ordinary mission", 3, 60, pct(2), 211, 28'000, 56'000},
        {"tenth mission", 9, 60, pct(2), 211, 84'000, 336'000},
        {"low map gives the lesser item", 0, 40, pct(2), 609, 15'000, 30'000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        player.bag.clear();
        player.bagGrid.reset();
        city = FeedCity{};
        for (const int id : {211, 609, 925}) addItemDef(id, 20);
        addWorld(70, 1);
        player.worldDefs.objectForKey(70)->l.set(c.mapLevel);
        game::CharObject& ch = *player.character;
        ch.stt.set(-1);
        // The mission's map is world 70, whose level sets the reward; the world passed to the
        // claim is the one the player stands in.
        ch.stv.set(70);
        ch.sti.set(c.finished);
        // Also zeroes stats 15 and 25, read back as 35 and 45, so silver starts from 0.
        setHonour(0, 0);
        // Silver is held in two stats, tens of thousands in 35 and the rest in 45, so 28,000 would
        // be 2 and 8000.
        const int silverBefore = testsupport::readStat(ch, 35) * 10000 + testsupport::readStat(ch, 45);
        // Only the draw that picks the item is scripted, so silver is checked against a range and
        // honour only as at least 1.
        Draws draws({c.itemRaw});
        rewards.claimAssassinReward(world);
        ASSERT_EQ(player.bag.size(), 2u);
        EXPECT_EQ(player.bag.at(0)->a.get(), c.expectedItem);
        EXPECT_EQ(player.bag.at(1)->a.get(), 925);
        EXPECT_EQ(player.bag.at(0)->m.get(), 81);
        ASSERT_EQ(city.silver.size(), 1u);
        EXPECT_GE(city.silver[0], c.silverLow);
        EXPECT_LE(city.silver[0], c.silverHigh);
        const int silverAfter = testsupport::readStat(ch, 35) * 10000 + testsupport::readStat(ch, 45);
        // The amount announced to the host must equal the amount credited to the character.
        EXPECT_EQ(silverAfter - silverBefore, city.silver[0]);
        EXPECT_EQ(ch.stt.get(), 0);
        EXPECT_EQ(ch.sti.get(), c.finished + 1);
        EXPECT_GE(honour(34), 1);
        EXPECT_EQ(city.saves, 1);
        EXPECT_EQ(city.leaves, 0);
    }
}

TEST_F(CityRewardsTest, AssassinRewardNeedsFiveFreeCells) {
    // Leaves four cells open, one short of the five needed. The claim stays pending with stt at
    // -1, so it can be made again once there is room.
    for (int cell = 0; cell < game::BagGrid::kCells - 4; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    player.character->stt.set(-1);
    setHonour(0, 0);
    rewards.claimAssassinReward(world);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T197"});
    EXPECT_EQ(player.character->stt.get(), -1);
    EXPECT_TRUE(player.bag.empty());
}

}  // namespace
