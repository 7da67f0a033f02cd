// The forge played through the built game: reached from the blacksmith of building 3 on
// a new character, and on a prepared one a set item packed by the caster and unpacked by
// the blacksmith.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/SavedItems.h"
#include "support/ScriptDrag.h"

namespace smithy_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

/// Service 5 of the blacksmith (100, of six) and of the caster (752, of five).
const std::string kBlacksmithsFifth = citytest::npcRowTap(7, 4);
// The second argument counts rows from 0, so 4 is the fifth service; the first is one more than
// the number of services given above, 6 for the caster's five.
const std::string kCastersFifth = citytest::npcRowTap(6, 4);
// The first tap hits the forge button, which the dumps show at (205,30), and the second the
// dialog's OK. The half second between them lets the dialog come in; the last wait outlasts the
// two-second effect, so a dump after it sees the result.
constexpr const char* kForgeAndConfirm = "tap 205 30\nwait 0.5\ntap 335 180\nwait 2.5\n";

// The trailing wait lets the drop settle, since the next command in these scripts is a dump or a
// tap on the forge button.
std::string drag(float fromX, float fromY, float toX, float toY) {
    return testsupport::scriptDrag(fromX, fromY, toX, toY, 8) + "wait 0.5\n";
}


// Plain substring search. An empty text contains none of these parts, so a negative check means
// something only beside a check that the same subtree was found.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SmithyRun : public ::testing::Test {
protected:
    HostTempFolder temp_;
    // Declared after temp_ because it is built from it: members are constructed in this order and
    // destroyed in reverse, so the folder outlives the character.
    hosttest::PreparedCharacter character_{temp_};
};

