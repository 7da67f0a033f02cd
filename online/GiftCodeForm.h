#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class PlayerClass;

/// The rules of the online gift-code form: the code's shape, the cooldown between sends
/// and the bonus value that tells the server who sends it. The server judges the code.
class GiftCodeForm {
public:
    static constexpr std::size_t kShortestCode = 8;
    static constexpr std::size_t kLongestCode = 9;
    /// A code beginning with a lower-case "v" is a vote code; its gifts need this much room.
    static constexpr int kVoteFreeCells = 10;
    static constexpr unsigned kCooldownSeconds = 15;
    static constexpr int kTextWrongLength = 107;
    static constexpr std::string_view kBonusSeparator = "  |  ";

    enum class Verdict { Passed, WrongLength, VoteNeedsRoom };

    /// Length in bytes, then the vote code's room in the bag.
    static Verdict checkName(std::string_view code, int freeBagCells);
    /// Free cells of the 11 x 9 bag grid.
    static int freeBagCells(const PlayerClass& player);

    /// "Please wait...(n seconds)" in the player's language.
    static std::string cooldownText(const PlayerClass& player, unsigned secondsLeft);
    static std::string voteRoomText(const PlayerClass& player);

    /// `tc`, `idr`, `cas`, the trusted-client flag (1 or 0) and `xuser` ("" when signed
    /// out), joined by the separator; zeros for the character's fields without a character.
    static std::string parabonus(const PlayerClass& player);
};

}  // namespace game
