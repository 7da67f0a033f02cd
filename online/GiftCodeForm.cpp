/*
 * Stateless rules for a typed gift code and the texts around it. The caller counts the free cells,
 * hands them in with the code and gets a verdict; message texts follow the player's language, and
 * the bonus text is put together from the player's record, which is only read.
 */
#include "online/GiftCodeForm.h"

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace game {
namespace {

constexpr int kVietnamese = 1;

bool isVietnamese(const PlayerClass& player) { return player.l.get() == kVietnamese; }

}  // namespace

GiftCodeForm::Verdict GiftCodeForm::checkName(std::string_view code, int freeCells) {
    if (code.size() < kShortestCode || code.size() > kLongestCode) return Verdict::WrongLength;
    // front() needs a non-empty code, which the length test above guarantees.
    if (code.front() == 'v' && freeCells < kVoteFreeCells) return Verdict::VoteNeedsRoom;
    return Verdict::Passed;
}

int GiftCodeForm::freeBagCells(const PlayerClass& player) {
    // With 92 of the 99 cells taken this gives 7, too few for a vote code.
    return static_cast<int>(player.bagGrid.size() - player.bagGrid.count());
}

std::string GiftCodeForm::cooldownText(const PlayerClass& player, unsigned secondsLeft) {
    const std::string seconds = std::to_string(secondsLeft);
    return isVietnamese(player) ? "Xin chờ giây lát...(" + seconds + " giây)"
                                : "Please wait...(" + seconds + " seconds)";
}

std::string GiftCodeForm::voteRoomText(const PlayerClass& player) {
    return isVietnamese(player) ? "Code vote game cần tối thiểu 10 ô trong túi đồ"
                                : "Code vote requires at least 10 boxes in the inventory";
}

std::string GiftCodeForm::parabonus(const PlayerClass& player) {
    const CharObject* c = player.character.get();
    // `tc` is unsigned on the record; it travels as signed decimal text like every number.
    const std::int32_t tc = c ? static_cast<std::int32_t>(c->tc.get()) : 0;
    const std::int32_t idr = c ? c->idr.get() : 0;
    const std::int32_t cas = c ? c->cas.get() : 0;
    const std::string user = player.hasAccount.get() ? player.xuser.str() : std::string();
    // Numbers 5, 7 and 2, trusted and signed out, give "5  |  7  |  2  |  1  |  ": the last
    // separator stays, so there are still five fields.
    std::string text = std::to_string(tc);
    for (const std::string& field :
         {std::to_string(idr), std::to_string(cas), std::string(player.trustedClient.get() ? "1" : "0"), user}) {
        text += kBonusSeparator;
        text += field;
    }
    return text;
}

}  // namespace game
