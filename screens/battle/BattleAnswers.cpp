/*
 * Carries out what the player chose in the battle screen's dialogs. buttonDelegate checks the
 * character, gives the controls back and sends each answer code to a handler; closeDelegate does
 * the tidying when a dialog goes away. Answers that spend bag items run in the shared ItemAnswers
 * object, which calls back through the host methods at the end to reach the battle screen. Rebirth
 * and reset answers go through resetHero, which tests the guard and takes the card before anything
 * is changed.
 */
#include "screens/battle/BattleAnswers.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "screens/battle/play.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/activities/AdsGifttime.h"

namespace game {
namespace {

constexpr int kRebirth = 4;
constexpr int kBuildingCard = 656;
constexpr int kMapScroll = 927;
constexpr int kScrollBar = 1004;
constexpr int kFanPageGame = 2;
// Written to each of the five building stats by buildingCard.
constexpr int kBuildingLevel = 99999;
constexpr int kCityModel = 2;
constexpr int kBattleModel = 3;
constexpr int kResetReport = tags::kHeroView;
constexpr int kResetDone = 99;
/// Popups that ask their own questions through -6666, and whose buttons the dialog locked.
constexpr std::array<int, 5> kAskingViews{tags::kHeroView, tags::kCubeView, tags::kEventView, tags::kSmithyView0,
                                           tags::kRankViewEvent};
/// The auto-battle settings' exit question.
constexpr int kExitQuestion = tags::kAutoView;
/// Answers after which the controls come back when the dialog has gone.
constexpr std::array<int, 5> kBackOnClose{22, 222, 1003, tags::kThelucView, 7777};

bool isAskingView(int tag) { return std::find(kAskingViews.begin(), kAskingViews.end(), tag) != kAskingViews.end(); }

}  // namespace

// The player must exist by now, since it is dereferenced here. The shared answers get this object
// as their host and come back through its overrides.
BattleAnswers::BattleAnswers(play& screen) : screen_(screen), items_(*screen.getPlayer(), *this) {}

// Depends on kind and item alone, so resetHero can work it out again and compare it with the one
// it was passed.
int BattleAnswers::resetGuard(int kind, int item) { return accessorCheck(kind, item); }

// --- the dialog's answers

void BattleAnswers::buttonDelegate(int code, int value, int a, int b) {
    const CharObject* character = screen_.getPlayer()->character.get();
    // A character that is missing or whose check words don't hold gets no answer at all: the close
    // callback runs instead, whatever the code.
    if (!character || !checkWordsHold(*character)) {
        engine::log("....Check data (bt)....");
        screen_.playCloseCallback(nullptr);
        return;
    }
    engine::logDebug("play", "typebt=%d", code);
    if (code == 0) return;
    // With no view open the controls come back for any nonzero code, even one without a case
    // below. The cases that call controlsBack themselves do so even while other views are open.
    if (!screen_.hasOpenViews()) screen_.controlsBack(false);
    switch (code) {
        case 8:
            screen_.controlsBack(false);
            answerReset(value);
            break;
        case 22:
            screen_.controlsBack(false);
            items_.answerKeys(3, false);
            break;
        case 222:
            screen_.controlsBack(false);
            items_.answerKeys(5, true);
            break;
        case 75:
            screen_.controlsBack(false);
            items_.answerTomb();
            break;
        case 1003:
            screen_.controlsBack(false);
            items_.answerPass(value);
            break;
        case kScrollBar:
            screen_.controlsBack(false);
            answerScroll(value, b);
            break;
        case tags::kThelucView:
            screen_.controlsBack(false);
            items_.answerFaction(value);
            break;
        case 3001:
            screen_.controlsBack(false);
            items_.answerScore(value);
            break;
        case 7777:
            screen_.controlsBack(false);
            if (CaseDelegate* requests = screen_.getRequests()) requests->checkFbOk(kFanPageGame);
            break;
        // Here `value` is the tag of the popup that asked and `a` the button chosen. Neither this
        // case nor the next gives the controls back, so under an open popup they stay as they
        // were.
        case OpenDialog::kPopupQuestion: answerPopup(value, a); break;
        case AdsGifttime::kAccountQuestion: enableCheckin(value); break;
        default: break;
    }
}

void BattleAnswers::closeDelegate(int code, int value) {
    engine::logDebug("play", "type=%d", code);
    if (code == 0) return;
    if (!screen_.hasOpenViews()) screen_.controlsBack(false);
    if (std::find(kBackOnClose.begin(), kBackOnClose.end(), code) != kBackOnClose.end()) screen_.controlsBack(false);
    // Zero stands for no view to unlock; at most one popup is given back per call.
    int enabled = 0;
    if (code == tags::kHeroView) {
        screen_.controlsBack(false);
        enabled = tags::kHeroView;
    }
    // For a popup's own question `value` names the popup, so that one is unlocked and not a view
    // tagged with the code. A tag outside kAskingViews unlocks nothing.
    if (code == OpenDialog::kPopupQuestion && isAskingView(value)) enabled = value;
    if (code == AdsGifttime::kAccountQuestion) enableCheckin(value);
    // A popup that has gone, or a child of another type under the tag, ends up null and is passed
    // over.
    if (auto* view = dynamic_cast<PopupView*>(enabled ? screen_.getChildByTag(enabled) : nullptr)) view->setEnable(true);
}

void BattleAnswers::answerReset(int value) {
    // Rebirth is the one service whose kind differs from its card; the other two use the card's id
    // for both.
    if (value == kRebirth) {
        if (items_.mayRebirth()) resetHero(kRebirth, ItemAnswers::kRebirthCard, resetGuard(kRebirth, ItemAnswers::kRebirthCard));
    } else if (value == ItemAnswers::kLevelCard) {
        if (items_.mayUseLevelCard())
            resetHero(ItemAnswers::kLevelCard, ItemAnswers::kLevelCard,
                      resetGuard(ItemAnswers::kLevelCard, ItemAnswers::kLevelCard));
    } else if (value == kBuildingCard) {
        // The building card has no condition of its own to meet here; resetHero still stops if the
        // card can't be taken.
        resetHero(kBuildingCard, kBuildingCard, resetGuard(kBuildingCard, kBuildingCard));
    }
}

// Looks for a scroll made for `mapId` and opens the progress view for it. The scroll is not taken
// from the bag here. With scrolls for maps 34 and 56 and a request for 37, the loop finds no match
// but sets anyScroll, so the player is told the scroll is the wrong one, not that there is none.
void BattleAnswers::answerScroll(int mapId, int b) {
    PlayerClass& player = *screen_.getPlayer();
    const CharObject& character = *player.character;
    bool anyScroll = false;
    for (ItemObject* item : player.bag) {
        // Only items with `e` at 0 count; the map a scroll is for is the value of its first
        // option.
        if (item->a.get() != kMapScroll || item->e.get() != 0) continue;
        anyScroll = true;
        if (readItemField(*item, character, ItemCode::FirstOptionValue) == mapId) {
            screen_.viewProgressOpen(kScrollBar, mapId, b);
            return;
        }
    }
    if (!anyScroll) {
        toast(items_.text(70));
        return;
    }
    const std::string scroll = items_.itemName(kMapScroll);
    // Without a current world the message is still shown, with an empty map name.
    const std::string here = screen_.getWorld() ? screen_.getWorld()->name.str() : "";
    toast(player.l.get() == 1 ? formatText("%s bạn có không đúng bản đồ %s", scroll.c_str(), here.c_str())
                              : formatText("%s is not the correct map type %s", scroll.c_str(), here.c_str()));
}

void BattleAnswers::answerPopup(int tag, int answer) {
    // Any answer that arrives for the exit question leads to the city. The city model is added
    // before the battle model is removed, and the method returns at once so that nothing here uses
    // the screen after the removal.
    if (tag == kExitQuestion) {
        screen_.getDelegate()->openSound("sound/click.ogg");
        screen_.getDelegate()->addModel(kCityModel, 0);
        screen_.getDelegate()->removeModel(kBattleModel, true, true);
        return;
    }
    // Other tags are ignored, so an answer reaches only the popups that ask through this code.
    if (!isAskingView(tag)) return;
    if (auto* view = dynamic_cast<PopupView*>(screen_.getChildByTag(tag))) view->buttonDelegate(answer);
}

// The check-in's account notice: either answer keeps the battle and gives the popup back.
void BattleAnswers::enableCheckin(int value) {
    if (value != AdsGifttime::kTag) return;
    if (auto* checkin = dynamic_cast<AdsGifttime*>(screen_.getChildByTag(value))) checkin->setEnable(true);
}

// --- the rebirth and reset service

void BattleAnswers::resetHero(int kind, int item, int guard) {
    const CharObject* character = screen_.getPlayer()->character.get();
    // Callers may come from outside the dialog path, so the character is tested again here. The
    // null test must stay first, as the check words are read through the pointer.
    if (!character || !checkWordsHold(*character) || guard != resetGuard(kind, item)) return;
    // The card is spent before the effect, and a card that can't be taken ends the call with the
    // hero unchanged.
    if (item > 0 && !items_.takeCard(item)) return;
    // Kind and item must match as a pair.
    if (kind == kBuildingCard && item == kBuildingCard) {
        buildingCard();
    } else if (kind == ItemAnswers::kLevelCard && item == ItemAnswers::kLevelCard) {
        items_.levelCard();
    } else if (kind == kRebirth && item == ItemAnswers::kRebirthCard) {
        // A rebirth that reports failure closes the battle screen.
        if (!items_.rebirth()) screen_.playCloseCallback(nullptr);
    }
}

void BattleAnswers::buildingCard() {
    CharObject& character = *screen_.getPlayer()->character;
    // Counts through the codes, which relies on Building1 to Building5 being consecutive.
    for (int code = CharacterWrite::Building1; code <= CharacterWrite::Building5; ++code)
        writeStat(character, code, kBuildingLevel);
    // Must follow the writes and come before the save: buttonDelegate and resetHero turn away a
    // character whose check words don't hold.
    storeCheckWords(character);
    saveAll();
    report(kResetReport, kResetDone, kBuildingCard);
}

// --- what the shared answers ask of the battle screen

void BattleAnswers::toast(std::string_view text) { screen_.openMessage(std::string(text)); }

void BattleAnswers::feedLine(int kind, std::string_view text) {
    // Without a chat feed the line is dropped.
    if (ControlChatPlay* feed = screen_.getFeed()) feed->addChat(kind, std::string(text));
}

void BattleAnswers::saveAll() { screen_.actionDelegate(28, 0, 0, 0); }

// Passes `extra` as the third argument, so the building card arrives as (kResetReport, 99, 656,
// 0).
void BattleAnswers::report(int code, int value, int extra) { screen_.actionDelegate(code, value, extra, 0); }

bool BattleAnswers::isKnownMap(int mapId) const {
    // A map is known when the player's world definitions hold an entry for it.
    return screen_.getPlayer()->worldDefs.objectForKey(mapId) != nullptr;
}

// Gives 0 when no world is loaded, so callers need no null test.
int BattleAnswers::currentMap() const { return screen_.getWorld() ? screen_.getWorld()->i.get() : 0; }

void BattleAnswers::resetStageCounter() { screen_.getPlayer()->mapRound.set(0); }

void BattleAnswers::travel(int mapId) { screen_.updateMap(mapId, false, false, false); }

/// The level label of the heads-up display.
void BattleAnswers::showLevelChange(int) { screen_.actionDelegate(1, 2, 0, 0); }

void BattleAnswers::checkArchi(int id) { screen_.getDelegate()->checkArchi(id, true, true); }

}  // namespace game
