// Gold recipes at the forge: a recipe forged out of its ingredients (mode 3) and a sect
// gold piece traded for a new recipe (mode 4), played through the city with the finger.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/HeroObjectOpen.h"
#include "views/smithy/SmithyFixture.h"

namespace forge_gold_recipe_test {
namespace {

using game::SmithyView0;

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr int kPiece950 = 950;  // Huyền Vũ liên, set group 4
constexpr int kPlainRobe = 2;  // no set

// One item line as a pair: the code goes to field 31 + line and the value to 11 + line, counted
// from 0.
struct Line {
    int code;
    int value;
};

// A test opens the forge before it drags; recipe() only puts the item in the bag.
class ForgeGoldRecipeTest : public smithytest::SmithyFixture {
protected:
    /// A recipe in the bag naming `product` (line 1) and asking by lines 2-5.
    game::ItemObject* recipe(int product, const std::array<Line, 4>& needs) {
        // Line index 0 gets code 0 and the product as its value, so the product can be read from
        // field 11. The four needs go to indexes 1 to 4, fields 32 to 35 and 12 to 15. The check
        // words are stored last, once the lines have their final values.
        game::ItemObject* made = bagItem(851);
        writeLine(*made, 0, {0, product});
        for (int line = 0; line < 4; ++line) writeLine(*made, line + 1, needs[static_cast<std::size_t>(line)]);
        game::storeCheckWords(*made);
        return made;
    }
    void writeLine(game::ItemObject& item, int line, Line values) {
        // The two writes sit between taking the line's term out and putting it back: it has to
        // leave while the old values are there and return with the new ones. Writing outside the
        // pair would leave the term at odds with the line.
        game::takeOutItemLineTerm(item, line);
        testsupport::writeItem(item, &character(), 31 + line, values.code);
        testsupport::writeItem(item, &character(), 11 + line, values.value);
        game::putBackItemLineTerm(item, line);
    }
    /// Each ingredient into the next ingredient slot.
    std::vector<game::ItemObject*> parkIngredients(const std::vector<int>& ids) {
        std::vector<game::ItemObject*> parked;
        // Slot 0 belongs to the recipe. Each call starts at slot 1 again, so a test hands over all
        // its ingredients in one call.
        int slot = 1;
        for (const int id : ids) {
            game::ItemObject* item = bagItem(id);
            dragIn(item, slot++);
            parked.push_back(item);
        }
        return parked;
    }
    // Row 82 is the result row and stays empty while there is nothing to receive; the three above
    // it are for the needs.
    std::array<std::string, 4> notes() { return {line(79), line(80), line(81), line(82)}; }
};

// Each row opens a fresh forge. The item and cost rows are the same for all of them, even for a
// product that can't be made; the note rows and the button are what differ.
TEST_F(ForgeGoldRecipeTest, PreviewListsNeedsInIngredientOrderAndNamesTheProduct) {
    struct Case {
        const char* name;
        int product;
        std::array<Line, 4> needs;
        std::vector<int> parked;
        std::array<std::string, 4> notes;
        bool valid;
    };
    // Needs are summed by code, so 703 asked for 3 and 2 times reads 5/5. Rows run by ingredient
    // number: lines asking for 705, 702 and 701 are shown as 701, 702, 705. With four ingredients
    // the fourth gets no row, since row 82 is kept for the product. Code 651, or code 0 with a
    // count of 3, asks for nothing. A product outside the sets keeps the button off even with 1/1
    // parked.
    const Case cases[] = {
        {"two lines of 703 add up", kPiece950, {{{703, 3}, {0, 0}, {703, 2}, {0, 0}}}, {703, 703, 703, 703, 703},
         {"Túi quà Thổ 5/5", "", "", "Nhận Huyền Vũ liên"}, true},
        {"rows follow the ingredients, not the lines", kPiece950, {{{705, 1}, {702, 1}, {0, 0}, {701, 1}}}, {701, 702},
         {"Túi quà Kim 1/1", "Túi quà Mộc 1/1", "Túi quà Hỏa 0/1", ""}, false},
        {"four ingredients: three rows, then the product", kPiece950, {{{704, 1}, {703, 1}, {702, 1}, {701, 1}}},
         {701, 702, 703, 704}, {"Túi quà Kim 1/1", "Túi quà Mộc 1/1", "Túi quà Thổ 1/1", "Nhận Huyền Vũ liên"}, true},
        {"other codes ask for nothing", kPiece950, {{{651, 4}, {0, 3}, {0, 0}, {0, 0}}}, {},
         {"", "", "", "Nhận Huyền Vũ liên"}, true},
        {"a product outside every set", kPlainRobe, {{{701, 1}, {0, 0}, {0, 0}, {0, 0}}}, {701},
         {"Túi quà Kim 1/1", "", "", ""}, false},
        {"a product without definition", 9999, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {}, {"", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(3);
        dragIn(recipe(c.product, c.needs));
        parkIngredients(c.parked);
        EXPECT_EQ(line(SmithyView0::kItemLine), text(96) + " đồ phổ hoàng kim");
        EXPECT_EQ(colour(SmithyView0::kItemLine), kGreen);
        EXPECT_EQ(notes(), c.notes);
        EXPECT_EQ(line(SmithyView0::kCostLine), text(87) + ": 100 " + text(293));
        EXPECT_EQ(forgeButtonOn(), c.valid);
        closeForge();
    }
}

// The ingredient goes in first, which shows that the rows depend on the recipe: they stay blank
// until it arrives, then count what is already parked, 1 of 2.
TEST_F(ForgeGoldRecipeTest, ShortIngredientRowIsRedAndNoRecipeStopsThePreview) {
    open(3);
    parkIngredients({701});
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    EXPECT_EQ(notes(), (std::array<std::string, 4>{"", "", "", ""}));
    dragIn(recipe(kPiece950, {{{701, 2}, {0, 0}, {0, 0}, {0, 0}}}));
    EXPECT_EQ(line(79), "Túi quà Kim 1/2");
    EXPECT_EQ(colour(79), kRed);
    EXPECT_FALSE(forgeButtonOn());
}

TEST_F(ForgeGoldRecipeTest, ForgingConsumesEveryIngredientAndParksTheProduct) {
    open(3);
    game::ItemObject* made = recipe(kPiece950, {{{701, 2}, {0, 0}, {0, 0}, {0, 0}}});
    dragIn(made);
    parkIngredients({701, 701, 701});
    ASSERT_TRUE(forgeButtonOn());
    // The price shown as 100 vạn is 1'000'000, all the silver there is, hence the 0 expected
    // below.
    forgeAndConfirm();

    game::ItemObject* product = parkedIn(0);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->a.get(), kPiece950);
    EXPECT_EQ(product->m.get(), 15);
    EXPECT_TRUE(game::checkWordsHold(*product));
    // Only the product is left in the slots, so the recipe and the three ingredients have been
    // cleared out of them.
    EXPECT_EQ(parkedCount(), 1);
    EXPECT_EQ(countInBag(701), 0) << "the third, unneeded one goes too";
    EXPECT_FALSE(player().bag.contains(made));
    EXPECT_EQ(silver(), 0);
    EXPECT_EQ(toast(), "Nhận Huyền Vũ liên");
    // The product is no recipe: the preview starts over.
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    EXPECT_FALSE(forgeButtonOn());
    EXPECT_TRUE(checkWordsHold());
}

// Joins the purchase to the forge: the recipe comes from the city's action and not from recipe(),
// so the lines the purchase writes must be the ones mode 3 reads.
TEST_F(ForgeGoldRecipeTest, ABoughtRecipeForgesIntoThePieceItNames) {
    setStat(14, 6000);
    city().actionDelegate(20391, kPiece950, 0, 0);
    // An assertion that ends the test, because everything below needs the purchase to have gone
    // through.
    ASSERT_EQ(stat(34), 0);
    game::ItemObject* bought = nullptr;
    for (game::ItemObject* item : player().bag)
        if (item->a.get() == 851) bought = item;
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(testsupport::readItem(*bought, &character(), 11), kPiece950);
    EXPECT_EQ(bought->m.get(), 93);

    // Whatever the factory asked for on lines 2-5, and one more of the first.
    std::vector<int> ingredients;
    for (int line = 1; line <= 4; ++line) {
        const int code = testsupport::readItem(*bought, &character(), 31 + line);
        const int count = testsupport::readItem(*bought, &character(), 11 + line);
        // A need of 703 with count 3 adds three entries, one for each slot to fill. Codes outside
        // 701 to 707 ask for nothing and are left out, as in the preview.
        if (code >= 701 && code <= 707) ingredients.insert(ingredients.end(), static_cast<std::size_t>(count), code);
    }
    ASSERT_FALSE(ingredients.empty());
    ingredients.push_back(ingredients.front());
    // The entries go to slots 1 and up, one each, so 18 entries end at slot 18.
    ASSERT_LE(ingredients.size(), 18u);
    open(3);
    dragIn(bought);
    parkIngredients(ingredients);
    ASSERT_TRUE(forgeButtonOn()) << line(79) << " / " << line(80) << " / " << line(81);
    forgeAndConfirm();
    ASSERT_NE(parkedIn(0), nullptr);
    EXPECT_EQ(parkedIn(0)->a.get(), kPiece950);
    EXPECT_EQ(parkedCount(), 1);
    // Covers the surplus one too: whatever was parked is used up, not just the number asked for.
    for (int id = 701; id <= 707; ++id) EXPECT_EQ(countInBag(id), 0) << id;
    EXPECT_EQ(silver(), 0);
}

TEST_F(ForgeGoldRecipeTest, FullBagKeepsRecipeIngredientsAndSilver) {
    open(3);
    game::ItemObject* made = recipe(kPiece950, {{{702, 1}, {0, 0}, {0, 0}, {0, 0}}});
    dragIn(made);
    parkIngredients({702});
    // The bag is filled after the recipe and ingredient are parked, since both had to be made in
    // the bag first. The button stays on; the lack of room is found only after confirming.
    fillBag();
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();
    EXPECT_EQ(toast(), text(197));
    EXPECT_EQ(parkedIn(0), made);
    EXPECT_EQ(parkedCount(), 2);
    EXPECT_EQ(silver(), 1'000'000);
    EXPECT_FALSE(forgeButtonOn());
}

// Both passes are needed, 930 in slot 1 and 651 in slot 2. With one missing its row shows a red
// 0/1 and the result row stays empty. The price of 50 vạn takes 500'000 of the 1'000'000 silver.
TEST_F(ForgeGoldRecipeTest, SectPieceWithBothPassesTradesForARecipe) {
    open(4);
    EXPECT_EQ(line(SmithyView0::kItemLine), text(96) + " " + text(209) + " HKMP");
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    game::ItemObject* piece = bagItem(839);  // set group 31
    dragIn(piece);
    dragIn(bagItem(930), 1);
    EXPECT_EQ(line(SmithyView0::kItemLine), "Thủy Tiên trượng");
    EXPECT_EQ(line(79), "Lệnh rời thế lực 1/1");
    EXPECT_EQ(colour(79), kGreen);
    EXPECT_EQ(line(80), "Nửa lệnh bài phải 0/1");
    EXPECT_EQ(colour(80), kRed);
    EXPECT_EQ(line(82), "");
    EXPECT_FALSE(forgeButtonOn());

    dragIn(bagItem(651), 2);
    EXPECT_EQ(line(82), "Thành công nhận đồ phổ đúng phái");
    EXPECT_EQ(line(SmithyView0::kCostLine), text(87) + ": 50 " + text(293));
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();

    game::ItemObject* traded = parkedIn(0);
    ASSERT_NE(traded, nullptr);
    EXPECT_EQ(traded->a.get(), 851);
    EXPECT_EQ(traded->m.get(), 16);
    EXPECT_EQ(parkedCount(), 1);
    EXPECT_FALSE(player().bag.contains(piece));
    // Counts can't be negative, so a sum of 0 means both passes are gone.
    EXPECT_EQ(countInBag(930) + countInBag(651), 0);
    EXPECT_EQ(silver(), 500'000);
    EXPECT_EQ(toast(), "Nhận Rương bí ẩn");
}

TEST_F(ForgeGoldRecipeTest, TradeWithoutHeroTypesStopsAndKeepsEverything) {
    open(4);
    game::ItemObject* piece = bagItem(839);
    dragIn(piece);
    dragIn(bagItem(930), 1);
    dragIn(bagItem(651), 2);
    ASSERT_TRUE(forgeButtonOn());
    // Cleared only once the button is on, so the preview has passed and the stop has to come from
    // the trade itself. The piece, both passes and the silver must then be as before.
    player().heroDefs.clear();
    forgeAndConfirm();
    EXPECT_EQ(parkedIn(0), piece);
    EXPECT_EQ(parkedCount(), 3);
    EXPECT_EQ(countInBag(851), 0);
    EXPECT_EQ(silver(), 1'000'000);
}

}  // namespace
}  // namespace forge_gold_recipe_test
