#include "online/SupportCodeRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Checksums.h"
#include "core/ItemObject.h"
#include "core/RootFixture.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "engine/Clock.h"
#include "online/SupportCodes.h"
#include "support/GuardedRecords.h"

namespace {

using game::SupportCodeRunner;
using Outcome = SupportCodeRunner::Outcome;

constexpr std::int64_t kNow = 1'780'000'000;

TEST(SupportCodes, TableHoldsEachCodeOnce) {
    EXPECT_EQ(game::kSupportCodes.size(), 46u);
    for (const auto& row : game::kSupportCodes) {
        SCOPED_TRACE(row.si);
        const game::SupportCodeRow* found = game::findSupportCode(row.si);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->effect, row.effect);
    }
    for (const int notACode : {0, -1, 6, 500, 1040, 999999}) EXPECT_EQ(game::findSupportCode(notACode), nullptr);
}

/// The game loaded, a character, and a small bag: two items 231, one with lines 5 to 7
/// filled and one with none.
class SupportCodeRunnerTest : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        ASSERT_NE(startAndLoad(), nullptr);
        player().character = testsupport::makeSavedCharacter(25, 200);
        character().hti.set(static_cast<std::uint32_t>(kNow - 5000));
        fullLines_ = addBagItem({.definition = 231, .serial = 11, .tier = 4, .cell = 0,
                                 .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}});
        bareLines_ = addBagItem({.definition = 231, .serial = 12, .tier = 4, .cell = 1, .lines = {{1, 1}}});
    }

    game::ItemObject* addBagItem(const testsupport::ItemSpec& spec) {
        game::ItemObject* item = testsupport::makeItem(character(), spec);
        player().bag.pushBack(item);
        player().bagGrid.set(static_cast<std::size_t>(spec.cell));
        return item;
    }
    game::CharObject& character() { return *player().character; }
    SupportCodeRunner::Result run(int si, int mo = 0, int mon = 0) {
        return SupportCodeRunner(*root(), player()).run(si, mo, mon);
    }
    bool checkWordsHold() {
        return character().ck.get() == static_cast<std::uint32_t>(game::getData2Ck(&character())) &&
               character().ck4.get() == static_cast<std::uint32_t>(game::getData4Ck(&character()));
    }
    std::string chestPath(int chest) const {
        return writable(game::SaveFileNames::chestFile(character_id(), chest));
    }
    int character_id() const { return player().character->id.get(); }
    int item(game::ItemObject* it, int code) { return testsupport::readItem(*it, &character(), code); }

    game::ItemObject* fullLines_ = nullptr;
    game::ItemObject* bareLines_ = nullptr;
};

TEST_F(SupportCodeRunnerTest, CodeOneReleasesFromPrisonWithFreshCheckWords) {
    const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
    const auto result = run(1);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.travelToCity);
    EXPECT_EQ(character().hti.get(), now);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(SupportCodeRunnerTest, SilverThatIsNoCodeChangesNothing) {
    const std::uint32_t hti = character().hti.get();
    const std::size_t items = player().bag.size();
    const auto result = run(500, 10);
    EXPECT_EQ(result.outcome, Outcome::NoRow);
    EXPECT_FALSE(result.travelToCity);
    EXPECT_EQ(character().hti.get(), hti);
    EXPECT_EQ(player().bag.size(), items);
}

TEST_F(SupportCodeRunnerTest, CodeTenFortyOneRemovesOnlyTheChestFilesNamed) {
    struct ChestCase {
        int mo;
        std::vector<int> existing;
        std::vector<int> left;
    };
    const ChestCase cases[] = {
        {10, {2, 22222}, {}},                 // all four asked for, only two there
        {10, {2, 22, 2222, 22222}, {}},
        {101, {2, 22, 2222, 22222}, {22, 2222, 22222}},
        {103, {2, 22222}, {2}},
        {7, {2, 22}, {2, 22}},                // another parameter does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mo " + std::to_string(c.mo));
        for (const int chest : {2, 22, 2222, 22222}) std::remove(chestPath(chest).c_str());
        for (const int chest : c.existing) std::ofstream(chestPath(chest)) << "chest";
        EXPECT_EQ(run(1041, c.mo).outcome, Outcome::Done);
        for (const int chest : {2, 22, 2222, 22222}) {
            SCOPED_TRACE(chest);
            const bool shouldExist = std::find(c.left.begin(), c.left.end(), chest) != c.left.end();
            EXPECT_EQ(std::filesystem::exists(chestPath(chest)), shouldExist);
        }
    }
}

