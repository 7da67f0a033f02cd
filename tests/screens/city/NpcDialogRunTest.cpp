// The NPC dialog driven through the built game: a quest taken from the steward's quest
// list, and a training map chosen through the ticket picker.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::dumpsOf;
using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr const char* kToSteward = "tap 205 455\nwait 1\ntap 280 390\nwait 0.5\n";
constexpr const char* kToPicker = "tap 570 50\nwait 0.5\ntap 750 30\nwait 0.5\n";

bool readPair(const std::string& line, const char* key, float& a, float& b) {
    const std::size_t at = line.find(key);
    return at != std::string::npos && std::sscanf(line.c_str() + at + std::string(key).size(), "(%f,%f)", &a, &b) == 2;
}

/// Where a point of the dialog lands on the screen, worked out from the dialog's dumped
/// position, scale, title and first row: the dump prints no sizes, and the dialog's
/// height follows its title.
class DialogOnScreen {
public:
    explicit DialogOnScreen(const std::string& dialog) {
        std::istringstream lines(dialog);
        std::string line;
        std::getline(lines, line);
        ok_ = readPair(line, "pos=", x_, y_) && readPair(line, "scale=", sx_, sy_);
        while (std::getline(lines, line)) {
            float x = 0, y = 0;
            if (line.find(" Label tag=21 ") != std::string::npos && readPair(line, "pos=", x, y)) titleY_ = y;
            if (line.find("ControlObject ") != std::string::npos && topRow_ < 0 && readPair(line, "pos=", x, y)) topRow_ = y;
        }
        ok_ = ok_ && titleY_ > 0 && topRow_ > 0;
    }
    bool ok() const { return ok_; }
    /// The title's unscaled height, from its place above the top row.
    float titleHeight() const { return (titleY_ - topRow_ - 20.0f) / 0.3f; }
    /// The screen point of row `fromBottom` (0 the bottom row) of a menu of `rows` rows.
    std::string tapRow(int rows, int fromBottom) const {
        const float y0 = rows < 5 ? 150.0f - 30.0f * static_cast<float>(rows) : 20.0f;
        const float height = y0 + 30.0f * static_cast<float>(rows - 1) + 30.0f + 0.6f * titleHeight();
        const float localY = y0 + 30.0f * static_cast<float>(fromBottom);
        const float screenX = x_ + (300.0f - 249.5f) * sx_;
        const float screenY = y_ + (localY - height / 2.0f) * sy_;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "tap %.0f %.0f\nwait 0.5\n", screenX, screenY);
        return buffer;
    }

private:
    bool ok_ = false;
    float x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, titleY_ = -1, topRow_ = -1;
};

class NpcDialogRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", temp_.file("data"), "--seed", "7", "--clock",
                                  std::to_string(citytest::kScriptClock), "--script", temp_.write("run.txt", script),
                                  "--dump"},
                                 temp_.path());
    }
    HostTempFolder temp_;
};

TEST_F(NpcDialogRun, TheStewardsQuestAndATrainingTicket) {
    // First look: the steward's menu and the ticket picker, to find their rows.
    const GameRun looked = run(std::string(citytest::kCreateAndEnter) + kToSteward + "dump\n");
    ASSERT_EQ(looked.exitCode, 0) << looked.err;
    const std::vector<std::string> first = dumpsOf(looked.out);
    ASSERT_GE(first.size(), 1u) << looked.out;
    const std::string steward = dumpSubtree(first[0], "NpcView tag=2020 z=1000 ");
    ASSERT_FALSE(steward.empty()) << first[0];
    // Four services and the close row, labelled.
    EXPECT_EQ(hosttest::occurrences(dumpSubtree(steward, "Menu tag=22 "), "ControlObject "), 5) << steward;
    EXPECT_NE(steward.find("text=\"Nhận nhiệm vụ\""), std::string::npos) << steward;
    const DialogOnScreen dialog(steward);
    ASSERT_TRUE(dialog.ok()) << steward;

    // The quest row is the second from the bottom of five; quest 1 is then the only quest
    // a new character may take, above the back row. The picker's and the band's titles are
    // one line, as the steward's.
    const GameRun played = run(std::string(citytest::kEnter) + kToSteward + dialog.tapRow(5, 1) + "dump\n" +
                               dialog.tapRow(2, 1) + "dump\n" + kToPicker + "dump\n" + dialog.tapRow(4, 3) +
                               "dump\n" + dialog.tapRow(5, 4) + "wait 1\ndump\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<std::string> dumps = dumpsOf(played.out);
    ASSERT_GE(dumps.size(), 5u) << played.out;

    const std::string quests = dumpSubtree(dumps[0], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(quests.find("Dẹp loạn sơn tặc"), std::string::npos) << quests;
    EXPECT_EQ(dumps[1].find("NpcView"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("text=\"Nhận nhiệm vụ thành công\""), std::string::npos) << dumps[1];
    const game::EnvelopeRead questFile =
        game::SaveEnvelope::readFile(temp_.file("data") + "/" + game::SaveFileNames::questFile(1), game::constants::kSaveKey);
    ASSERT_TRUE(questFile) << "the quest file";
    const pugi::xml_node quest1 = questFile.document->child("at").find_child_by_attribute("a", "i", "1");
    EXPECT_STREQ(quest1.attribute("g").value(), "true");

    const std::string picker = dumpSubtree(dumps[2], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(picker.find("text=\"Chọn bản đồ luyện công (Tiêu hao 1 Vé luyện công)\""), std::string::npos) << picker;
    EXPECT_FLOAT_EQ(DialogOnScreen(picker).titleHeight(), dialog.titleHeight()) << "a one-line title\n" << picker;
    const std::string band = dumpSubtree(dumps[3], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(band.find("Bãi luyện công (cấp 1)"), std::string::npos) << band;
    EXPECT_NE(dumps[4].find(" play tag=3 "), std::string::npos) << dumps[4];
}

}  // namespace
