// The hero screen driven through the built game as a player would: open a hero from the
// city map, wear the starter sword by dragging it, pack it back with unequip-all, spend a
// point and leave; the next visit finds the box in the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

std::string drag(float fromX, float fromY, float toX, float toY, int steps) {
    return testsupport::scriptDrag(fromX, fromY, toX, toY, steps) + "wait 0.5\n";
}


class HeroScreenRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) { return character_.run(script); }
    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

TEST_F(HeroScreenRun, WearsPacksAndSpendsAsThePlayerSeesIt) {
    const std::string openHero = "tap 180 120\nwait 1\n";
    const GameRun first = run(std::string(citytest::kCreateAndEnter) + openHero + "dump\n" + drag(455, 385, 386, 264, 8) +
                              "dump\ntap 370 47\nwait 0.5\ntap 335 180\nwait 0.5\ndump\ntap 33 200\nwait 0.5\n"
                              "tap 255 226\nwait 0.5\ntap 30 450\nwait 0.5\nback\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 3u) << first.out;

    const std::string screen = dumpSubtree(dumps[0], "HeroView tag=2008 ");
    ASSERT_NE(screen.find("HeroView tag=2008 z=500 pos=(400,240) scale=(1,1) frame=\"formmirek0.png\""), std::string::npos)
        << dumps[0];
    EXPECT_NE(screen.find("HeroViewTab2 tag=102 z=4 pos=(225,180)"), std::string::npos);
    const std::string bag = dumpSubtree(screen, "CardBagView tag=190 z=4 pos=(605,220)");
    EXPECT_NE(bag.find("BagItemObject tag=-1 z=100 pos=(30,330) scale=(1,1) frame=\"itemicon1.png\""), std::string::npos)
        << bag;

    // The sword dragged onto the weapon slot stands there.
    const std::string worn = dumpSubtree(dumps[1], "HeroViewTab2 tag=102 ");
    EXPECT_NE(worn.find("BagItemObject tag=-1 z=100 pos=(386,247) scale=(1,1) frame=\"itemicon1.png\""), std::string::npos)
        << worn;
    EXPECT_EQ(dumpSubtree(dumps[1], "CardBagView tag=190 ").find("itemicon1.png"), std::string::npos);

    // Unequip-all answered OK: the toast, and a box in the bag.
    EXPECT_NE(dumps[2].find("text=\"Đã tháo 1 trang bị vào hộp trong túi đồ\""), std::string::npos) << dumps[2];
    EXPECT_NE(dumpSubtree(dumps[2], "CardBagView tag=190 ").find("frame=\"itemicon632.png\""), std::string::npos);
    EXPECT_EQ(dumpSubtree(dumps[2], "HeroViewTab2 tag=102 ").find("BagItemObject"), std::string::npos);

    // Saved on leaving: the hero wears nothing and has spent one point on strength.
    const game::EnvelopeRead heroes = game::SaveEnvelope::readFile(
        character_.data() + "/" + game::SaveFileNames::heroFile(1, 0), game::constants::kSaveKey);
    ASSERT_TRUE(heroes);
    int spent = 0;
    for (const pugi::xml_node hero : heroes.document->child("at").children("a")) {
        if (hero.attribute("t1").as_int() != 1) continue;
        ++spent;
        EXPECT_FALSE(hero.child("it").first_child()) << "the packed sword is no longer worn";
    }
    EXPECT_EQ(spent, 1);

    const GameRun second = run(std::string(citytest::kEnter) + openHero + "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = hosttest::dumpsOf(second.out);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(dumpSubtree(again[0], "CardBagView tag=190 ").find("frame=\"itemicon632.png\""), std::string::npos) << again[0];
}

TEST_F(HeroScreenRun, PreparedBagMovesAPlateAndWearsTwoPiecesAtOnce) {
    ASSERT_TRUE(character_.make("--level 30 --heroes 2 --items 20,3,3,1"));
    // The plate (2 x 4) from cell 0 to the finger's cell 51: its corner lands on cell 28.
    // The first ring and the sword onto their slots, then both packed at once.
    const std::string script = std::string(citytest::kEnterOnOwnClock) + "tap 180 120\nwait 1\n" +
                               drag(470, 340, 665, 265, 8) + "dump\n" + drag(515, 385, 229, 263, 8) +
                               drag(575, 355, 386, 263, 8) + "dump\ntap 370 47\nwait 0.5\ntap 335 180\nwait 0.5\ndump\n";
    const GameRun result = character_.run(script, hosttest::kOwnClockAndSeed);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 3u) << result.out;
    EXPECT_NE(dumpSubtree(dumps[0], "CardBagView tag=190 ").find("pos=(225,255) scale=(1,1) frame=\"itemicon20.png\""),
              std::string::npos)
        << dumps[0];
    const std::string worn = dumpSubtree(dumps[1], "HeroViewTab2 tag=102 ");
    EXPECT_NE(worn.find("pos=(229,247) scale=(1,1) frame=\"itemicon3.png\""), std::string::npos) << worn;
    EXPECT_NE(worn.find("pos=(386,247) scale=(1,1) frame=\"itemicon1.png\""), std::string::npos) << worn;
    EXPECT_NE(dumps[2].find("text=\"Đã tháo 2 trang bị vào hộp trong túi đồ\""), std::string::npos) << dumps[2];
    const std::string bag = dumpSubtree(dumps[2], "CardBagView tag=190 ");
    std::size_t boxes = 0;
    for (std::size_t at = bag.find("itemicon632.png"); at != std::string::npos; at = bag.find("itemicon632.png", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 2u) << bag;
}

