/*
 * Checks how many points RacePoints::addTrocyeu adds for each kind, and that it adds none when a
 * check word is wrong. Scripted random draws fix the result; the points are set through stat 114
 * and read back through 214.
 */
#include "screens/common/RacePoints.h"

#include <gtest/gtest.h>

#include "core/Checksums.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

class RacePointsTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        testsupport::writeStat(*player.character, 115, 12);
        testsupport::writeStat(*player.character, 114, 40);
        seal();
    }
    // Has to follow every writeStat, since the words are computed from the character's data and a
    // stale one makes addTrocyeu return false.
    void seal() {
        game::CharObject& c = *player.character;
        c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
        c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    }
    int points() { return testsupport::readStat(*player.character, 214); }
};

TEST_F(RacePointsTest, EachKindAddsItsRange) {
    struct Case {
        int kind;
        std::vector<int> raws;
        int added;
    };
    // Draws at both ends show the range: kind 1 gives 3, 4 or 5 for a raw of 0, a half or one.
    // Kinds 2, 3 and 30 have a fixed gain and an empty script.
    const Case kCases[] = {
        {1, {0}, 3},     {1, {rawOf(0.5)}, 4}, {1, {kRawOne}, 5}, {2, {}, 1},        {3, {}, 1},
        {30, {}, 10},    {7, {0}, 2},          {7, {kRawOne}, 3}, {0, {rawOf(0.6)}, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        testsupport::writeStat(*player.character, 114, 40);
        seal();
        Draws draws(c.raws);
        EXPECT_TRUE(game::RacePoints::addTrocyeu(*player.character, c.kind));
        // Every scripted draw must be used up, which catches a kind that stops drawing.
        EXPECT_EQ(draws.used(), draws.scripted());
        EXPECT_EQ(points(), 40 + c.added);
        EXPECT_EQ(player.character->ck.get(), static_cast<std::uint32_t>(game::getData2Ck(player.character.get())));
    }
}

TEST_F(RacePointsTest, BrokenCheckWordsAddNothing) {
    player.character->ck4.set(player.character->ck4.get() + 1);
    EXPECT_FALSE(game::RacePoints::addTrocyeu(*player.character, 30));
    EXPECT_EQ(points(), 40);
}

}  // namespace
