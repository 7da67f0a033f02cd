// The rank cache files: each form writes its attributes in its fixed order and reads them
// back into the same cells.
#include "core/RankCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveEnvelope.h"
#include "core/SaveTestSupport.h"
#include "engine/AutoreleasePool.h"
#include "support/WritableFolderTest.h"

namespace {

constexpr std::string_view kKey = "a key of our own";

class RankCacheTest : public testsupport::WritableFolderTest {
protected:
    // Drains the autorelease pool before the base teardown, so objects that create() or read()
    // left in it are released while the fixture still stands.
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        WritableFolderTest::TearDown();
    }
};

TEST_F(RankCacheTest, EachFormKeepsItsAttributesInOrderAndReadsThemBack) {
    struct Case {
        game::RankForm form;
        std::vector<std::string> names;
    };
    // The names stand in the order the form must write them. The two lists differ in length, 10
    // and 7, so the size used as the trace tells which form broke.
    const Case cases[] = {
        {game::RankForm::Ranking, {"id", "na", "rs", "lv", "mp", "tp", "vl1", "sk", "it", "ra"}},
        {game::RankForm::Race, {"id", "na", "sc", "aid", "isg", "ra", "id0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.size());
        engine::RefVector<game::RankObjectOpen> entries;
        game::RankObjectOpen* entry = game::RankObjectOpen::create();
        // 1031 and 1030 sit one apart on purpose of comparison: if two cells were swapped on the
        // way to disk or back, the values below would no longer match. The -5 covers a negative
        // number.
        entry->id.set(1031);
        entry->name.set("Ann");
        entry->firstNumber.set(1030);
        entry->secondNumber.set(-5);
        entry->thirdNumber.set(77);
        entry->fifthNumber.set(1);
        entry->rank.set(4);
        entries.pushBack(entry);
        const std::string path = writable("page.bin");
        ASSERT_TRUE(game::RankCache::write(entries, path, kKey, c.form));
        const game::EnvelopeRead file = game::SaveEnvelope::readFile(path, kKey);
        ASSERT_TRUE(file);
        // Looks at the opened envelope itself. Reading back through RankCache alone would also
        // pass if writer and reader agreed on a wrong order.
        EXPECT_EQ(testsupport::attributeNames(file.document->child("at").child("a")), c.names);
        const engine::RefVector<game::RankObjectOpen> back = game::RankCache::read(path, kKey, c.form);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->id.get(), 1031);
        EXPECT_EQ(back[0]->name.str(), "Ann");
        EXPECT_EQ(back[0]->firstNumber.get(), 1030);
        EXPECT_EQ(back[0]->secondNumber.get(), -5);
        EXPECT_EQ(back[0]->thirdNumber.get(), 77);
        EXPECT_EQ(back[0]->fifthNumber.get(), 1);
        EXPECT_EQ(back[0]->rank.get(), 4);
    }
}

}  // namespace