TEST_F(SupportCodeRunnerTest, CodeThirtyFourThirtyFiveSetsTheFourthLineFromTheParameter) {
    const std::pair<int, int> cases[] = {{5, 1319}, {0, 1319}, {1, 1321}, {4, 1324}};
    for (const auto& [mo, fourthCode] : cases) {
        SCOPED_TRACE("mo " + std::to_string(mo));
        const std::size_t before = player().bag.size();
        ASSERT_EQ(run(3435, mo).outcome, Outcome::Done);
        ASSERT_EQ(player().bag.size(), before + 1);
        game::ItemObject* made = player().bag.back();
        EXPECT_EQ(made->a.get(), 235);
        EXPECT_EQ(made->m.get(), SupportCodeRunner::kAcquisitionSource);
        EXPECT_EQ(item(made, 50), 10);
        EXPECT_EQ(item(made, 31), 0);
        EXPECT_EQ(item(made, 32), 0);
        EXPECT_EQ(item(made, 33), 362);
        EXPECT_EQ(item(made, 13), 49);
        EXPECT_EQ(item(made, 34), fourthCode);
        EXPECT_EQ(item(made, 14), 3);
        EXPECT_EQ(made->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(made)));
        EXPECT_EQ(made->u.get(), game::itemThirdCheck(*made));
    }
}

TEST_F(SupportCodeRunnerTest, CodeTwentyFiveRecountsTheTierOfEveryItem231) {
    EXPECT_EQ(run(25).outcome, Outcome::Done);
    EXPECT_EQ(item(fullLines_, 50), 10);  // 1 + 3 lines is above 3
    EXPECT_EQ(item(bareLines_, 50), 1);
    for (game::ItemObject* it : {fullLines_, bareLines_}) {
        EXPECT_EQ(item(it, 31), 90);
        EXPECT_EQ(item(it, 11), 0);
        EXPECT_EQ(it->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(it)));
    }
}

TEST_F(SupportCodeRunnerTest, CodeNineMovesLineSixOnlyOnItemsThatCarryTheOldStat) {
    game::ItemObject* old = addBagItem({.definition = 430, .serial = 21, .cell = 5,
                                        .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3147, 40}}});
    game::ItemObject* other = addBagItem({.definition = 430, .serial = 22, .cell = 6,
                                          .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3146, 40}}});
    EXPECT_EQ(run(9).outcome, Outcome::Done);
    EXPECT_EQ(item(old, 36), 186);
    EXPECT_EQ(item(old, 16), 140);
    EXPECT_EQ(old->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(old)));
    EXPECT_EQ(item(other, 36), 3146);
    EXPECT_EQ(item(other, 16), 40);
}

TEST_F(SupportCodeRunnerTest, CodeThirtyEightSetsTheCheckinTotal) {
    EXPECT_EQ(run(38).outcome, Outcome::Done);
    EXPECT_EQ(character().cas.get(), 3000);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(SupportCodeRunnerTest, CodeWithoutEffectHereChangesNothing) {
    const std::uint32_t ck = character().ck.get();
    EXPECT_EQ(run(99993).outcome, Outcome::NotCarriedOut);
    EXPECT_EQ(character().ck.get(), ck);
}

TEST_F(SupportCodeRunnerTest, CurrencyCodesGrantTheirFixedAmounts) {
    const int first = testsupport::readStat(character(), 33);
    const int second = testsupport::readStat(character(), 34);
    EXPECT_EQ(run(15).outcome, Outcome::Done);
    EXPECT_EQ(testsupport::readStat(character(), 33), first + 2000);
    EXPECT_EQ(testsupport::readStat(character(), 34), second + 2000);
    EXPECT_EQ(character().lmr.get(), game::computeLmr(character()));
}

TEST_F(SupportCodeRunnerTest, FullBagSkipsTheItemAndGoesOn) {
    for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
    const std::size_t before = player().bag.size();
    EXPECT_EQ(run(28).outcome, Outcome::Done);
    EXPECT_EQ(player().bag.size(), before);
}

}  // namespace
