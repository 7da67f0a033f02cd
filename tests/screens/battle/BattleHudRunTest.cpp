// The built game driven by a script as a player would: a new character's HP potions on
// the battle map, the battle's auto-battle settings opened and closed, and the potions saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharacterFile.h"
#include "core/ItemObject.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "core/SaveFilesReader.h"
#include "engine/FileUtils.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

namespace {

using hosttest::GameRun;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The dump line that holds `part`; "" when none.
std::string lineOf(const std::string& dump, const std::string& part) {
    const std::size_t at = dump.find(part);
    if (at == std::string::npos) return "";
    const std::size_t start = dump.rfind('\n', at) + 1;
    return dump.substr(start, dump.find('\n', at) - start);
}

/// The counter label on the HP potion button.
std::string hpCounter(const std::string& dump) {
    const std::size_t button = dump.find("pos=(80,35)");
    const std::size_t at = dump.find("Label tag=10 z=20 ", button);
    if (button == std::string::npos || at == std::string::npos) return "";
    const std::size_t text = dump.find("text=\"", at) + 6;
    return dump.substr(text, dump.find('"', text) - text);
}

class BattleHudRun : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::FileUtils::getInstance()->setWritablePath("");
        engine::FileUtils::getInstance()->setAssetsPath("");
    }
    /// The stack count of the first bag item of `definition` in the saved files; -1 none.
    int savedStack(int definition) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(temp_.file("data") + "/");
        files->setAssetsPath(GAME_BINARY_DIR "/assets");
        game::PlayerClass saved;
        if (!game::LoadClass().setPlayer(nullptr, &saved) || !game::CharacterFile::load(saved) ||
            !game::SaveFilesReader::readItemFile(saved)) {
            return -1;
        }
        for (game::ItemObject* item : saved.bag)
            if (item->a.get() == definition) return testsupport::readItem(*item, saved.character.get(), 51);
        return -1;
    }
    hosttest::HostTempFolder temp_;
};

TEST_F(BattleHudRun, TheHpPotionsRunOutTheSettingsLockTheMenuAndTheBagKeepsWhatWasLeft) {
    // A new character (fifty HP potions in its starter kit) fights the campaign's first
    // stage: the map, its first marker, stage 1 and Enter.
    std::string script = std::string(citytest::kCreateAndEnter) +
                         "tap 750 50\nwait 0.2\ntap 80 80\nwait 0.5\ntap 179 355\nwait 0.2\ntap 350 66\nwait 1\n";
    for (int press = 0; press < 4; ++press) script += "tap 80 35\nwait 1\ndump\n";
    // The settings' own close button, top right of the panel.
    script += "tap 770 420\nwait 1\ndump\ntap 690 433\nwait 1\ndump\nback\nwait 1\n";
    const GameRun result = hosttest::runGame({"--data", temp_.file("data"), "--seed", "7", "--clock",
                                              std::to_string(citytest::kScriptClock), "--script",
                                              temp_.write("run.txt", script)},
                                             temp_.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 6u) << result.out;
    ASSERT_TRUE(has(dumps[0], " play tag=3 ")) << dumps[0];

    EXPECT_EQ(hpCounter(dumps[0]), "2/3");
    EXPECT_EQ(hpCounter(dumps[1]), "1/3");
    EXPECT_EQ(hpCounter(dumps[2]), "0/3");
    EXPECT_EQ(hpCounter(dumps[3]), "0/3");
    EXPECT_TRUE(has(dumps[3], "text=\"Bạn đã dùng hết số lần sử dụng bình hp\"")) << dumps[3];

    EXPECT_TRUE(has(dumps[4], "AutoView tag=2022 z=1500 ")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "text=\"Bạn có đồng ý thoát trận đấu?\"")) << "the battle's own settings: " << dumps[4];
    EXPECT_TRUE(has(lineOf(dumps[4], "Menu tag=5 z=419 "), "enabled=0")) << dumps[4];
    EXPECT_FALSE(has(dumps[5], "AutoView")) << dumps[5];
    const std::string menu = lineOf(dumps[5], "Menu tag=5 z=419 ");
    EXPECT_FALSE(menu.empty() || has(menu, "enabled=0")) << menu;

    EXPECT_EQ(savedStack(601), 47);
}

}  // namespace
