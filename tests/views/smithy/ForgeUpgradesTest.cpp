// The point upgrade of item 181 and the feeding of item 958, confirmed as the player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/smithy/ForgeUpgradeFixture.h"

namespace forge_upgrades_test {
namespace {

using game::SmithyView0;
using smithytest::kAlwaysFails;
using smithytest::kAlwaysSucceeds;

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

class ForgeUpgradesTest : public smithytest::ForgeUpgradeFixture {
protected:
    /// The main item in slot 0 and the materials in the slots after it.
    std::vector<game::ItemObject*> park(game::ItemObject* main, const std::vector<game::ItemObject*>& materials) {
        // The main item goes in first, and material n lands in slot n + 1 because slot 0 is taken.
        dragIn(main, 0);
        for (std::size_t n = 0; n < materials.size(); ++n) dragIn(materials[n], static_cast<int>(n) + 1);
        // Handing the list back lets a caller pass freshly made items in braces and still keep
        // their pointers.
        return materials;
    }
};

struct PointCase {
    const char* name;
    int code;   ///< line-1 code
    int level;  ///< line-1 value
    int tier;
    int seventh;  ///< line-7 value
    int points;   ///< on each of three items 661
    int roll;
    const char* chanceLine;
    const char* lastNote;
    bool succeeds;
    int codeAfter;
    int levelAfter;
    int tierAfter;
    const char* toast;
};
const PointCase kPointCases[] = {
    {"level 5 of tier 10 needs 130", 5, 5, 10, 0, 10, kAlwaysSucceeds, "Tỉ lệ: 23%",
     "Nâng cấp: 30/130", true, 5, 6, 10, "Nâng cấp Giai đoạn 6"},
    {"300 points against 200 always succeed", 5, 0, 20, 0, 100, kAlwaysFails, "Tỉ lệ: 150%",
     "Nâng cấp: 300/200", true, 5, 1, 20, "Nâng cấp Giai đoạn 1"},
    {"a first upgrade moves line 1 and line 7", 0, 7, 10, 3, 10, kAlwaysSucceeds, "Tỉ lệ: 15%",
     "Nâng cấp: 30/200", true, 7, 0, 3, "Nâng cấp Giai đoạn 0"},
    {"tier 0 at level 0 needs nothing and gives chance 0", 5, 0, 0, 0, 10, kAlwaysFails,
     "Tỉ lệ: 0%", "Nâng cấp: 30/0", false, 5, 0, 0, "Nâng cấp thất bại"},
    {"a failed roll leaves the item", 5, 2, 10, 0, 10, kAlwaysFails, "Tỉ lệ: 28%",
     "Nâng cấp: 30/106", false, 5, 2, 10, "Nâng cấp thất bại"},
};

TEST_F(ForgeUpgradesTest, PointUpgradeRollsAgainstTheRequirement) {
    for (const PointCase& c : kPointCases) {
        SCOPED_TRACE(c.name);
        setSilver(1'500'000);
        open(11);
        game::ItemObject* scripture = itemWith(181, {{31, c.code}, {11, c.level}, {50, c.tier}, {17, c.seventh}});
        std::vector<game::ItemObject*> boxes;
        // Three boxes are the minimum for this mode, and their points add up: 3 times 10 makes the
        // 30 in the note.
        for (int n = 0; n < 3; ++n) boxes.push_back(itemWith(661, {{31, 343}, {11, c.points}}));
        park(scripture, boxes);
        EXPECT_EQ(line(SmithyView0::kChanceLine), c.chanceLine);
        EXPECT_EQ(line(79), "Hộp nguyên liệu 3");
        EXPECT_EQ(line(82), c.lastNote);
        ASSERT_TRUE(forgeButtonOn());
        // The draws are scripted only after the panel has been checked, right before the roll, and
        // released straight afterwards so that the next case sets up without them.
        rollsGive(c.roll);
        forgeAndConfirm();
        engine::Random::clearScript();
        EXPECT_EQ(toast(), c.toast);
        // Boxes and price are gone in the failing cases too: a failed roll spares the scripture
        // but not what was paid for the attempt.
        EXPECT_EQ(owned(boxes), 0);
        EXPECT_EQ(silver(), 500'000);
        EXPECT_EQ(field(scripture, 31), c.codeAfter);
        EXPECT_EQ(field(scripture, 11), c.levelAfter);
        EXPECT_EQ(field(scripture, 50), c.tierAfter);
        if (c.succeeds) {
            EXPECT_EQ(field(scripture, 17), 0);
        }
        EXPECT_TRUE(game::checkWordsHold(*scripture));
        EXPECT_EQ(scripture->u.get(), game::itemThirdCheck(*scripture));
        closeForge();
    }
}

TEST_F(ForgeUpgradesTest, PointUpgradeRefusesAtTheTopAndBelowThreeBoxes) {
    open(11);
    // Level 6 at tier 10 is the top, so the item line itself turns red even though three boxes are
    // present.
    game::ItemObject* top = itemWith(181, {{31, 5}, {11, 6}, {50, 10}});
    const std::vector<game::ItemObject*> boxes = park(top, {bagItem(661), bagItem(661), bagItem(661)});
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cửu Dương chân kinh đã đạt tối đa");
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    EXPECT_FALSE(forgeButtonOn());

    // Tier 3 allows level 4, so one below it takes the two boxes left.
    dragOut(boxes[2], 98);
    // setField writes to the item directly and not through the forge view, so a drag follows
    // before the texts are read again.
    setField(top, 50, 3);
    setField(top, 11, 3);
    dragBack(0);
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Cửu Dương chân kinh");
    EXPECT_EQ(line(79), "Hộp nguyên liệu 2");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_EQ(line(82), "Tối thiểu 3 Hộp nguyên liệu");
    EXPECT_FALSE(forgeButtonOn());
}

// The price has to appear before any material is added, with its colour following the silver
// alone.
TEST_F(ForgeUpgradesTest, WithoutItsMaterialsTheUpgradeStillShowsItsPriceColouredBySilver) {
    // The main item of each mode, its last step not reached, and no material beside it.
    const auto mainOf = [this](int mode) {
        switch (mode) {
            case 11: return itemWith(181, {{31, 5}, {11, 2}, {50, 10}});
            case 13: return itemWith(958, {{50, 10}});
            case 14: return itemWith(234, {{31, 69}, {11, 10}, {50, 1}});
            default: return itemWith(239, {{31, 141}, {11, 10}, {50, 10}});
        }
    };
    for (const int mode : {11, 13, 14, 15}) {
        // The two balances lie on either side of the price of 1,000,000. The button stays off for
        // both, since enough silver doesn't replace the missing materials.
        for (const int silver : {1'500'000, 500'000}) {
            SCOPED_TRACE(std::to_string(mode) + " with " + std::to_string(silver));
            setSilver(silver);
            open(mode);
            dragIn(mainOf(mode), 0);
            EXPECT_EQ(line(SmithyView0::kCostLine), "Cần: 100 vạn bạc");
            EXPECT_EQ(colour(SmithyView0::kCostLine), silver >= 1'000'000 ? kGreen : kRed);
            EXPECT_FALSE(forgeButtonOn());
            closeForge();
        }
    }
}

struct FeedCase {
    const char* name;
    int tier;
    int experience;
    int materialTier;
    int roll;
    const char* chanceLine;
    int tierAfter;
    int experienceAfter;
    int levelAfter;
    const char* toast;
};
// A first feeding yields 1 point even at 100%, and it may raise the tier: 2 becomes 3 and 5
// becomes 10. Later feedings stop at tier times 1000, so 9,995 ends at 10,000 for tier 10. The
// level is the experience divided by 1000, truncated. A levelAfter of -1 marks the failed first
// feeding, which sets no level to compare.
const FeedCase kFeedCases[] = {
    {"first feeding of tier 10", 10, 0, 10, kAlwaysSucceeds, "Tỉ lệ: 100%", 10, 1, 0,
     "Nâng cấp Linh ngọc: 1 điểm"},
    {"first feeding of tier 2", 2, 0, 10, kAlwaysSucceeds, "Tỉ lệ: 100%", 3, 1, 0,
     "Nâng cấp Linh ngọc: 1 điểm"},
    {"first feeding of tier 5 at a low chance", 5, 0, 1, kAlwaysSucceeds, "Tỉ lệ: 15%", 10, 1, 0,
     "Nâng cấp Linh ngọc: 1 điểm"},
    {"9,995 ends at the ceiling", 10, 9'995, 10, kAlwaysSucceeds, "Tỉ lệ: 100%", 10, 10'000, 10,
     "Nâng cấp Linh ngọc: 10000 điểm"},
    {"a chance below 10 adds nothing", 20, 5'000, 1, kAlwaysSucceeds, "Tỉ lệ: 9%", 20, 5'000, 5,
     "Nâng cấp Linh ngọc: 5000 điểm"},
    {"a failed roll", 10, 0, 1, kAlwaysFails, "Tỉ lệ: 11%", 10, 0, -1, "Nâng cấp thất bại"},
};

TEST_F(ForgeUpgradesTest, FeedingGainsExperienceUpToTheCeiling) {
    for (const FeedCase& c : kFeedCases) {
        SCOPED_TRACE(c.name);
        setSilver(1'000'000);
        open(13);
        game::ItemObject* jade = itemWith(958, {{50, c.tier}});
        if (c.experience > 0) {
            setField(jade, 35, 354);
            setField(jade, 15, c.experience);
            setField(jade, 36, 41800);
            setField(jade, 16, c.experience / 1000);
        }
        std::vector<game::ItemObject*> fed;
        for (int n = 0; n < 5; ++n) fed.push_back(itemWith(958, {{50, c.materialTier}}));
        park(jade, fed);
        EXPECT_EQ(line(SmithyView0::kChanceLine), c.chanceLine);
        EXPECT_EQ(line(79), "Linh ngọc 5/5");
        EXPECT_EQ(colour(79), kGreen);
        EXPECT_EQ(line(82), "Nâng cấp Linh ngọc");
        ASSERT_TRUE(forgeButtonOn());
        rollsGive(c.roll);
        forgeAndConfirm();
        engine::Random::clearScript();
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(owned(fed), 0);
        // The balance covers the price exactly, and it is taken after a failed roll or a gain of
        // nothing as well.
        EXPECT_EQ(silver(), 0);
        EXPECT_EQ(field(jade, 50), c.tierAfter);
        EXPECT_EQ(field(jade, 15), c.experienceAfter);
        if (c.levelAfter >= 0) {
            EXPECT_EQ(field(jade, 35), 354);
            EXPECT_EQ(field(jade, 36), 41800);
            EXPECT_EQ(field(jade, 16), c.levelAfter);
        }
        EXPECT_TRUE(game::checkWordsHold(*jade));
        EXPECT_EQ(jade->u.get(), game::itemThirdCheck(*jade));
        // The text after the forging depends on whether another feeding is possible. At tier 20
        // the ceiling is 20,000, so 5,000 asks for five more jades; at tier 10, 10,000 has reached
        // it and the item line says so.
        if (c.experienceAfter < c.tierAfter * 1000) {
            EXPECT_EQ(line(79), "Linh ngọc 0/5");
            EXPECT_EQ(colour(79), kRed);
        } else {
            EXPECT_EQ(line(SmithyView0::kItemLine), "Linh ngọc đã đạt tối đa");
        }
        closeForge();
    }
}

TEST_F(ForgeUpgradesTest, FeedingRefusesAtTheCeilingAndWithFewerThanFive) {
    open(13);
    game::ItemObject* full = itemWith(958, {{50, 10}, {35, 354}, {15, 10'000}, {36, 41800}, {16, 10}});
    park(full, {bagItem(958), bagItem(958), bagItem(958), bagItem(958), bagItem(958)});
    EXPECT_EQ(line(SmithyView0::kItemLine), "Linh ngọc đã đạt tối đa");
    EXPECT_FALSE(forgeButtonOn());

    // Only the value is reset; codes 354 and 41800 stay. The experience is therefore what lifts
    // the refusal, and the drag that follows leaves four of the five materials.
    setField(full, 15, 0);
    dragOut(parkedIn(5), 98);
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Linh ngọc");
    EXPECT_EQ(line(79), "Linh ngọc 4/5");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_FALSE(forgeButtonOn());
}

}  // namespace

namespace {

TEST_F(ForgeUpgradesTest, ARefusedPaymentLeavesTheFeedingUndone) {
    open(13);
    game::ItemObject* jade = itemWith(958, {{50, 10}});
    std::vector<game::ItemObject*> fed;
    for (int n = 0; n < 5; ++n) fed.push_back(bagItem(958));
    park(jade, fed);
    ASSERT_TRUE(forgeButtonOn());
    askAndConfirm();
    // The confirmation is given but the effect is still running, which leaves a gap between the
    // accepted click and the payment.
    runFrames(30);
    // The currency guard refuses the payment while the effect plays.
    character().checkText.set("0");
    // The other check words must still hold, or the refusal could come from them instead of the
    // changed text.
    ASSERT_TRUE(checkWordsHold());
    runFrames(kFrames2s);
    // Payment has to come before any other change: with it refused, the five jades, the silver,
    // the experience and the tier are all as before. Taking the materials first would lose them
    // here.
    EXPECT_EQ(owned(fed), 5);
    EXPECT_EQ(silver(), 1'000'000);
    EXPECT_EQ(field(jade, 35), 0);
    EXPECT_EQ(field(jade, 15), 0);
    EXPECT_EQ(field(jade, 50), 10);
    EXPECT_NE(toast(), "Nâng cấp Linh ngọc: 1 điểm");
    EXPECT_FALSE(forgeButtonOn());
}

}  // namespace
}  // namespace forge_upgrades_test