/// The "a" records of a save file's root.
std::size_t recordsOf(const std::string& path) {
    const game::EnvelopeRead file = game::SaveEnvelope::readFile(path, game::constants::kSaveKey);
    if (!file) return 0;
    std::size_t records = 0;
    for (const pugi::xml_node record : file.document->child("at").children("a")) {
        (void)record;
        ++records;
    }
    return records;
}

TEST_F(HeroScreenRun, CultivationItemUseAndDismissalAsThePlayerMeetsThem) {
    const std::string openHero = "tap 180 120\nwait 1\n";
    const GameRun created = run(std::string(citytest::kCreateAndEnter) + "back\nwait 2\n");
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const std::string itemFile = character_.data() + "/" + game::SaveFileNames::itemFile(1);
    const std::size_t itemsBefore = recordsOf(itemFile);
    ASSERT_GT(itemsBefore, 0u);

    // A point spent on strength, then the cultivation tab (the meridians tab is hidden at
    // level 1), the item-use tab and the potential reset of its second row, confirmed.
    const GameRun used = run(std::string(citytest::kEnter) + openHero + "tap 33 200\nwait 0.5\ntap 255 226\nwait 0.5\n" +
                             "tap 630 427\nwait 0.5\ndump\ntap 600 45\nwait 0.5\ndump\n" +
                             "tap 735 303\nwait 0.5\ntap 335 180\nwait 0.5\ndump\n");
    ASSERT_EQ(used.exitCode, 0) << used.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(used.out);
    ASSERT_EQ(dumps.size(), 3u) << used.out;
    const std::string cultivation = dumpSubtree(dumps[0], "HeroViewTab10 tag=110 ");
    ASSERT_FALSE(cultivation.empty()) << dumps[0];
    const std::string experienceRow = dumpSubtree(cultivation, "ControlObject tag=2 ");
    EXPECT_NE(experienceRow.find("text=\"20\""), std::string::npos) << experienceRow;
    const std::string buttons = dumpSubtree(cultivation, "Menu tag=20 ");
    EXPECT_NE(buttons.find("pos=(300,300)"), std::string::npos) << buttons;
    const std::size_t second = buttons.find("pos=(300,300)");
    EXPECT_NE(buttons.find("enabled=0", second), std::string::npos) << "the hero stands at the character's level";
    EXPECT_FALSE(dumpSubtree(dumps[1], "HeroViewTab9 tag=109 ").empty()) << dumps[1];
    EXPECT_NE(dumps[2].find("text=\"Sử dụng [Nửa lệnh bài phải] thành công\""), std::string::npos) << dumps[2];

    // Saved at once: the point is back and the half of the pass is gone.
    EXPECT_EQ(recordsOf(itemFile), itemsBefore - 1);
    const game::EnvelopeRead heroes = game::SaveEnvelope::readFile(
        character_.data() + "/" + game::SaveFileNames::heroFile(1, 0), game::constants::kSaveKey);
    ASSERT_TRUE(heroes);
    for (const pugi::xml_node hero : heroes.document->child("at").children("a"))
        EXPECT_EQ(hero.attribute("t1").as_int(), 0);

    const GameRun dismissal = run(std::string(citytest::kEnter) + openHero + "tap 130 97\nwait 0.5\ntap 605 150\nwait 0.2\ndump\n");
    ASSERT_EQ(dismissal.exitCode, 0) << dismissal.err;
    const std::vector<std::string> last = hosttest::dumpsOf(dismissal.out);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_FALSE(dumpSubtree(last[0], "HeroViewTab11 tag=111 ").empty()) << last[0];
    EXPECT_NE(last[0].find("text=\"Cần bỏ tướng ra khỏi đội hình tấn công\""), std::string::npos) << last[0];
}

}  // namespace
