/*
 * Creates items of many categories, saves them with the item file and loads them into a second
 * player. Each item is copied cell by cell into a plain Cells struct before the save and compared
 * with its loaded counterpart, check words included. The guarded values are then read through the
 * accessors, to show that they still decode.
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "core/ItemFile.h"
#include "core/SaveFilesReader.h"
#include "core/SaveTestSupport.h"
#include "support/InSaveBatch.h"

using namespace itemtest;

namespace {

class ItemSaveTest : public testsupport::SaveFolders, public FactoryWorld {
protected:
    void SetUp() override {
        SaveFolders::SetUp();
        player.character = testsupport::makeSavedCharacter(30, 0);
    }

    // Holds the stored cell values as they are, not decoded. cellsOf fills the struct by position,
    // so a new cell has to go into both lists at the same place.
    struct Cells {
        int a, b, z, c, d, e, f, g, m, s;
        std::uint32_t u, ck, ck4;
        std::array<int, 7> h, i;
        bool operator==(const Cells&) const = default;
    };
    static Cells cellsOf(const game::ItemObject& item) {
        Cells cells{item.a.get(), item.b.get(), item.z.get(), item.c.get(), item.d.get(), item.e.get(), item.f.get(),
                    item.g.get(), item.m.get(), item.s.get(), item.u.get(), item.ck.get(), item.ck4.get(), {}, {}};
        for (std::size_t k = 0; k < 7; ++k) {
            cells.h[k] = item.h[k].get();
            cells.i[k] = item.i[k].get();
        }
        return cells;
    }
};

TEST_F(ItemSaveTest, CreatedItemsOfEveryCategorySurviveTheItemFile) {
    for (const int id : {1, 2, 3, 4}) addHeroType(id);
    addSkill(31200, 1, 10);
    addSkill(8001, 1, 50, 20, 1);
    addSkill(8002, 1, 50, 20, 0);
    addMonster(14);
    struct Made {
        int id;
        int type;
        int group;
        int rollMode;
    };
    const Made made[] = {{120, 2, 0, 0}, {121, 1, 0, 0}, {710, 1, 7, 10}, {453, 6, 155, 0}, {130, 10, 0, 0},
                         {131, 11, 0, 0}, {132, 12, 0, 0}, {133, 13, 0, 0}, {212, 25, 0, 10}, {234, 30, 0, 0},
                         {245, 31, 0, 0}, {558, 100, 0, 0}, {661, 301, 0, 0}, {671, 303, 0, 0}, {672, 305, 0, 0},
                         {851, 400, 0, 0}, {906, 451, 0, 0}, {928, 460, 0, 0}, {140, 20, 0, 0}};
    // A fixed seed makes the unscripted rolls repeat from run to run.
    engine::Random::seed(2024);
    std::vector<Cells> written;
    for (const Made& m : made) {
        SCOPED_TRACE(m.id);
        game::ItemObject* item = make(addItemDef(m.id, m.type, m.group), 3, false, 0, m.rollMode);
        ASSERT_NE(item, nullptr);
        // Even ids get a mark and odd ids stay unmarked, so both forms go through the file.
        if (m.id % 2 == 0) factory.addFridx(item, 90, game::addFridxCheck(m.id, 90));
    }
    // Copied after the stamping, which changes cells, and in bag order, because the loaded bag is
    // compared index by index.
    for (const game::ItemObject* item : player.bag) written.push_back(cellsOf(*item));
    ASSERT_TRUE(testsupport::inSaveBatch([&] { return game::ItemFile::save(player); }));

    game::PlayerClass fresh;
    for (const auto& [id, definition] : player.itemDefs) fresh.itemDefs.setObject(id, definition);
    // The accessors read an item together with its character, so the loaded items need the same
    // one. From here on player has none.
    fresh.character = std::move(player.character);
    ASSERT_TRUE(game::SaveFilesReader::readItemFile(fresh));
    ASSERT_EQ(fresh.bag.size(), written.size());
    for (std::size_t n = 0; n < written.size(); ++n) {
        SCOPED_TRACE(written[n].a);
        game::ItemObject& item = *fresh.bag[n];
        EXPECT_EQ(cellsOf(item), written[n]);
        EXPECT_EQ(item.u.get(), game::itemThirdCheck(item));
        // Reading the seven line values must not give the sentinel, the result these tests treat
        // as a failed access.
        for (int code = 11; code <= 17; ++code) EXPECT_NE(testsupport::readItem(item, fresh.character.get(), code), game::kGuardSentinel);
        EXPECT_EQ(testsupport::readItem(item, fresh.character.get(), 51), 3);
    }
}

}  // namespace
