// Gold items raised in place: the perfect line, the Thiên tứ steps and seal pressing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "views/smithy/ForgeUpgradeFixture.h"

namespace forge_gold_raise_test {
namespace {

using game::SmithyView0;

// Tables drive forges in modes 8, 9 and 10: a loop sets the silver, opens the mode, drags the main
// item into slot 0 and two more into slots 1 and 2, then reads the note rows and the button. A
// valid row is forged and the item compared with the table; an invalid one is closed with its two
// extra items still owned. The price equals the 1'000'000 silver set beforehand, so a forge ends
// at 0 and the next row must set it again. In an item, field 30 + n is the code of line n, 10 + n
// its value, 50 the tier.
constexpr engine::Color3B kRed{255, 0, 0};
// Row 82 has this colour while the forge may go ahead, and kRed when something stops it.
constexpr engine::Color3B kMagenta{255, 0, 255};
/// A raw draw of 2^30: the fraction 0.5.
constexpr int kHalfway = 1 << 30;

// The helpers drag into a forge that is already open, so a test calls open() with its mode before
// using them.
class ForgeGoldRaiseTest : public smithytest::ForgeUpgradeFixture {
protected:
    /// The main item in slot 0, the two materials in slots 1 and 2.
    std::vector<game::ItemObject*> park(game::ItemObject* main, int firstId, int secondId) {
        dragIn(main, 0);
        return parkMaterials(firstId, secondId);
    }
    // Makes two fresh bag items on each call and leaves slot 0 alone, so a test can refill slots 1
    // and 2 around an item that stayed parked after a forge. The returned pointers let the caller
    // count with owned() what the forge took.
    std::vector<game::ItemObject*> parkMaterials(int firstId, int secondId) {
        std::vector<game::ItemObject*> materials{bagItem(firstId), bagItem(secondId)};
        dragIn(materials[0], 1);
        dragIn(materials[1], 2);
        return materials;
    }
    std::string text(int id) { return city().getText(id); }
    /// The stone into slot 1 and a writ 930 into slot 2, then the last note ("" for the text
    /// of the maximum), magenta and the button on when valid, red and off otherwise. A valid
    /// forge is confirmed, and takes both and the silver; an invalid one closes, keeping both.
    bool forgeWith(game::ItemObject* stone, const char* note, bool valid) {
        // The main item must already be in slot 0 and the silver must equal the price, because the
        // valid path ends by expecting exactly 0.
        game::ItemObject* writ = bagItem(930);
        dragIn(stone, 1);
        dragIn(writ, 2);
        EXPECT_EQ(line(82), *note ? std::string(note) : text(250));
        EXPECT_EQ(colour(82), valid ? kMagenta : kRed);
        EXPECT_EQ(forgeButtonOn(), valid);
        // The branch follows the table's expectation, not the button, so a wrong button is
        // reported above and the case still runs its course. On false the forge is already closed;
        // on true it is still open and the caller closes it after its own checks.
        if (!valid) {
            closeForge();
            EXPECT_EQ(owned({stone, writ}), 2);
            return false;
        }
        forgeAndConfirm();
        EXPECT_EQ(owned({stone, writ}), 0);
        EXPECT_EQ(silver(), 0);
        return true;
    }
    /// Every test leaves both guarded words of the item whole.
    void expectSealed(game::ItemObject* item) {
        // The two guards are checked apart: checkWordsHold() covers the stored check words, while
        // u is compared with a third check computed afresh from the item as it now stands.
        EXPECT_TRUE(game::checkWordsHold(*item));
        EXPECT_EQ(item->u.get(), game::itemThirdCheck(*item));
    }
};

// --- mode 8

struct PerfectCase {
    // Rows with valid false leave line, code and value at 0; the test moves on before it would
    // read them.
    const char* name;
    int id;
    int element;
    int secondCode;  ///< line 2 code before
    int thirdCode;   ///< line 3 code before
    bool valid;
    int line;  ///< the line written, 1-based
    int code;
    int value;  ///< with the fraction 0.5
};
const PerfectCase kPerfect[] = {
    {"group 1 armour of element 5 gets line 2", 102, 5, 0, 0, true, 2, 43, 22},
    {"group 1 armour of element 1", 102, 1, 0, 0, true, 2, 44, 22},
    {"group 1 sword gets line 3", 101, 3, 0, 0, true, 3, 158, 175},
    {"group 2 sword gets line 3", 971, 2, 0, 0, true, 3, 159, 175},
    {"group 2 armour with line 2 set is already perfect", 974, 2, 44, 0, false, 0, 0, 0},
    {"a line 3 makes any piece perfect", 101, 2, 0, 158, false, 0, 0, 0},
};

TEST_F(ForgeGoldRaiseTest, PerfectLineByGroupAndType) {
    for (const PerfectCase& c : kPerfect) {
        SCOPED_TRACE(c.name);
        setSilver(1'000'000);
        open(8);
        game::ItemObject* piece = itemWith(c.id, {{32, c.secondCode}, {12, 0}, {33, c.thirdCode}, {13, 0}});
        piece->d.set(c.element);
        // The element is written straight into the item, so the check words are stored again
        // before the forge gets to see it.
        game::storeCheckWords(*piece);
        const std::vector<game::ItemObject*> materials = park(piece, 930, 929);
        EXPECT_EQ(line(SmithyView0::kItemLine), "Cần An bang, Định quốc");
        EXPECT_EQ(line(79), "Lệnh rời thế lực 1/1");
        EXPECT_EQ(line(80), "Đá khảm tím 1/1");
        EXPECT_EQ(line(SmithyView0::kChanceLine), "");
        if (!c.valid) {
            EXPECT_EQ(line(82), "Trang bị hoàng kim đã nâng lên mức [Hoàn mỹ]. Không thể nâng tiếp");
            EXPECT_EQ(colour(82), kRed);
            EXPECT_FALSE(forgeButtonOn());
            closeForge();
            EXPECT_EQ(owned(materials), 2);
            continue;
        }
        EXPECT_EQ(line(82), "Nâng cấp trang bị lên mức [Hoàn mỹ]");
        EXPECT_EQ(colour(82), kMagenta);
        ASSERT_TRUE(forgeButtonOn());
        // The draw is scripted just before the forge and cleared right after, so it decides this
        // value and does not leak into the next row. At 0.5 an armour gets 15 + 7 = 22 and a sword
        // 150 + 25 = 175.
        rollsGive(kHalfway);
        forgeAndConfirm();
        engine::Random::clearScript();
        EXPECT_EQ(toast(), "Nâng cấp thành công trang bị Hoàng kim lên mức [Hoàn mỹ]");
        EXPECT_EQ(owned(materials), 0);
        EXPECT_EQ(silver(), 0);
        EXPECT_EQ(field(piece, 30 + c.line), c.code);
        EXPECT_EQ(field(piece, 10 + c.line), c.value);
        expectSealed(piece);
        EXPECT_EQ(line(80), "Đá khảm tím 0/1");
        EXPECT_EQ(colour(80), kRed);

        // Raised once, it is perfect.
        parkMaterials(930, 929);
        // The silver is 0 by now, which could also keep the button off; the note is what shows
        // that the piece itself is the reason.
        EXPECT_EQ(line(82), "Trang bị hoàng kim đã nâng lên mức [Hoàn mỹ]. Không thể nâng tiếp");
        EXPECT_FALSE(forgeButtonOn());
        closeForge();
    }
}

// Pins both ends of the ranges, 15 to 29 for armour and 150 to 199 for swords. With a fraction of
// 0.99 the armour gets 15 + 14.85, cut to 29, and the sword 150 + 49.5, cut to 199.
TEST_F(ForgeGoldRaiseTest, PerfectValuesSpanTheirRanges) {
    struct Draw {
        int raw;
        int armourValue;
        int swordValue;
    };
    // Dividing before multiplying keeps the raw draw below kMax; the other order would leave the
    // range of an int on the way.
    for (const Draw& draw : {Draw{0, 15, 150}, Draw{engine::Random::kMax / 100 * 99, 29, 199}}) {
        SCOPED_TRACE(draw.raw);
        for (const int id : {102, 101}) {
            setSilver(1'000'000);
            open(8);
            game::ItemObject* piece = itemWith(id, {{32, 0}, {33, 0}});
            park(piece, 930, 929);
            ASSERT_TRUE(forgeButtonOn());
            rollsGive(draw.raw);
            forgeAndConfirm();
            engine::Random::clearScript();
            EXPECT_EQ(id == 102 ? field(piece, 12) : field(piece, 13), id == 102 ? draw.armourValue : draw.swordValue);
            closeForge();
        }
    }
}

// --- mode 9

struct StepCase {
    // Invalid rows leave the after fields at 0 and the toast empty. For them the test checks only
    // that the tier did not move, next to what forgeWith() checks.
    const char* name;
    int id;
    int tier;
    int bound;  ///< the stone's definition; 0: the item's own
    int level;
    const char* note;  ///< "" when it is the text of the maximum
    bool valid;
    int tierAfter;
    int seventhCodeAfter;
    int seventhValueAfter;
    const char* toast;
};
constexpr const char* kOtherPiece = "[Thiên tinh thạch] không phù hợp trang bị đặt vào";
// Tier 10 takes a level-0 stone and jumps to 15; from there the valid rows take level tier - 14
// and go up by one, so 15 wants 1 and 20 wants 6. Tier 16 with level 1 is refused for that reason.
// The last row fails as a non-sect piece, as a foreign stone and by its tier; the tier's note is
// the one left standing.
const StepCase kSteps[] = {
    {"gold with a level-0 stone becomes Thiên tứ", 972, 10, 0, 0, "Nâng cấp trang bị Hoàng kim thành Thiên tứ", true,
     15, 158, 12, "Nâng cấp thành công trang bị Hoàng kim thành Thiên tứ"},
    {"15 with level 1 gives 16", 972, 15, 0, 1, "Nâng cấp trang bị Thiên tứ +1", true, 16, 147, 17,
     "Nâng cấp thành công trang bị Thiên tứ +1"},
    {"20 with level 6 gives 21", 973, 20, 0, 6, "Nâng cấp trang bị Thiên tứ +6", true, 21, 147, 17,
     "Nâng cấp thành công trang bị Thiên tứ +6"},
    {"tier 25 is the top", 972, 25, 0, 11, "", false, 0, 0, 0, ""},
    {"a stone bound to another piece is named", 972, 10, 973, 0, kOtherPiece, false, 0, 0, 0, ""},
    {"gold needs level 0", 972, 10, 0, 1, "Cần [Thiên tinh thạch] cấp 0", false, 0, 0, 0, ""},
    {"a level for another tier", 972, 16, 0, 1, "Cấp [Thiên tinh thạch] không phù hợp cấp trang bị đặt vào", false,
     0, 0, 0, ""},
    {"only sect pieces", 101, 10, 0, 0, "Trang bị Hoàng kim môn phái mới nâng cấp lên Thiên tứ", false, 0, 0, 0, ""},
    {"the last failing test is named", 101, 30, 972, 0, "Cấp [Thiên tinh thạch] không phù hợp cấp trang bị đặt vào",
     false, 0, 0, 0, ""},
};

TEST_F(ForgeGoldRaiseTest, ThienTuStepsFedByBoundStones) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        setSilver(1'000'000);
        open(9);
        // Above gold, line 7 holds what the first step copied.
        game::ItemObject* piece = itemWith(c.id, {{50, c.tier}, {37, c.tier == 10 ? 0 : 147}, {17, c.tier == 10 ? 0 : 5}});
        dragIn(piece, 0);
        EXPECT_EQ(line(SmithyView0::kItemLine), "Cần trang bị HKMP");
        game::ItemObject* stone =
            itemWith(931, {{11, c.bound == 0 ? c.id : c.bound}, {32, 339}, {12, c.level}, {33, 158}, {13, 12}});
        if (!forgeWith(stone, c.note, c.valid)) {
            EXPECT_EQ(field(piece, 50), c.tier);
            continue;
        }
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(line(79), "Thiên tinh thạch 0/1");
        EXPECT_EQ(field(piece, 50), c.tierAfter);
        EXPECT_EQ(field(piece, 37), c.seventhCodeAfter);
        EXPECT_EQ(field(piece, 17), c.seventhValueAfter);
        expectSealed(piece);
        closeForge();
    }
}

