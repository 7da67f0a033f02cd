/*
 * Answers the reports that popup views send to the battle screen, each a code with two numbers.
 * dispatch looks the code up in a table and calls the matching handler, which closes or updates
 * the view, opens the next one or sends a request to the server. Closing a view and giving the
 * controls back are separate steps, so each handler decides whether the controls return now or
 * stay off for what follows. Handlers look views up by tag at the time of the report, so one that
 * has gone in the meantime is skipped.
 */
#include "screens/battle/BattleReports.h"

#include <array>
#include <string>

#include "battle/MapClass.h"
#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "online/OpenGiftcodeOnline.h"
#include "screens/battle/play.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroView.h"
#include "views/heroes/TranphapView.h"
#include "views/rankings/RankView.h"
#include "views/rankings/RankViewEvent.h"
#include "views/smithy/HoangkimView.h"
#include "views/world/ButtonView.h"

namespace game {
namespace {

constexpr int kScoreboardTag = 2031;
constexpr int kResetDone = 99;
constexpr int kLevelCard = 655;
constexpr int kBuildingCard = 656;
constexpr int kDestroyMode = 751;
// The guide must report this number in both a and b to reach the level card question.
constexpr int kGuideBonus = 99999;
constexpr int kTimedGiftCells = 15;
constexpr int kCityMap = 1;
/// Feed lines of the notices.
constexpr int kNoticeLine = 4;
constexpr const char* kExitQuestion = "Thoát giữa trận sẽ không được tổng kết. Bạn có đồng ý thoát trận đấu?";

// The handler is a member function pointer, so the table can be constant and shared while dispatch
// supplies the object.
struct ReportRow {
    int code;
    BattleReports::Handler handler;
};

/// Every report the battle screen answers beyond codes 1, 2 and the saves.
constexpr std::array<ReportRow, 28> kRows{{
    {OpenGiftcodeOnline::kTag, &BattleReports::giftCode},
    {tags::kHeroView, &BattleReports::heroScreen},
    {tags::kCardBagView, &BattleReports::bagPanel},
    {tags::kCubeView, &BattleReports::closeWithFeed},
    {tags::kShopView, &BattleReports::closeWithFeed},
    {tags::kMonphaiView, &BattleReports::closeAlways},
    {tags::kAutoView, &BattleReports::autoSettings},
    {tags::kEventView, &BattleReports::closeOnZero},
    {tags::kGuideView, &BattleReports::guide},
    {kScoreboardTag, &BattleReports::scoreboard},
    {tags::kSmithyView0, &BattleReports::closeWithFeed},
    {tags::kAdsGifttime, &BattleReports::timedGift},
    {tags::kThelucView, &BattleReports::closeAlways},
    {tags::kUpdateMapView, &BattleReports::result},
    {7777, &BattleReports::fanPage},
    {tags::kDetailView, &BattleReports::closeDetails},
    {20000, &BattleReports::potions},
    {20081, &BattleReports::heroPoints},
    {20089, &BattleReports::heroItemUse},
    {20391, &BattleReports::goldSetPurchase},
    {50000, &BattleReports::achievement},
    {81101, &BattleReports::exchanged},
    {tags::kRankView, &BattleReports::rankings},
    {RankView::kRowReport, &BattleReports::rankRow},
    {tags::kButtonView, &BattleReports::extensionMenu},
    {tags::kHoangkimView, &BattleReports::goldSets},
    {tags::kTranphapView, &BattleReports::attackSquad},
    {tags::kRankViewEvent, &BattleReports::weeklyRace},
}};

/// What the extension menu's buttons open on the battle screen, by a; the quests and the
/// achievements stay in the city, and so does the character exit.
struct ExtensionRow {
    int a;
    void (*open)(play& screen);
};
constexpr std::array<ExtensionRow, 6> kExtension{{
    {1, [](play& screen) { screen.playKTCCallback(nullptr); }},
    {2, [](play& screen) { screen.menuRankEventCallback(nullptr); }},
    {3, [](play& screen) { screen.menuRankCallback(nullptr); }},
    {ButtonView::kGoldSetsCode, [](play& screen) { screen.playHoangkimCallback(nullptr); }},
    {-3, [](play& screen) { screen.playGuide(0); }},
    {-2, [](play& screen) { screen.menuSkillAutoCallback(nullptr); }},
}};

// A plain scan in which the first match wins, so a code listed twice would never reach its second
// row.
const ReportRow* rowOf(int code) {
    for (const ReportRow& row : kRows)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

// Tells whether dispatch would take the code, without running anything.
bool BattleReports::hasRow(int code) { return rowOf(code) != nullptr; }

// False means that no row has this code and nothing was done. True means the handler ran, even if
// it ignored the value of a.
bool BattleReports::dispatch(int code, int a, int b) {
    const ReportRow* row = rowOf(code);
    if (!row) return false;
    (this->*row->handler)(code, a, b);
    return true;
}

// --- the close rows

void BattleReports::closeWithFeed(int code, int a, int) {
    // Values other than 0 are not a close, so the view stays open. The three close rows differ in
    // whether they look at a at all and in the flag they give controlsBack.
    if (a != 0) return;
    screen_.closePopup(code);
    screen_.controlsBack(true);
}

void BattleReports::closeOnZero(int code, int a, int) {
    if (a != 0) return;
    screen_.closePopup(code);
    screen_.controlsBack(false);
}

void BattleReports::closeAlways(int code, int, int) {
    // Here any value of a closes the view, unlike the two handlers above.
    screen_.closePopup(code);
    screen_.controlsBack(false);
}

// --- each view's own

void BattleReports::giftCode(int code, int a, int) {
    // A send counts only while the popup is still open; otherwise it falls through to the plain
    // close below.
    if (a == OpenGiftcodeOnline::kSend && screen_.isViewOpen(code)) {
        screen_.controlsOff();
        // Touches stay off while the request is put together and come back at the end of this
        // branch, so no second send can come in between.
        screen_.setTouchEnabled(false);
        auto* popup = dynamic_cast<OpenGiftcodeOnline*>(screen_.getChildByTag(code));
        const PlayerClass& player = *screen_.getPlayer();
        const CharObject& character = *player.character;
        const std::string separator = "  |  ";
        // Five parts joined by the separator: three numbers of the character, the fixed text 1 and
        // xuser. The order is part of what the request sends, so a new part would shift the ones
        // after it.
        const std::string parabonus = play::to_string2_play(static_cast<int>(character.tc.get())) + separator +
                                      play::to_string2_play(character.idr.get()) + separator +
                                      play::to_string2_play(character.cas.get()) + separator + "1" + separator +
                                      player.xuser.str();
        // Both are needed for the request. Without them nothing is sent, but the popup still
        // closes and the controls still return.
        if (CaseDelegate* requests = screen_.getRequests(); requests && popup)
            requests->checkGift(player.accid.get(), popup->getCode(), parabonus);
        // Closed after the request because the code is read out of the popup itself.
        screen_.closePopup(code);
        screen_.controlsBack(false);
        screen_.setTouchEnabled(true);
        return;
    }
    // Every other report closes the popup as well, but the controls come back here only for
    // kClosed.
    screen_.closePopup(code);
    if (a == OpenGiftcodeOnline::kClosed) screen_.controlsBack(false);
}

void BattleReports::heroScreen(int code, int a, int b) {
    // 0 closes the hero screen and 99 reports a finished reset, with b saying which card did it.
    // Other values are ignored.
    if (a == 0) {
        screen_.closePopup(code);
        screen_.controlsBack(true);
    } else if (a == kResetDone) {
        screen_.removeHeroForm(1);
        resetNotice(b);
    }
}

void BattleReports::resetNotice(int b) {
    CharObject& character = *screen_.getPlayer()->character;
    std::string line;
    // The level card (655) shows the level after the reset and the building card (656) just its
    // two texts. Any other b is taken as a rebirth and shows the number of rebirths.
    if (b == kLevelCard)
        line = formatText("[HT]%s: %d", screen_.getText(281).c_str(), readStat(character, CharacterRead::Level));
    else if (b == kBuildingCard)
        line = formatText("[HT]%s %s", screen_.getText(264).c_str(), screen_.getText(281).c_str());
    else
        line = formatText("[HT]%s: %d", screen_.getText(15).c_str(), readStat(character, CharacterRead::Rebirths));
    // The feed may be missing; the same line is shown as a message either way.
    if (ControlChatPlay* feed = screen_.getFeed()) feed->addChat(kNoticeLine, line);
    screen_.openMessage(line);
}

void BattleReports::bagPanel(int, int a, int) {
    // 3 leads to the bag and 4 to the forge in destroy mode, with 0 as the level needed. The panel
    // is not closed by this handler.
    if (a == 3) screen_.cityBagCallback(nullptr);
    if (a == 4) screen_.openSmithy0(kDestroyMode, 0);
}

void BattleReports::autoSettings(int code, int a, int) {
    // 1 applies a changed setting and -3000 opens the guide, both with the panel left open. 0
    // closes it.
    switch (a) {
        case 1: screen_.changeAuto(); break;
        case 0:
            screen_.closePopup(code);
            screen_.controlsBack(false);
            break;
        case -3000: screen_.playGuide(0); break;
        case -2000:
            // The panel goes before the exit question comes up, and the controls are not returned
            // because the question takes over. The panel's code is passed as the dialog's value.
            screen_.closePopup(code);
            screen_.viewDialog(OpenDialog::kPopupQuestion, code, 1, kExitQuestion, true, 0, 0);
            break;
        default: break;
    }
}

void BattleReports::guide(int code, int a, int b) {
    // The guide closes on every report, and the value of a then decides what comes next.
    screen_.closePopup(code);
    if (a == 0) {
        screen_.controlsBack(false);
    } else if (a == kGuideBonus && b == kGuideBonus) {
        askLevelCard();
    } else if (a > 0) {
        // Any other positive value is a map to travel to, so a report of 29 moves the player to
        // map 29. A negative value ends with the close.
        screen_.controlsBack(false);
        screen_.updateMap(a, false, false, false);
    }
}

// Asks the same question as the NPC service for item 655: dialog code 8 with the card as both the
// value and the needed item. A missing definition leaves the text empty but still asks.
void BattleReports::askLevelCard() {
    const ItemObjectOpen* card = screen_.getPlayer()->itemDefs.objectForKey(kLevelCard);
    screen_.viewDialog(8, kLevelCard, 0,
                       formatText("%s %s?", card ? card->name.c_str() : "", card ? card->description.c_str() : ""),
                       true, kLevelCard, 0);
}

void BattleReports::scoreboard(int code, int a, int) {
    screen_.closePopup(code);
    // 0 is a plain close. Any other value goes on to the reward with the scoreboard's code, and
    // the controls are not returned here.
    if (a == 0) {
        screen_.controlsBack(false);
        return;
    }
    screen_.openReward(code, a);
}

void BattleReports::timedGift(int code, int a, int) {
    screen_.closePopup(code);
    if (a == 0) {
        screen_.controlsBack(false);
        return;
    }
    // The room is checked before the request goes out, so a full bag cannot use up the gift: 14
    // free cells stop here and 15 pass. The message names the 15 itself and has to change with
    // kTimedGiftCells.
    if (BagGrid(*screen_.getPlayer()).freeCells() < kTimedGiftCells) {
        screen_.openMessage("Cần tối thiểu 15 ô trống hòm đồ để có thể điểm danh");
        return;
    }
    screen_.controlsBack(false);
    const CharObject& character = *screen_.getPlayer()->character;
    // Without a request object the view has still closed and the controls are back, but no gift is
    // asked for.
    if (CaseDelegate* requests = screen_.getRequests())
        requests->getGifttime(character.aid.get(), character.id.get(), static_cast<int>(character.tc.get()));
}

void BattleReports::result(int code, int a, int b) {
    if (a != 0) return;
    // Stored in the player record before updateMap moves to the city, so the value is already
    // there when the battle has been left.
    screen_.getPlayer()->viewToReopen.set(b);
    screen_.closePopup(code);
    screen_.controlsBack(false);
    screen_.updateMap(kCityMap, false, false, false);
}

void BattleReports::fanPage(int code, int, int) {
    // The hero form goes and the controls are locked before the question appears; the report's own
    // code, 7777, becomes the dialog's code.
    screen_.removeHeroForm(1);
    screen_.controlsOff();
    // The value 1 selects the Vietnamese question, any other value the English one.
    const bool vietnamese = screen_.getPlayer()->l.get() == 1;
    screen_.viewDialog(code, 1, 0,
                       vietnamese ? "Bạn có đồng ý đến trang Fanpage hỗ trợ trò chơi?"
                                  : "Do you agree to the game support Fanpage?",
                       true, 0, 0);
}

void BattleReports::closeDetails(int, int, int) {
    // Clears the detail popups and an open question dialog together, whichever of them sent the
    // report. The panels beneath stay, and the controls are not changed.
    screen_.closeDetailPopups();
    screen_.removeChildByTag(OpenDialog::kTag, true);
}

void BattleReports::potions(int, int a, int b) {
    // Other values of a are ignored; b is handed to the item control unchanged.
    if (a == 1) screen_.reUpdateItemControl(b);
}

void BattleReports::heroPoints(int, int a, int b) {
    // With no hero screen open the lookup gives null, the cast keeps it null and the report is
    // dropped.
    if (auto* hero = dynamic_cast<HeroView*>(screen_.getChildByTag(tags::kHeroView))) hero->updateTiemnang(a, b);
}

void BattleReports::heroItemUse(int, int a, int) {
    if (auto* hero = dynamic_cast<HeroView*>(screen_.getChildByTag(tags::kHeroView))) hero->usingItem(a);
}

void BattleReports::goldSetPurchase(int, int a, int) { screen_.buyHoangkim(a); }

void BattleReports::achievement(int, int a, int) { screen_.getDelegate()->checkArchi(a, true, true); }

void BattleReports::exchanged(int, int a, int) {
    // The figure named by a leaves the map after the exchange; without a map there is nothing to
    // remove.
    if (MapClass* map = screen_.getMap()) map->removeNPCFromMap(a);
}

// --- the rankings, the extension menu and the views it opens

void BattleReports::rankings(int code, int a, int) {
    // May be null, so each case that uses it tests it first. The close must work without it.
    CaseDelegate* requests = screen_.getRequests();
    switch (a) {
        case RankView::kReportClose:
            screen_.closePopup(code);
            screen_.controlsBack(false);
            // Its page request took the touches, and the reply never comes to the battle screen.
            screen_.setTouchEnabled(true);
            return;
        case RankView::kReportRequest: {
            auto* view = dynamic_cast<RankView*>(screen_.getChildByTag(code));
            // Leaves before anything is locked, since without a view or a request object no reply
            // could follow.
            if (!view || !requests) return;
            // The view, the controls and the touches are all switched off before the request, so
            // the page and formation cannot change while it is under way.
            view->setEnable(false);
            screen_.controlsOff();
            screen_.setTouchEnabled(false);
            requests->getRankByType(screen_.getPlayer()->accid.get(), view->getFormation(), view->getPage());
            return;
        }
        // The two cache reports belong together: this one puts up the loading sign and
        // kReportCacheShown takes it down once the stored page is on screen.
        case RankView::kReportCacheHit:
            if (requests) requests->addLoading();
            return;
        case RankView::kReportCacheShown:
            if (requests) requests->removeLoading(false);
            return;
        default: return;  // the ranked fight (57) starts from the city only
    }
}

void BattleReports::rankRow(int, int a, int) {
    // a is passed on to the view, which opens the hero view for it; a report that arrives after
    // the close finds no view and does nothing.
    if (auto* view = dynamic_cast<RankView*>(screen_.getChildByTag(tags::kRankView))) view->openHeroView(a);
}

void BattleReports::extensionMenu(int code, int a, int) {
    // A second tap can report after the first has already closed the menu; it must not open
    // another view.
    if (!screen_.isViewOpen(code)) return;
    // The menu goes before the opener runs, so the check at the end counts only what was opened,
    // not the menu itself.
    screen_.closePopup(code);
    for (const ExtensionRow& row : kExtension) {
        // The first matching row runs and ends the loop. An a without a row opens nothing, and the
        // check below then gives the controls back.
        if (row.a != a) continue;
        row.open(screen_);
        break;
    }
    // The close, a refused opener or a button with nothing here must not leave the screen locked.
    if (!screen_.hasOpenViews() && !screen_.getChildByTag(OpenDialog::kTag)) screen_.controlsBack(false);
}

void BattleReports::goldSets(int code, int a, int) {
    if (a == 0) {
        screen_.closePopup(code);
        screen_.controlsBack(false);
        return;
    }
    // Any value other than 0 is the group to show, and the view stays open with the controls as
    // they were.
    if (auto* sets = dynamic_cast<HoangkimView*>(screen_.getChildByTag(code))) sets->setGroupView(a);
}

void BattleReports::attackSquad(int code, int a, int) {
    if (a != 0) {
        // A value other than 0 is a hero to show inside the open view; only 0 goes on to the
        // close.
        if (auto* squad = dynamic_cast<TranphapView*>(screen_.getChildByTag(code))) squad->setHeroInfoView(a, true);
        return;
    }
    // Its switch to the battle arrays opens nothing here: the battle screen never shows them.
    if (!screen_.isViewOpen(code)) return;
    screen_.closePopup(code);
    screen_.controlsBack(true);
}

void BattleReports::weeklyRace(int code, int a, int) {
    auto* view = dynamic_cast<RankViewEvent*>(screen_.getChildByTag(code));
    CaseDelegate* requests = screen_.getRequests();
    switch (a) {
        case RankViewEvent::kReportClose:
            screen_.closePopup(code);
            screen_.controlsBack(false);
            return;
        case RankViewEvent::kReportRequest:
            // Nothing is disabled unless the request can really be sent; otherwise the view would
            // stay locked with no answer on its way.
            if (!view || !requests) return;
            view->setEnable(false);
            // The week is taken through the guarded reads and not straight from the character, so
            // it passes the same checks as the other guarded stats.
            requests->getRankEvent(screen_.getPlayer()->character->aid.get(),
                                   GuardedReads(screen_, screen_.getPlayer()->character.get()).stat(CharacterRead::RaceWeek));
            return;
        case RankViewEvent::kReportClaim:
            // The reward comes with the reply, which only the city takes: a claim sent from
            // here would be counted by the server and paid to nobody.
            engine::logDebug("play", "the race reward is claimed in the city");
            // No request is sent for a claim here, so no reply will unlock the view and it has to
            // be enabled again at once.
            if (view) view->setEnable(true);
            return;
        // Opens the guide at 8 over the race view, which is not closed here.
        case RankViewEvent::kReportGuide: screen_.playGuide(8); return;
        default: return;
    }
}

void BattleReports::waitsForItsView(int code, int a, int) {
    engine::logDebug("play", "report %d (%d) waits for its view", code, a);
}

}  // namespace game
