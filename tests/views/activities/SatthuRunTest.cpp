// An assassin mission as a player takes it in the built game: the board in the quest list
// draws it, Go takes the squad to its training map, auto battle left to run meets the target
// and kills it, and back in the city the board pays into the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharObject.h"
#include "core/CharacterFile.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"

namespace satthu_run_test {
namespace {

using hosttest::dumpSubtree;
using hosttest::GameRun;

/// The steward (NPC 10 of building 1), his quest service, the assassin board's row of the
/// list and the action button, which opens the board.
const std::string kToBoard = std::string("tap 205 455\nwait 1\ntap 280 390\nwait 1\n") + citytest::npcRowTap(6, 1) +
                             "tap 570 365\nwait 0.5\ntap 200 30\nwait 1\n";
/// The board's Go, the question's OK, then auto battle at double speed.
constexpr const char* kGoAndFight = "tap 565 30\nwait 0.5\ntap 335 180\nwait 3\ntap 720 30\nwait 0.1\ntap 770 30\n";
/// Ten minutes of the battle clock at double speed, looked at every two seconds.
constexpr int kLooks = 150;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The first dump from `from` on that holds `part`; the dumps' size when none does.
std::size_t firstWith(const std::vector<std::string>& dumps, const std::string& part, std::size_t from = 0) {
    for (std::size_t n = from; n < dumps.size(); ++n)
        if (has(dumps[n], part)) return n;
    return dumps.size();
}

class SatthuRun : public ::testing::Test {
protected:
    /// The saved character's value of an assassin cell.
    std::string saved(const char* cell) const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            character_.data() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        if (!read) return "<unreadable>";
        return read.document->child("at").child("a").attribute(cell).value();
    }
    /// The saved character's silver, read back through the guarded reads.
    long long savedSilver() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            character_.data() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        if (!read) return -1;
        game::CharObject record;
        game::CharacterFile::readRecord(read.document->child("at").child("a"), record);
        return 10'000LL * game::readStat(record, game::CharacterRead::SilverUnits) +
               game::readStat(record, game::CharacterRead::SilverRest);
    }

    hosttest::HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

TEST_F(SatthuRun, AMissionTakenAtTheBoardIsFoughtOnItsMapAndPaidIntoTheSave) {
    ASSERT_TRUE(character_.prepare("--level 100 --heroes 5 --hero-level 100 --seed 3"));
    std::string fight = std::string(citytest::kEnter) + kToBoard + "dump\n" + kGoAndFight;
    for (int look = 0; look < kLooks; ++look) fight += "wait 2\ndump\n";
    const GameRun first = character_.run(fight + "back\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), static_cast<std::size_t>(kLooks) + 1) << first.out;

    const std::string board = dumpSubtree(dumps[0], "SatthuView tag=2026 ");
    ASSERT_FALSE(board.empty()) << dumps[0];
    EXPECT_TRUE(has(board, "text=\"Bản đồ thế giới ")) << "the mission names its map\n" << board;
    const std::string map = saved("stv");
    ASSERT_NE(map, "0");

    const std::size_t appeared = firstWith(dumps, "text=\"Boss sát thủ xuất hiện hãy mau tiêu diệt\"", 1);
    ASSERT_LT(appeared, dumps.size()) << "the target came on its training map";
    EXPECT_TRUE(has(dumps[appeared], " play tag=3 "));
    const std::size_t killed = firstWith(dumps, "text=\"Đã đạt Nhiệm vụ sát thủ 1\"", appeared);
    ASSERT_LT(killed, dumps.size()) << "and fell to the squad";
    EXPECT_EQ(saved("stt"), "-1") << "leaving the battle saved the finished mission";
    EXPECT_EQ(saved("stv"), map);

    const long long silverBefore = savedSilver();
    ASSERT_GE(silverBefore, 0);
    const GameRun second = character_.run(std::string(citytest::kEnter) + kToBoard + "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> city = hosttest::dumpsOf(second.out);
    ASSERT_EQ(city.size(), 1u) << second.out;
    EXPECT_TRUE(has(city[0], "text=\"Nhận thưởng nhiệm vụ sát thủ thành công\"")) << city[0];
    EXPECT_GT(savedSilver(), silverBefore) << "the board paid silver into the save";
    EXPECT_EQ(saved("stt"), "0");
    EXPECT_EQ(saved("stv"), "0");
    EXPECT_EQ(saved("sti"), "1") << "one mission done, in the save";
}

}  // namespace
}  // namespace satthu_run_test
