// The toolbar's callbacks and every full-view opener of the city, on the opener table.
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "screens/city/CityOpenerTable.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/city.h"
#include "screens/common/ForgeOpening.h"
#include "views/ViewTags.h"
#include "views/activities/QuestView.h"
#include "views/heroes/CardListHero.h"
#include "views/heroes/TranphapBonusView.h"
#include "views/heroes/TranphapView.h"
#include "views/items/CubeView.h"
#include "views/items/UsingItem.h"
#include "views/rankings/RankView.h"
#include "views/smithy/SmithyView0.h"
#include "views/world/TrainView.h"

namespace game {
namespace {

constexpr int kTextRequires = 96;
constexpr int kTextLevel = 16;
constexpr int kTextToOpen = 229;
constexpr int kTextRankings = 299;
constexpr int kTextNotReady = 289;
constexpr int kPremiumShop = 100;
constexpr int kBlessingGame = tags::kChucphucView;
constexpr int kLuckyWheel = tags::kBatbaoView;
constexpr const char* kNeedsAccount = "Cần lưu lại nhân vật trước khi xem xếp hạng";

/// The training popup comes from its row unbuilt: its button gives the mode it builds in.
void buildTraining(city& host, int mode) {
    // Does nothing when no TrainView sits under the tag, so it is called only after runOpener has
    // returned true.
    if (auto* view = dynamic_cast<TrainView*>(host.getChildByTag(tags::kTrainView)))
        view->setPlayer(host.getPlayer(), mode);
}

}  // namespace

// --- the common shape

bool city::runOpener(int tag, int shop) {
    // Opens a view straight from its table row. True means it was admitted and opened; callers
    // test that before they touch the child under the tag. The second findOpener needs no null
    // test because admitOpener has already refused a tag without a row.
    if (!admitOpener(tag, shop)) return false;
    const OpenerRow* row = findOpener(tag);
    openView(tag, row->feedOff);
    return true;
}

// Runs the gates in order: row, duplicate, check words, level, account. Only when they all pass
// does it clear the old views and lock the city, so a refusal by a later gate leaves the open
// views in place. After true the city is locked and the caller is expected to show the view.
bool city::admitOpener(int tag, int shop) {
    const OpenerRow* row = findOpener(tag);
    if (!row) {
        engine::logTagged("city", "no opener for view %d", tag);
        return false;
    }
    if (row->guard == OpenerGuard::Listed && openViews_.contains(tag)) return false;
    // SameShop refuses a repeat of the same shop only: with shop 3 shown, asking for 3 stops here,
    // while asking for 100 goes on and replaces it.
    if (row->guard == OpenerGuard::SameShop && openViews_.contains(tag) && shownShop_ == shop) return false;
    if (row->click == OpenerClick::First) playClick();
    // This click mode locks before the remaining gates have run, which is why the refusals below
    // have to consider unlocking.
    if (row->click == OpenerClick::LockAndClickFirst) {
        lockCity();
        playClick();
    }
    if (!openerChecksHold(row->checks)) {
        // A refusal that stays in the city must not leave it locked with nothing open.
        const bool stays = row->checks == OpenerChecks::ToastAndAd || row->checks == OpenerChecks::Refuse;
        // With other views still open the lock is left alone; it is lifted only when nothing is
        // listed. The leaving modes are excluded because they have already called the close
        // callback.
        if (stays && openViews_.empty()) unlockCity();
        return false;
    }
    if (row->click == OpenerClick::AfterChecks) playClick();

    PlayerClass& player = *getPlayer();
    // A levelNeeded of 0 means no level gate. With 20 in the row, level 19 gets the message and
    // level 20 passes.
    if (row->levelNeeded > 0 && GuardedReads(*this, character()).stat(CharacterRead::Level) < row->levelNeeded) {
        player.sharedText.set(formatText("%s %s %d %s %s", getText(kTextRequires).c_str(), getText(kTextLevel).c_str(),
                                         row->levelNeeded, getText(kTextToOpen).c_str(),
                                         getText(kTextRankings).c_str()));
        openMessage(player.sharedText.str());
        unlockCity();
        return false;
    }
    // Both ids must be set; a zero in either one refuses the view.
    if (row->accountNeeded && (character()->aid.get() == 0 || player.accid.get() == 0)) {
        openMessage(kNeedsAccount);
        // Reached from the extension menu the city is still locked, with nothing open.
        unlockCity();
        return false;
    }

    // Reached only after every gate has passed, since this step takes away what the player was
    // looking at.
    switch (row->clear) {
        case OpenerClear::Everything: closeViews(); break;
        case OpenerClear::PopupsFirst:
            actionDelegate(10000, 0, 0, 0);
            removeHeroForm(1);
            break;
        case OpenerClear::KeepBagPanels: removeHeroForm(1); break;
    }
    lockCity();
    if (row->currencyOff) setMenuChildEnabled(kCurrencyMenuTag, false);
    if (row->click == OpenerClick::AfterLock) playClick();
    return true;
}

// Adds a view that the city built itself instead of taking from its row. Listing the tag is what
// lets the duplicate guard and the touch handling see the view; a child added without it would be
// missed by both. A tag without a row is accepted and leaves the feed as it is.
void city::showView(engine::Sprite* view, int tag, int z) {
    const OpenerRow* row = findOpener(tag);
    addChild(view, z, tag);
    openViews_.append(tag);
    if (row && row->feedOff && feed_) feed_->setEnable(false);
}

// Compares the character's two stored check words with freshly computed ones; both must match. The
// mode decides what a mismatch does: the Leave modes call the close callback, ToastAndAd shows a
// message and an ad, and Refuse only returns false. None returns before the character is read;
// every other mode needs a character to exist.
bool city::openerChecksHold(OpenerChecks checks) {
    if (checks == OpenerChecks::None) return true;
    CharObject* hero = character();
    const bool firstHolds = hero->ck.get() == static_cast<unsigned>(getData2Ck(hero));
    const bool secondHolds = hero->ck4.get() == static_cast<unsigned>(getData4Ck(hero));
    if (firstHolds && secondHolds) return true;
    switch (checks) {
        case OpenerChecks::Leave:
            engine::log("....Check data (4)....");
            cityCloseCallback(nullptr);
            break;
        case OpenerChecks::LeaveByWord:
            // Names the word that failed: (5) when the first one is wrong, even if the second is
            // wrong too, and (4) when only the second is.
            engine::log(firstHolds ? "....Check data (4)...." : "....Check data (5)....");
            cityCloseCallback(nullptr);
            break;
        case OpenerChecks::ToastAndAd:
            getPlayer()->sharedText.set(getText(kTextNotReady));
            openMessage(getPlayer()->sharedText.str());
            InterfaceJNI::showInterstitialAd();
            break;
        case OpenerChecks::Refuse:
        case OpenerChecks::None: break;
    }
    return false;
}

// --- the toolbar

void city::cityCardCallback(engine::Ref*) { openCardList(1); }
void city::cityBagCallback(engine::Ref*) { openCube(0, 0); }
void city::cityCharCallback(engine::Ref*) {
    if (!admitOpener(tags::kTranphapView)) return;
    TranphapView* view = TranphapView::create();
    view->setDelegate(this);
    showView(view, tags::kTranphapView, TranphapView::kZ);
    // Built in place: its list's first report reaches it through the city under its tag.
    view->setPlayer(getPlayer());
}
void city::menuSummondCallback(engine::Ref*) { runOpener(tags::kSummonTime); }
void city::menuSkillAutoCallback(engine::Ref*) { runOpener(tags::kAutoView); }

void city::cityKTCCallback(engine::Ref*) {
    playClick();
    openShop(kPremiumShop);
}

void city::menuRankCallback(engine::Ref*) {
    // Stopping on a refusal matters: the view may already be open under this tag, and going on
    // would start its load again.
    if (!runOpener(tags::kRankView)) return;
    // Its first load ran before it was under its tag, so nobody asked the server yet.
    if (auto* view = dynamic_cast<RankView*>(getChildByTag(tags::kRankView))) view->beginRank();
}
void city::menuRankEventCallback(engine::Ref*) { runOpener(tags::kRankViewEvent); }
void city::menuAtk1Callback(engine::Ref*) { runOpener(tags::kWorldView); }

void city::menuAtk2Callback(engine::Ref*) {
    // This button and the next share one tag and differ only in the mode, so while the training
    // popup is listed a Listed row would refuse both.
    if (runOpener(tags::kTrainView)) buildTraining(*this, TrainView::kDungeonEntry);
}

void city::menuAtk3Callback(engine::Ref*) {
    if (runOpener(tags::kTrainView)) buildTraining(*this, TrainView::kLevelTraining);
}

void city::menuSilverCallback(engine::Ref*) { runOpener(1700); }
void city::cityMenuCallback(engine::Ref*) { runOpener(tags::kButtonView); }

// --- openers the reports, the dialogs and the NPC services call

void city::openCardList(int page) {
    // Unlike the character view above, this one gets its player and page before it is added, so it
    // is complete when it appears.
    if (!admitOpener(tags::kCardListHero)) return;
    CardListHero* view = CardListHero::create();
    view->setDelegate(this);
    view->setPlayer(getPlayer(), page);
    showView(view, tags::kCardListHero, CardListHero::kZ);
}
void city::openTranphapBonus(int tab) {
    if (!admitOpener(tags::kTranphapBonusView)) return;
    TranphapBonusView* view = TranphapBonusView::create();
    view->setDelegate(this);
    view->setPlayer(getPlayer(), tab);
    showView(view, tags::kTranphapBonusView, TranphapBonusView::kZ);
}
void city::openCube(int ownerTag, int ownerArg) {
    // The chests come from their row unbuilt: they are built with the owner they return to.
    if (!runOpener(tags::kCubeView)) return;
    if (auto* view = dynamic_cast<CubeView*>(getChildByTag(tags::kCubeView))) view->setPlayer(getPlayer(), ownerTag, ownerArg);
}
void city::cityQuestCallback(engine::Ref*) {
    if (!runOpener(tags::kQuestView)) return;
    // Its grid opens its first row, which reports to the city: only once it is added.
    if (auto* view = dynamic_cast<QuestView*>(getChildByTag(tags::kQuestView))) view->iniQuest();
}

void city::openShop(int shop) {
    // Recorded only once the shop has opened. After a refusal shownShop_ keeps its old value, so
    // the SameShop guard goes on comparing against the shop really shown.
    if (runOpener(tags::kShopView, shop)) shownShop_ = shop;
}

void city::openBatbao(int tag) {
    // Accepts just these two tags; anything else is ignored without a log line.
    if (tag != kBlessingGame && tag != kLuckyWheel) return;
    runOpener(tag);
}

void city::openMonphai(int) { runOpener(tags::kMonphaiView); }
void city::cityHoangkimCallback(engine::Ref*) { runOpener(tags::kHoangkimView); }
void city::cityArchiCallback(engine::Ref*) { runOpener(tags::kArchiView); }
void city::menuPutnameCallback(engine::Ref*) { runOpener(100); }
void city::cityGuide(int) { runOpener(tags::kGuideView); }
void city::viewAdsGifttime(int) { runOpener(tags::kAdsGifttime); }

void city::openSmithy0(int mode, int minimumLevel) {
    PlayerClass& player = *getPlayer();
    // An empty result means the forge must not open. Otherwise the returned mode is the one used
    // from here on, not the mode that was asked for.
    const std::optional<int> opened =
        forgeModeToOpen(*this, player, mode, minimumLevel, openViews_.contains(tags::kSmithyView0));
    if (!opened) return;
    const int shownMode = *opened;
    engine::logDebug("city", "forge mode %d", shownMode);
    if (!runOpener(tags::kSmithyView0)) return;
    // The row makes the forge unbuilt: it builds for the mode it is given.
    if (auto* forge = dynamic_cast<SmithyView0*>(getChildByTag(tags::kSmithyView0))) forge->setPlayer(&player, shownMode);
}

// --- the small popups beside the full views

void city::viewUsingItem(int group, int value) {
    // The old popup goes first because the new one takes the same tag. Group 0 stops after this
    // clearing, so it serves as a plain close.
    removeChildByTag(CityPopupFactory::kDetailTag, true);
    // Whatever held tag 10000 is gone, a progress bar too.
    detailPopups_[kQuickUsePopup] = false;
    detailPopups_[kProgressPopup] = false;
    if (group == 0) return;
    addDetailPopup(CityPopupFactory::kDetailTag, CityPopupFactory::kQuickUse, kQuickUsePopup);
    // The panel is looked up again by its tag because addDetailPopup is not used for a pointer
    // here; openUsing then fills it with the group and value.
    if (auto* panel = dynamic_cast<UsingItem*>(getChildByTag(CityPopupFactory::kDetailTag))) panel->openUsing(group, value);
}

}  // namespace game