// Without the writ, row 82 stays empty rather than naming a fault, and the button stays off;
// dropping the writ in completes the same forge.
TEST_F(ForgeGoldRaiseTest, ThienTuWaitsForItsWritAndSpeaksEnglish) {
    open(9);
    // The language is switched with the forge already open; the drag that follows rewrites the
    // rows, so they come out in English.
    player().l.set(2);
    game::ItemObject* piece = itemWith(972, {{50, 15}});
    dragIn(piece, 0);
    EXPECT_EQ(line(SmithyView0::kItemLine), text(96) + " equipment Golden");
    dragIn(itemWith(931, {{11, 972}, {12, 1}}), 1);
    EXPECT_EQ(line(80), "Lệnh rời thế lực 0/1");
    EXPECT_EQ(colour(80), kRed);
    EXPECT_EQ(line(82), "");
    EXPECT_FALSE(forgeButtonOn());
    dragIn(bagItem(930), 2);
    EXPECT_EQ(line(82), "Upgrade Platinum equipment +1");
    EXPECT_TRUE(forgeButtonOn());
}

// --- mode 10

struct SealCase {
    const char* name;
    std::array<int, 7> codes;
    int tier;
    int stoneCode;
    const char* note;  ///< "" when it is the text of the maximum
    bool valid;
    int line;  ///< 1-based line written
    int codeAfter;
    int valueAfter;
};
const SealCase kSeals[] = {
    {"a matching line 4 wins over an empty line 2", {158, 69, 0, 160, 0, 0, 0}, 10, 160, "Ép ấn dòng thứ 4", true, 4,
     160, 30},
    {"else the first empty slot", {158, 0, 69, 161, 69, 0, 0}, 10, 160, "Ép ấn dòng thứ 3", true, 3, 160, 30},
    {"neither match nor slot", {158, 0, 0, 161, 0, 0, 0}, 10, 160, "", false, 0, 0, 0},
    {"a stone without a line blanks no slot", {158, 69, 0, 0, 0, 0, 0}, 10, 0, "", false, 0, 0, 0},
    {"code 241 turns gold platinum", {158, 69, 0, 0, 0, 0, 0}, 10, 241, "Ép ấn Hoàng kim thành ấn Bạch kim", true, 7,
     69, 0},
    {"code 241 asks for a gold seal", {158, 69, 0, 0, 0, 0, 0}, 15, 241, "Yêu cầu ấn hoàng kim", false, 0, 0, 0},
};

