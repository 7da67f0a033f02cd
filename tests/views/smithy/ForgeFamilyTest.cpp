// Activating and raising the stone families, and the divine beast learning a book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SkillObjectOpen.h"
#include "views/smithy/ForgeMode.h"
#include "views/smithy/ForgeUpgradeFixture.h"

namespace forge_family_test {
namespace {

using game::SmithyView0;
using smithytest::kAlwaysFails;
using smithytest::kAlwaysSucceeds;

// Plays the forge's modes 14, 15 and 18 by dragging items into slots, reading the preview lines
// and the button, then confirming and checking the item's fields. Slot 0 holds the item being
// changed and the later slots hold what is used up. The preview decides whether the button is on,
// so tests assert it before confirming. Cases in a loop share one player and close the forge
// before the next opens it.
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

class ForgeFamilyTest : public smithytest::ForgeUpgradeFixture {
protected:
    /// The main item, its copies in the copy slots and items 662 of these points after them.
    std::vector<game::ItemObject*> park(int mode, game::ItemObject* main, const std::vector<int>& copies,
                                        const std::vector<int>& points) {
        // Copies fill slots 1 to 5 in mode 14 and 1 to 4 in mode 15, so the points begin at 6 or
        // 5.
        const int firstPointSlot = mode == 14 ? 6 : 5;
        std::vector<game::ItemObject*> materials;
        dragIn(main, 0);
        for (std::size_t n = 0; n < copies.size(); ++n) {
            materials.push_back(bagItem(copies[n]));
            dragIn(materials.back(), static_cast<int>(n) + 1);
        }
        for (std::size_t n = 0; n < points.size(); ++n) {
            materials.push_back(itemWith(662, {{31, 343}, {11, points[n]}}));
            dragIn(materials.back(), firstPointSlot + static_cast<int>(n));
        }
        // The main item is left out, so a test can require that everything in the list is gone
        // while the main item remains.
        return materials;
    }
};

// One attempt: the main item's fields before it, the preview it must show and the fields
// afterwards. Field 31 holds the code, 11 the value and 50 the tier.
struct FamilyCase {
    const char* name;
    int mode;
    int mainId;
    // 69 means not yet activated and 141 activated; a successful attempt leaves 141 in both cases.
    int code;
    int value;
    int tier;
    std::vector<int> points;
    int roll;
    const char* chanceLine;
    const char* copiesLine;
    // Activation restarts the value at 1, whatever it was (10 becomes 1). A raise adds one (5
    // becomes 6), and a failure keeps it.
    int valueAfter;
    int tierAfter;
    const char* toast;
};

// The chance is the points' share of the need, rounded down. At tier 1, 120 points give 100% and
// 119 give 99%; at tier 10 the need is 130, so 13 points give 10% and 65 give 50%.
TEST_F(ForgeFamilyTest, AttemptsActivateAndRaiseTheMainItem) {
    const std::vector<FamilyCase> cases = {
        {"119 points activate at 99%", 14, 234, 69, 10, 1, {24, 24, 24, 24, 23}, kAlwaysSucceeds, "Tỉ lệ: 99%",
         "Hỏa phượng linh thạch 5/5", 1, 10, "Nâng cấp Hỏa phượng linh thạch: 1 điểm"},
        {"mode 15 names item 234", 15, 239, 69, 10, 1, {24, 24, 24, 24, 24}, kAlwaysSucceeds, "Tỉ lệ: 100%",
         "Chu Tước linh vũ 4/4", 1, 10, "Nâng cấp Hỏa phượng linh thạch: 1 điểm"},
        {"tier 10 needs 130 points", 14, 234, 141, 5, 10, {26, 26, 26, 26, 26}, kAlwaysSucceeds, "Tỉ lệ: 100%",
         "Hỏa phượng linh thạch 5/5", 6, 10, "Nâng cấp Hỏa phượng linh thạch: 6 điểm"},
        {"a failed roll leaves the item", 14, 234, 141, 5, 10, {13}, kAlwaysFails, "Tỉ lệ: 10%",
         "Hỏa phượng linh thạch 5/5", 5, 10, "Nâng cấp thất bại"},
        {"tier 10 with 65 points is an even chance", 14, 234, 141, 5, 10, {65}, kAlwaysFails, "Tỉ lệ: 50%",
         "Hỏa phượng linh thạch 5/5", 5, 10, "Nâng cấp thất bại"},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because every attempt spends the whole million, including a
        // failed one.
        setSilver(1'000'000);
        open(c.mode);
        game::ItemObject* main = itemWith(c.mainId, {{31, c.code}, {11, c.value}, {50, c.tier}});
        const std::vector<int> copies(c.mode == 14 ? 5 : 4, c.mainId);
        const std::vector<game::ItemObject*> materials = park(c.mode, main, copies, c.points);
        EXPECT_EQ(line(SmithyView0::kChanceLine), c.chanceLine);
        EXPECT_EQ(line(79), c.copiesLine);
        EXPECT_EQ(colour(79), kGreen);
        const std::string name = forge()->itemName(c.mainId);
        // The line's opening words depend on the code: text 283 for an item to activate, 343 for
        // one to raise.
        EXPECT_EQ(line(82), (c.code == 69 ? text(283) : text(343)) + " " + name);
        ASSERT_TRUE(forgeButtonOn());
        // Scripted only once the preview has been read, and cleared after the attempt so that the
        // roll does not reach later cases.
        rollsGive(c.roll);
        forgeAndConfirm();
        engine::Random::clearScript();
        EXPECT_EQ(toast(), c.toast);
        // The copies and points are used up even when the roll fails; only the main item is
        // spared.
        EXPECT_EQ(owned(materials), 0);
        EXPECT_EQ(silver(), 0);
        EXPECT_EQ(field(main, 11), c.valueAfter);
        EXPECT_EQ(field(main, 50), c.tierAfter);
        EXPECT_EQ(field(main, 31), c.roll == kAlwaysFails ? c.code : 141);
        // Both checks are needed: the fields are rewritten, and the third check word is stored
        // apart from the others.
        EXPECT_TRUE(game::checkWordsHold(*main));
        EXPECT_EQ(main->u.get(), game::itemThirdCheck(*main));
        closeForge();
    }
}

TEST_F(ForgeFamilyTest, RefusesWrongCopiesNoMainAndTheCeiling) {
    open(14);
    game::ItemObject* token = itemWith(235, {{31, 69}, {11, 10}, {50, 1}});
    // The last copy has another id, so four of five count and the button stays off although points
    // are present.
    park(14, token, {235, 235, 235, 235, 234}, {24});
    EXPECT_EQ(line(79), "Lệnh bài thế lực 4/5");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_FALSE(forgeButtonOn());
    closeForge();

    open(15);
    // Read before anything is dragged in, so this is the line for an empty slot 0.
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Linh thạch");
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    // Activated at tier 10: 10,000 points is the ceiling.
    game::ItemObject* feather = itemWith(239, {{31, 141}, {11, 10'000}, {50, 10}});
    // All copies match here, which leaves the ceiling as the only reason for refusal.
    park(15, feather, {239, 239, 239, 239}, {24});
    EXPECT_EQ(line(79), "Chu Tước linh vũ 4/4");
    EXPECT_EQ(line(82), text(250));
    EXPECT_EQ(colour(82), kRed);
    EXPECT_FALSE(forgeButtonOn());
}

class ForgeBeastBookTest : public smithytest::ForgeUpgradeFixture {
protected:
    // Field 31 holds the level until a book is learned and the skill's code afterwards. That is
    // why a value above 10,000 reads as having learned. The second argument goes to field 35, the
    // line the held-skill case uses.
    game::ItemObject* beast(int level, int fifthSkill = 0) {
        return itemWith(231, {{31, level}, {11, 500}, {34, 0}, {35, fifthSkill}, {36, 0}, {37, 0}});
    }
    game::ItemObject* book(int skill) { return itemWith(557, {{11, skill}}); }
    void addSkill(int id, const char* name) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(id);
        skill->name.set(name);
        // Computed last, from the definition with its id and name already set; changing either
        // later would leave the check stale.
        skill->staticCheck.set(game::getStaticCk(game::kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr));
        player().skillDefs.setObject(id, skill);
    }
};

struct BeastCase {
    const char* name;
    int level;
    int fifthSkill;
    int bookSkill;
    const char* lastNote;
    bool valid;
};
const BeastCase kBeastCases[] = {
    {"level 89 may not learn yet", 89, 0, 11011, "Thần thú Kỳ Lân Không đủ cấp 90", false},
    {"level 90 learns", 90, 0, 11011, "Học kỹ năng [Kiếm Khí]", true},
    {"a code past 10000 has learned", 10'001, 0, 11011, "Thần thú Kỳ Lân đã học Bí kíp thất truyền", false},
    {"a skill held on line 5", 90, 11011, 11011, "Thần thú Kỳ Lân đã học Kỹ năng [Kiếm Khí]", false},
    {"a book without a skill definition", 90, 0, 999, "", false},
};

// The level limits are met at 90 and broken at 89 and 10,001. A held skill or a book without a
// definition also turns the button off, but leaves the item line green; the missing definition
// gives no note at all.
TEST_F(ForgeBeastBookTest, PreviewGatesByLevelAndHeldSkills) {
    for (const BeastCase& c : kBeastCases) {
        SCOPED_TRACE(c.name);
        open(18);
        dragIn(beast(c.level, c.fifthSkill), 0);
        dragIn(book(c.bookSkill), 1);
        EXPECT_EQ(line(82), c.lastNote);
        EXPECT_EQ(forgeButtonOn(), c.valid);
        // Only a level outside 90 to 10000 turns the item line red.
        EXPECT_EQ(colour(SmithyView0::kItemLine), c.level >= 90 && c.level <= 10'000 ? kGreen : kRed);
        if (c.valid) {
            EXPECT_EQ(line(79), "Bí kíp thất truyền 1/1");
            EXPECT_EQ(line(80), "Chú ý: Thần thú Kỳ Lân chỉ");
            EXPECT_EQ(line(81), "được 1 lần học sách");
        }
        closeForge();
    }
}

TEST_F(ForgeBeastBookTest, LearningWritesTheSkillAndTakesTheBook) {
    open(18);
    game::ItemObject* qilin = beast(90);
    game::ItemObject* manual = book(11011);
    dragIn(qilin, 0);
    dragIn(manual, 1);
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();
    EXPECT_EQ(toast(), "Thần thú Kỳ Lân Lĩnh ngộ kỹ năng Bí kíp thất truyền thành công");
    EXPECT_FALSE(player().bag.contains(manual));
    EXPECT_EQ(silver(), 0);
    // The skill code 11011 replaces level 90, and the 500 in field 11 drops to 0. Since 11011 is
    // above 10,000, the redrawn preview reports the beast as having learned and refuses a second
    // book.
    EXPECT_EQ(field(qilin, 31), 11011);
    EXPECT_EQ(field(qilin, 11), 0);
    EXPECT_TRUE(game::checkWordsHold(*qilin));
    EXPECT_EQ(qilin->u.get(), game::itemThirdCheck(*qilin));
    EXPECT_EQ(line(82), "Thần thú Kỳ Lân đã học Bí kíp thất truyền");
    EXPECT_FALSE(forgeButtonOn());
}

// The value 5000 passes as a level between 90 and 10,000 and also equals the book's skill. The
// preview compares it with field 31 and refuses, while prepare() accepts the same pair.
TEST_F(ForgeBeastBookTest, ASkillHeldOnlyOnLineOneStopsThePreviewNotTheOutcome) {
    // Without a definition the preview would refuse for that reason, with an empty note, and the
    // held skill would not be reached.
    addSkill(5000, "Thú hống");
    open(18);
    game::ItemObject* manual = book(5000);
    dragIn(beast(5000), 0);
    dragIn(manual, 1);
    EXPECT_EQ(line(82), "Thần thú Kỳ Lân đã học Kỹ năng [Thú hống]");
    EXPECT_FALSE(forgeButtonOn());
    // Called directly because the disabled button blocks the usual way to the outcome.
    game::ForgeMode* handler = game::ForgeMode::handlerFor(18);
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(static_cast<bool>(handler->prepare(*forge(), {manual})));
}

}  // namespace
}  // namespace forge_family_test
