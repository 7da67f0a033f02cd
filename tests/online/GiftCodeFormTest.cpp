/*
 * Checks the gift-code form's helpers on plain values, with neither a screen nor a server. A code
 * is judged by its length in bytes first, where 8 and 9 pass, and then, if it starts with a
 * lower-case v, by whether ten bag cells are free. The remaining tests cover the count of those
 * cells, the two languages of the messages, and the text that describes the player to the server.
 * Each test builds its own player, so they share no state.
 */
#include "online/GiftCodeForm.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace {

using game::GiftCodeForm;
using Verdict = GiftCodeForm::Verdict;

struct CodeCase {
    const char* code;
    int freeCells;
    Verdict verdict;
};

constexpr CodeCase kCodes[] = {
    {"ABCDEFG", 99, Verdict::WrongLength},      // 7 bytes
    {"ABCDEFGH", 0, Verdict::Passed},           // 8
    {"ABCDEFGHI", 0, Verdict::Passed},          // 9
    {"ABCDEFGHIJ", 99, Verdict::WrongLength},   // 10
    {"vABCDEFG", 10, Verdict::Passed},
    {"vABCDEFG", 9, Verdict::VoteNeedsRoom},
    {"vABCDEFGH", 9, Verdict::VoteNeedsRoom},
    {"VABCDEFG", 0, Verdict::Passed},           // only a lower-case v is a vote code
    {"vABCDEFGHI", 99, Verdict::WrongLength},   // length comes first
    {"\xC3\xA1\xC3\xA1\xC3\xA1\xC3\xA1", 0, Verdict::Passed},  // 4 letters, 8 bytes
};

TEST(GiftCodeForm, ChecksLengthInBytesThenRoomForVoteCodes) {
    for (const auto& c : kCodes) {
        SCOPED_TRACE(std::string(c.code) + " free " + std::to_string(c.freeCells));
        EXPECT_EQ(GiftCodeForm::checkName(c.code, c.freeCells), c.verdict);
    }
}

TEST(GiftCodeForm, CountsFreeBagCells) {
    game::PlayerClass player;
    EXPECT_EQ(GiftCodeForm::freeBagCells(player), 99);
    // Fills 90 of the 99 cells, leaving 9, one short of what a vote code needs; freeing one cell
    // below reaches that limit of 10.
    for (int cell = 0; cell < 90; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    EXPECT_EQ(GiftCodeForm::freeBagCells(player), 9);
    player.bagGrid.reset(0);
    EXPECT_EQ(GiftCodeForm::freeBagCells(player), 10);
}

TEST(GiftCodeForm, CooldownAndRoomTextsFollowTheLanguage) {
    game::PlayerClass player;
    player.l.set(2);
    EXPECT_EQ(GiftCodeForm::cooldownText(player, 12), "Please wait...(12 seconds)");
    EXPECT_EQ(GiftCodeForm::voteRoomText(player), "Code vote requires at least 10 boxes in the inventory");
    player.l.set(1);
    EXPECT_EQ(GiftCodeForm::cooldownText(player, 3), "Xin chờ giây lát...(3 giây)");
    EXPECT_EQ(GiftCodeForm::voteRoomText(player), "Code vote game cần tối thiểu 10 ô trong túi đồ");
}

TEST(GiftCodeForm, BonusValueDescribesCharacterAndStanding) {
    game::PlayerClass player;
    player.character = std::make_unique<game::CharObject>();
    player.character->tc.set(1'780'000'000u);
    player.character->idr.set(-42);
    player.character->cas.set(17);
    player.hasAccount.set(true);
    player.xuser.set("hero01");
    EXPECT_EQ(GiftCodeForm::parabonus(player), "1780000000  |  -42  |  17  |  1  |  hero01");

    // Signed out after a speed-up: the flag reads 0 and the value ends with the separator.
    player.hasAccount.set(false);
    // The name hero01 is still stored, so the empty last part comes from the player's state and
    // not from a missing name.
    player.trustedClient.set(false);
    EXPECT_EQ(GiftCodeForm::parabonus(player), "1780000000  |  -42  |  17  |  0  |  ");

    // `tc` past 2^31 travels as signed text.
    player.character->tc.set(3'000'000'000u);
    // 3000000000 - 4294967296 = -1294967296, which is 11 characters with its sign.
    EXPECT_EQ(GiftCodeForm::parabonus(player).substr(0, 11), "-1294967296");
}

}  // namespace