TEST_F(ForgeGoldRaiseTest, SealPressingPicksItsLine) {
    for (const SealCase& c : kSeals) {
        SCOPED_TRACE(c.name);
        setSilver(1'000'000);
        open(10);
        game::ItemObject* seal = itemWith(182, {{50, c.tier}});
        for (int n = 0; n < 7; ++n) {
            setField(seal, 31 + n, c.codes[static_cast<std::size_t>(n)]);
            // Used lines start at 5, so a pressed 30 shows that the value is replaced and not
            // added, which would give 35.
            setField(seal, 11 + n, c.codes[static_cast<std::size_t>(n)] == 0 ? 0 : 5);
        }
        dragIn(seal, 0);
        EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Ấn hoàng kim");
        game::ItemObject* stone = itemWith(663, {{31, c.stoneCode}, {11, 30}});
        if (!forgeWith(stone, c.note, c.valid)) continue;
        EXPECT_EQ(line(79), "Đá ép ấn 0/1");
        EXPECT_EQ(toast(), c.stoneCode == 241 ? text(241) + " " + text(88)
                                              : text(283) + " " + text(17) + " " + std::to_string(c.line));
        // All seven lines are compared, so a press that also touched a neighbour would show up.
        // Lines other than c.line must still hold their old code and the 5 or 0 set above.
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(n);
            const int before = c.codes[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(field(seal, 30 + n), n == c.line ? c.codeAfter : before);
            EXPECT_EQ(field(seal, 10 + n), n == c.line ? c.valueAfter : (before == 0 ? 0 : 5));
        }
        EXPECT_EQ(field(seal, 50), c.stoneCode == 241 ? 15 : c.tier);
        expectSealed(seal);
        closeForge();
    }
}

}  // namespace
}  // namespace forge_gold_raise_test
