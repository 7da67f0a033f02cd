// Ordinary equipment turned purple: every line it had becomes an empty inlay slot.
#include <gtest/gtest.h>

#include <vector>

#include "views/smithy/ForgeUpgradeFixture.h"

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
    dragIn(first, 1);
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Vũ khí hoặc trang bị");
    EXPECT_EQ(line(79), "Đá khảm tím 1/2");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_FALSE(forgeButtonOn());

    game::ItemObject* second = bagItem(929);
    dragIn(second, 2);
    EXPECT_EQ(line(79), "Đá khảm tím 2/2");
    EXPECT_EQ(line(82), "Thành công sẽ nhận Trang bị tím 3 dòng");
    EXPECT_EQ(line(SmithyView0::kChanceLine), "");
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();

    EXPECT_EQ(toast(), "Chuyển đổi thành công thành trang bị tím");
    EXPECT_EQ(owned({first, second}), 0);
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
    EXPECT_TRUE(game::checkWordsHold(*sword));
    EXPECT_EQ(sword->u.get(), game::itemThirdCheck(*sword));
    EXPECT_EQ(line(79), "Đá khảm tím 0/2");
    EXPECT_FALSE(forgeButtonOn());
}

}  // namespace
