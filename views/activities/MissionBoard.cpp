/*
 * Holds the steps that a mission board needs around a cancel: drawing the cost, asking the
 * question through the host and taking the silver, together with the character's check words. The
 * functions are static and keep no state; what they change lies in the board's nodes, the host and
 * the character passed in.
 */
#include "views/activities/MissionBoard.h"

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "views/PopupLook.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kLineY = 70.0f;
constexpr int kCancelText = 288;
constexpr int kCostText = 87;
constexpr int kTenThousandText = 293;
constexpr int kNoSilverText = 89;
constexpr int kDialogCode = -6666;

}  // namespace

void MissionBoard::addCostLine(engine::Node& board, ActionDelegate& host, float left, float coinGap, int z) {
    engine::Label* cost = PopupWidgets::label(formatText("%s %s: %d %s", host.getText(kCancelText).c_str(),
                                                         host.getText(kCostText).c_str(), 1,
                                                         host.getText(kTenThousandText).c_str()),
                                              kTextScale, {left, kLineY});
    PopupWidgets::placeLeftEdge(cost, left);
    board.addChild(cost, z);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("mvgold.png");
    // The label's own width is unscaled, so it is multiplied by the text scale first. A width of
    // 200 with left 25 and gap 20 puts the coin at 120 + 25 + 20 = 165.
    coin->setPosition(cost->getContentSize().width * kTextScale + left + coinGap, kLineY);
    board.addChild(coin, z);
}

void MissionBoard::ask(engine::Node& board, ActionDelegate& host, int tag, int menuTag, int answer,
                       const std::string& question) {
    host.actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    // The menu is not switched on again here; the board has to do that once the question is
    // answered.
    PopupLook::setMenusEnabled(board, {menuTag}, false);
    host.viewDialog(kDialogCode, tag, answer, question, true, 0, 0);
}

bool MissionBoard::payCancel(ActionDelegate& host, CharObject& character) {
    const GuardedReads reads(host, &character);
    // Silver is kept in two parts: 3 units and a rest of 500 make 30,500. The LL factor makes the
    // product 64 bits wide.
    const long long silver = reads.stat(CharacterRead::SilverUnits) * 10'000LL + reads.stat(CharacterRead::SilverRest);
    if (silver < kCancelCost) {
        host.openMessage(host.getText(kNoSilverText));
        return false;
    }
    // The mission goes only once the silver was taken.
    return host.x7m21g42(kCurrencySilver, -kCancelCost, currencyCheck(kCurrencySilver, -kCancelCost, kReasonSpend),
                         kReasonSpend);
}

bool MissionBoard::checksHold(ActionDelegate* host, const PlayerClass* player) {
    // The tests run from left to right, so the character is read only after host, player and
    // character are known to exist.
    return host && player && player->character && GuardedReads(*host, player->character.get()).hostChecksHold();
}

void MissionBoard::storeCheckWords(ActionDelegate& host, CharObject& character) {
    // Both words are overwritten without testing the old ones, so a caller that cares must use
    // checksHold first.
    character.ck.set(static_cast<std::uint32_t>(host.getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(host.getData4Ck(&character)));
}

}  // namespace game
