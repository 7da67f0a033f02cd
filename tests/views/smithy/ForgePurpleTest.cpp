// Ordinary equipment turned purple: every line it had becomes an empty inlay slot.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "views/smithy/ForgeUpgradeFixture.h"

namespace forge_purple_test {
namespace {

using game::SmithyView0;

constexpr engine::Color3B kRed{255, 0, 0};

class ForgePurpleTest : public smithytest::ForgeUpgradeFixture {};

TEST_F(ForgePurpleTest, LinesOneTwoAndFourBecomeThreeInlaySlots) {
    open(5);
    // Lines 1, 2 and 4 hold something, 3, 5 and 6 nothing; line 7 is never touched.
    game::ItemObject* sword = itemWith(1, {{31, 157}, {11, 9}, {32, 158}, {12, 4}, {33, 0}, {13, 0}, {34, 160},
                                            {14, 7}, {35, 0}, {15, 0}, {36, 0}, {16, 0}, {37, 181}, {17, 5}});
    game::ItemObject* first = bagItem(929);
    dragIn(sword, 0);
    // One of the two stones is in place: the counter reads 1/2 in red and the button stays off, so
    // a partial set of materials can't be forged.
    dragIn(first, 1);
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Vũ khí hoặc trang bị");
    EXPECT_EQ(line(79), "Đá khảm tím 1/2");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_FALSE(forgeButtonOn());

    game::ItemObject* second = bagItem(929);
    dragIn(second, 2);
    EXPECT_EQ(line(79), "Đá khảm tím 2/2");
    EXPECT_EQ(line(82), "Thành công sẽ nhận Trang bị tím 3 dòng");
    // This mode shows no success chance, and the test scripts no roll for it.
    EXPECT_EQ(line(SmithyView0::kChanceLine), "");
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();

    EXPECT_EQ(toast(), "Chuyển đổi thành công thành trang bị tím");
    EXPECT_EQ(owned({first, second}), 0);
    // No silver is set in this test. The same untouched balance reads 1,000,000 in
    // ARefusedPaymentLeavesTheFeedingUndone, so zero means the price took it whole.
    EXPECT_EQ(silver(), 0);
    EXPECT_EQ(field(sword, 50), 3);
    struct LineAfter {
        int line;
        int code;
        int value;
    };
    constexpr LineAfter kAfter[] = {{1, 69, 0}, {2, 69, 0}, {3, 0, 0}, {4, 69, 0}, {5, 0, 0}, {6, 0, 0}, {7, 181, 5}};
    for (const LineAfter& after : kAfter) {
        SCOPED_TRACE(after.line);
        EXPECT_EQ(field(sword, 30 + after.line), after.code);
        EXPECT_EQ(field(sword, 10 + after.line), after.value);
    }
    // The field checks above would pass even if the forge had written the lines without renewing
    // the guards. These two fail in that case: the stored check words must match the item, and u
    // must equal a freshly computed itemThirdCheck.
    EXPECT_TRUE(game::checkWordsHold(*sword));
    EXPECT_EQ(sword->u.get(), game::itemThirdCheck(*sword));
    // The panel is worked out again after the forging, so the spent stones no longer count and the
    // button is off.
    EXPECT_EQ(line(79), "Đá khảm tím 0/2");
    EXPECT_FALSE(forgeButtonOn());
}

}  // namespace

namespace {

class ForgeSplitTest : public smithytest::ForgeUpgradeFixture {
protected:
    /// A wooden sword whose lines 1 to 6 hold these codes, each with value code / 10.
    game::ItemObject* swordWith(const std::array<int, 6>& codes) {
        game::ItemObject* sword = bagItem(1);
        for (int line = 0; line < 6; ++line) {
            setField(sword, 31 + line, codes[static_cast<std::size_t>(line)]);
            // Integer division ties each value to its code, 157 giving 15 and 160 giving 16, so a
            // test can tell which line's value was moved.
            setField(sword, 11 + line, codes[static_cast<std::size_t>(line)] / 10);
        }
        return sword;
    }
    game::ItemObject* ore(int state, int n) {
        return itemWith(928, {{31, state}, {11, 0}, {32, 339}, {12, n}, {33, 0}, {13, 0}});
    }
};

// n counts only the lines that hold something, starting from 1. It is not the line's position on
// the piece.
struct SplitCase {
    const char* name;
    std::array<int, 6> codes;
    int state;
    int n;
    const char* lastNote;
};
const SplitCase kRefused[] = {
    {"no fifth line among four", {157, 158, 160, 161, 0, 0}, 0, 5, "Trang bị không có dòng 5 để tách"},
    {"a filled ore", {157, 158, 0, 160, 0, 0}, 10, 1, "Khoáng thạch đã ép dòng rồi"},
};

TEST_F(ForgeSplitTest, RefusalsTakeNothing) {
    for (const SplitCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        open(6);
        game::ItemObject* sword = swordWith(c.codes);
        game::ItemObject* stone = bagItem(929);
        dragIn(sword, 0);
        dragIn(ore(c.state, c.n), 1);
        dragIn(stone, 2);
        EXPECT_EQ(line(79), "Vũ khí hoặc trang bị 1/1");
        EXPECT_EQ(line(80), "Đá khảm tím 1/1");
        EXPECT_EQ(line(82), c.lastNote);
        EXPECT_EQ(colour(82), kRed);
        EXPECT_FALSE(forgeButtonOn());
        // The forge is closed before the bag is searched, and also so that the next case starts
        // from empty slots.
        closeForge();
        EXPECT_TRUE(player().bag.contains(sword));
        EXPECT_TRUE(player().bag.contains(stone));
    }
}

TEST_F(ForgeSplitTest, TheThirdExistingLineGoesIntoTheOre) {
    open(6);
    game::ItemObject* sword = swordWith({157, 158, 0, 160, 0, 0});
    game::ItemObject* raw = ore(0, 3);
    game::ItemObject* stone = bagItem(929);
    dragIn(sword, 0);
    dragIn(raw, 1);
    dragIn(stone, 2);
    EXPECT_EQ(line(82), "Tách ra sẽ được nguyên khoáng dòng thứ 3 của trang bị");
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();
    EXPECT_EQ(toast(), "Tách được dòng thứ 3 của trang bị");
    // Splitting consumes the sword together with the stone. Only the ore survives, still parked in
    // slot 1.
    EXPECT_EQ(owned({sword, stone}), 0);
    EXPECT_EQ(silver(), 0);
    EXPECT_EQ(parkedIn(1), raw);
    const int expected[][2] = {{31, 10}, {11, 1}, {32, 339}, {12, 3}, {33, 160}, {13, 16}};
    for (const auto& [code, value] : expected) {
        SCOPED_TRACE(code);
        EXPECT_EQ(field(raw, code), value);
    }
    EXPECT_TRUE(game::checkWordsHold(*raw));
    EXPECT_EQ(raw->u.get(), game::itemThirdCheck(*raw));
}

}  // namespace

namespace {

class ForgeInlayTest : public smithytest::ForgeUpgradeFixture {
protected:
    /// A purple piece of this definition whose lines 1 to 6 hold these codes, values 0.
    game::ItemObject* purple(int definitionId, const std::array<int, 6>& codes) {
        game::ItemObject* piece = itemWith(definitionId, {{50, 3}});
        for (int line = 0; line < 6; ++line) {
            setField(piece, 31 + line, codes[static_cast<std::size_t>(line)]);
            // Zero values make it certain that a value found after inlaying came from the ore.
            setField(piece, 11 + line, 0);
        }
        return piece;
    }
    game::ItemObject* filledOre(int sourceType, int n, int code) {
        return itemWith(928, {{31, 10}, {11, sourceType}, {32, 339}, {12, n}, {33, code}, {13, code / 10}});
    }
};

struct InlayCase {
    const char* name;
    int definitionId;
    std::array<int, 6> codes;
    int sourceType;
    int n;
    int code;
    const char* refusal;
};
// Each case also fails every later test where it can, so the order shows.
const InlayCase kInlayRefusals[] = {
    {"no empty slot left comes first", 1, {157, 158, 0, 0, 0, 0}, 0, 9, 157, "Trang bị đã được khảm nạm xong"},
    {"an ore without a line", 1, {69, 69, 157, 0, 0, 0}, 0, 9, 157, "Khoáng thạch chưa có thuộc tính"},
    {"a type-1 ore on type 5", 5, {69, 69, 157, 0, 0, 0}, 1, 9, 157,
     "Thuộc tính khoáng thạch không cùng loại với trang bị"},
    {"no line n", 1, {69, 69, 157, 0, 0, 0}, 1, 4, 157, "Trang bị không đạt đến dòng khảm nạm"},
    {"line n already inlaid", 1, {69, 69, 157, 0, 0, 0}, 1, 3, 157, "Dòng thứ 3 của trang bị đã được khảm nạm rồi"},
    {"a code the piece already carries", 1, {69, 69, 157, 0, 0, 0}, 1, 1, 157,
     "Trang bị đã có thuộc tính của khoáng thạch rồi"},
};

TEST_F(ForgeInlayTest, SixTestsInTheirOrder) {
    for (const InlayCase& c : kInlayRefusals) {
        SCOPED_TRACE(c.name);
        open(7);
        dragIn(purple(c.definitionId, c.codes), 0);
        dragIn(filledOre(c.sourceType, c.n, c.code), 1);
        dragIn(bagItem(929), 2);
        EXPECT_EQ(line(79), "Chìa khóa rương vàng 1/1");
        EXPECT_EQ(line(82), c.refusal);
        EXPECT_EQ(colour(82), kRed);
        EXPECT_FALSE(forgeButtonOn());
        closeForge();
    }
}

TEST_F(ForgeInlayTest, TheOresLineFillsLineN) {
    open(7);
    game::ItemObject* piece = purple(1, {69, 69, 157, 0, 0, 0});
    game::ItemObject* ore = filledOre(1, 2, 160);
    game::ItemObject* stone = bagItem(929);
    dragIn(piece, 0);
    dragIn(ore, 1);
    dragIn(stone, 2);
    EXPECT_EQ(line(82), "Ép dòng thứ 2 của trang bị");
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();
    EXPECT_EQ(toast(), "Khảm nạm thành công dòng thứ 2 vào trang bị");
    EXPECT_EQ(owned({ore, stone}), 0);
    EXPECT_EQ(silver(), 0);
    EXPECT_EQ(parkedIn(0), piece);
    EXPECT_EQ(field(piece, 31), 69);
    EXPECT_EQ(field(piece, 32), 160);
    EXPECT_EQ(field(piece, 12), 16);
    EXPECT_EQ(field(piece, 33), 157);
    EXPECT_TRUE(game::checkWordsHold(*piece));
    EXPECT_EQ(piece->u.get(), game::itemThirdCheck(*piece));
}

}  // namespace
}  // namespace forge_purple_test