TEST_F(SmithyRun, BlacksmithOpensTheBoxForgeAndRefusesTheStarterSword) {
    // One dump comes before the drag and one after it, which is why exactly two are expected.
    const std::string script = std::string(citytest::kCreateAndEnter) + citytest::kToBuilding3 + "tap 430 390\nwait 1\n" +
                               kBlacksmithsFifth + "dump\n" + drag(455, 385, 207, 243) + "dump\n";
    const GameRun run = character_.run(script, {.seed = std::nullopt, .more = {"--server", "none"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;

    // The space that ends the key keeps a longer tag starting with 2035 from matching.
    const std::string forge = dumpSubtree(dumps[0], "SmithyView0 tag=2035 ");
    ASSERT_FALSE(forge.empty()) << dumps[0];
    EXPECT_TRUE(has(forge, "tag=1 z=100") && has(forge, "text=\"Mở Rương trang bị\"")) << forge;
    EXPECT_TRUE(has(forge, "text=\"Cần Rương trang bị\"")) << forge;
    EXPECT_TRUE(has(forge, "text=\"Cần: 0\"")) << forge;
    EXPECT_TRUE(has(forge, "BagBoxObject tag=-1 z=0 pos=(207,243) scale=(1,1) frame=\"mvitemct8.png\"")) << forge;
    // The slot is still empty, so the forge button must be disabled.
    EXPECT_TRUE(has(dumpSubtree(forge, "Menu tag=222 "), "MenuItemSprite tag=1 z=0 pos=(205,30) scale=(1,1) enabled=0")) << forge;

    // The wooden sword is no box: refused, and back in the bag.
    EXPECT_TRUE(has(dumps[1], "text=\"Vật phẩm không phù hợp\"")) << dumps[1];
    const std::string after = dumpSubtree(dumps[1], "SmithyView0 tag=2035 ");
    EXPECT_TRUE(has(dumpSubtree(after, "CardBagView tag=190 "), "frame=\"itemicon1.png\"")) << after;
    // The slot's own frame is a BagBoxObject at the same position, so only the type and z=100 tell
    // a parked item from an empty slot.
    EXPECT_FALSE(has(after, "BagItemObject tag=-1 z=100 pos=(207,243)")) << after;
}

TEST_F(SmithyRun, CasterPacksASetItemAndTheBlacksmithUnpacksIt) {
    ASSERT_TRUE(character_.make("--level 30 --heroes 1 --silver 100000 --buildings 1,1,9 --items 101"));
    // Reads the save afresh on each call, so one lambda serves before and after the run. No sword
    // gives -2, which cannot be confused with a stored element of 0 or more.
    const auto swordElement = [this] {
        const testsupport::SavedItems saved(character_.data());
        const std::vector<pugi::xml_node> swords = saved.of(101);
        return swords.empty() ? -2 : swords[0].attribute("d").as_int(0);
    };
    const int element = swordElement();
    ASSERT_GE(element, 0);
    // The dumps fall after packing, after the blacksmith's forge opens and after unpacking. The
    // sword is gripped at y = 355, one 30-point bag row below the 385 used for the box, and is
    // still hit because it stands three cells high.
    const std::string script = std::string(citytest::kEnterOnOwnClock) + citytest::kToBuilding3 + "tap 730 390\nwait 1\n" + kCastersFifth +
                               drag(455, 355, 207, 243) + kForgeAndConfirm + "dump\n" +
                               "tap 30 450\nwait 0.5\n" + citytest::kToBuilding3 + "tap 430 390\nwait 1\n" + kBlacksmithsFifth +
                               "dump\n" + drag(455, 385, 207, 243) + kForgeAndConfirm + "dump\n";
    const GameRun run = character_.run(script, hosttest::kOwnClockAndSeed);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;

    // Packed: the box lies in slot 0 and the sword is gone.
    const std::string packed = dumpSubtree(dumps[0], "SmithyView0 tag=2035 ");
    ASSERT_FALSE(packed.empty()) << dumps[0];
    EXPECT_TRUE(has(packed, "text=\"Đóng gói trang bị\"")) << packed;
    // The quote after 632 is left open on purpose, so a frame name that goes on after the number
    // matches too.
    EXPECT_TRUE(has(packed, "BagItemObject tag=-1 z=100 pos=(207,243) scale=(1,1) frame=\"itemicon632")) << packed;
    EXPECT_FALSE(has(packed, "itemicon101.png")) << packed;
    EXPECT_TRUE(has(dumps[0], "text=\"Đóng gói vật phẩm thành công\"")) << dumps[0];
    // The label sets a point before the last four digits: 100,000 - 1,000 = 99,000 reads "9.9000",
    // and after the 10,000 for unpacking 89,000 reads "8.9000".
    EXPECT_TRUE(has(dumps[0], "Label tag=71 z=1201 pos=(432,460) scale=(0.6,0.6) text=\"9.9000\"")) << "1,000 silver paid";

    // The blacksmith's box forge: the box went back to the bag when the caster's forge closed.
    const std::string opened = dumpSubtree(dumps[1], "SmithyView0 tag=2035 ");
    EXPECT_TRUE(has(opened, "text=\"Mở Rương trang bị\"")) << opened;
    EXPECT_TRUE(has(dumpSubtree(opened, "CardBagView tag=190 "), "frame=\"itemicon632")) << opened;

    const std::string unpacked = dumpSubtree(dumps[2], "SmithyView0 tag=2035 ");
    EXPECT_TRUE(has(dumps[2], "text=\"Nhận được 1 Thanh Phong kiếm\"")) << dumps[2];
    EXPECT_TRUE(has(dumpSubtree(unpacked, "CardBagView tag=190 "), "frame=\"itemicon101.png\"")) << unpacked;
    EXPECT_FALSE(has(unpacked, "itemicon632")) << unpacked;
    EXPECT_TRUE(has(dumps[2], "text=\"8.9000\"")) << "10,000 more paid";

    // Saved: one sword of definition 101 with the prepared character's source mark, no box.
    const testsupport::SavedItems saved(character_.data());
    // Must hold before the lists are trusted: an unread save would also show no boxes.
    ASSERT_TRUE(saved.isRead());
    const std::vector<pugi::xml_node> swords = saved.of(101);
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_EQ(swords[0].attribute("m").as_int(), 1);
    EXPECT_TRUE(saved.of(632).empty());
    EXPECT_EQ(swordElement(), element) << "the element travels in the box";
}

}  // namespace
}  // namespace smithy_run_test
