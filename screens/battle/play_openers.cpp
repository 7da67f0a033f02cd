// The battle screen's heads-up buttons that open views, its popup openers, the sweep
// before each, and the switching of its controls around them.
#include "battle/MapClass.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "online/OpenGiftcodeOnline.h"
#include "screens/battle/BattlePopupFactory.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"
#include "screens/common/ForgeOpening.h"
#include "screens/common/MapTouchTracker.h"
#include "views/ViewTags.h"
#include "views/items/CubeView.h"
#include "views/items/UsingItem.h"
#include "views/rankings/TkRankView.h"
#include "views/rankings/TkRankView30.h"
#include "views/smithy/SmithyView0.h"
#include "views/world/MonphaiView.h"
#include "views/world/ShopView.h"

namespace game {
namespace {

constexpr int kHeroPopupTag = tags::kHeroPopView;
// The panel of usable items is added under the shared detail-view tag, so removing by this tag
// takes away whichever child currently carries it.
constexpr int kQuickUseTag = tags::kDetailView;
constexpr int kDialogZ = 2000;
constexpr int kMap30 = 30;
constexpr const char* kNotSavedUnderAccount = "Cần lưu lại nhân vật trước khi gặp thương nhân";

}  // namespace

// --- controls and the sweep

void play::controlsOff() { setControlsEnabled(false); }

// The feed is switched back only on request, because openers such as the shop, the forge and the
// chests turn it off separately from the controls. Closing one of those needs true.
void play::controlsBack(bool withFeed) {
    setControlsEnabled(true);
    if (withFeed) setFeedEnabled(true);
}

void play::setFeedEnabled(bool enabled) {
    if (chatFeed_) chatFeed_->setEnable(enabled);
}

// The argument is ignored: kSweepAll and every other value sweep the same way.
void play::removeHeroForm(int) { closeViews(); }

// The child goes first, then a dragged icon, then the listing. removeFirst tells whether the tag
// was listed, so closing an unlisted popup, such as the quick-use panel, does not discard a map
// tap.
void play::closePopup(int tag) {
    removeChildByTag(tag, true);
    if (floatNodeShown_) dropDraggedIcon();
    // A map tap begun under a listed view must not land once it is gone.
    if (openViewTags_.removeFirst(tag) && touchTracker_) touchTracker_->clearMapTap();
}

// Single way in for the battle's popups. The factory row decides z order and tag, and the child is
// listed under row->tag, not under the tag asked for, so later lookups must use the row's. A
// listed view is what the contains tests of the openers see. Null comes back when either the row
// or the view is missing, and then nothing is added or listed.
engine::Node* play::addPopup(int tag, int variant, bool listed) {
    const BattlePopupRow* row = BattlePopupFactory::find(tag, variant);
    engine::Sprite* view = BattlePopupFactory::create(tag, this, getPlayer(), variant);
    if (!row || !view) return nullptr;
    addChild(view, row->z, row->tag);
    if (listed) openViewTags_.append(row->tag);
    return view;
}

// --- heads-up buttons

void play::cityBagCallback(engine::Ref*) {
    // The sweep must not run before these tests: closeViews would already have removed the other
    // views for a request that is then refused.
    if (leaving_ || !characterChecks() || openViewTags_.contains(tags::kCubeView)) return;
    closeViews();
    controlsOff();
    // The chests come unbuilt from their row: they are built knowing they return to nobody.
    if (auto* chests = dynamic_cast<CubeView*>(addPopup(tags::kCubeView, 0, true))) chests->setPlayer(getPlayer(), 0, 0);
    // Done after the view is added, and separate from controlsOff, which leaves the feed usable.
    setFeedEnabled(false);
}

void play::menuSkillAutoCallback(engine::Ref*) {
    if (leaving_ || openViewTags_.contains(tags::kAutoView)) return;
    closeViews();
    playClick();
    controlsOff();
    addPopup(tags::kAutoView, 0, true);
}

// Works as a toggle. The panel is unlisted, so quickUseOpen_ is the only record of whether it is
// showing, and it has to be cleared together with both children.
void play::menuItemEpandCallback(engine::Ref*) {
    if (leaving_) return;
    playClick();
    if (quickUseOpen_) {
        removeChildByTag(kQuickUseTag, true);
        removeChildByTag(kHeroPopupTag, true);
        quickUseOpen_ = false;
        return;
    }
    // The second argument has no effect, since viewUsingItem leaves it unnamed.
    viewUsingItem(1, 200);
}

// Serves the button and the end of the tournament. updateMap30 calls it with a null sender after
// the third round, which skips the click sound and shows the board in its end mode.
void play::menuTkRankCallback(engine::Ref* sender) {
    if (leaving_ || !currentWorld_) return;
    if (sender) playClick();
    closeViews();
    controlsOff();
    const int mapId = currentWorld_->i.get();
    // On the prison map the same button leads to the gift code view, and no scoreboard is built.
    if (mapId == kPrisonMap) {
        openGiftcode(0);
        return;
    }
    // Without a sender the end of the battle opened it: the board's end mode.
    const bool end = sender == nullptr;
    engine::Node* board = addPopup(BattlePopupFactory::kScoreboardTag,
                                   mapId == kMap30 ? BattlePopupFactory::kMap30Scoreboard : BattlePopupFactory::kTwoSideScoreboard,
                                   true);
    // The variant decides which board class is created, so the two casts find out what came back
    // and give each board its own arguments. A null board matches neither.
    if (auto* tournament = dynamic_cast<TkRankView30*>(board)) tournament->openTkRank(mapId, end);
    if (auto* side = dynamic_cast<TkRankView*>(board))
        side->openTkRank(mapId, mapClass_->unitsById, getPlayer()->battleTimer.get(), end);
}

// --- openers

void play::openSmithy0(int mode, int minimumLevel) {
    // forgeModeToOpen has the last word on the mode: an empty result opens nothing, and a result
    // may differ from the mode asked for. It is told whether the forge is already listed, which
    // has to be read before closeViews sweeps it away.
    if (leaving_) return;
    PlayerClass& player = *getPlayer();
    const std::optional<int> opened =
        forgeModeToOpen(*this, player, mode, minimumLevel, openViewTags_.contains(tags::kSmithyView0));
    if (!opened) return;
    const int shownMode = *opened;
    closeViews();
    controlsOff();
    if (auto* forge = dynamic_cast<SmithyView0*>(addPopup(tags::kSmithyView0, 0, true))) forge->setPlayer(&player, shownMode);
    setFeedEnabled(false);
}

// Both check words are computed before either is judged, so the log can tell which one failed. If
// both fail, the first is the one reported.
void play::openShop(int shop) {
    if (leaving_) return;
    CharObject* hero = character();
    const bool firstHolds = hero->ck.get() == static_cast<unsigned>(getData2Ck(hero));
    const bool secondHolds = hero->ck4.get() == static_cast<unsigned>(getData4Ck(hero));
    if (!firstHolds || !secondHolds) {
        engine::log(!firstHolds ? "....Check data (5)...." : "....Check data (4)....");
        playCloseCallback(nullptr);
        return;
    }
    // shownShop_ keeps its value after the shop is closed, so it counts only while the view is
    // listed. With shop 3 open, a request for 3 does nothing, while a request for 5 sweeps the old
    // view and builds a new one.
    if (openViewTags_.contains(tags::kShopView) && shownShop_ == shop) return;
    closeViews();
    controlsOff();
    // The shop comes unbuilt from its row: it is built for the number it opens.
    if (auto* shopView = dynamic_cast<ShopView*>(addPopup(tags::kShopView, 0, true))) {
        shopView->setPlayer(getPlayer(), shop);
        shopView->openShop(shop);
        shownShop_ = shop;
    }
    setFeedEnabled(false);
}

// An open sect view ignores a new request even when n differs, unlike the shop, which compares the
// number too.
void play::openMonphai(int n) {
    if (leaving_ || openViewTags_.contains(tags::kMonphaiView)) return;
    closeViews();
    controlsOff();
    if (auto* sect = dynamic_cast<MonphaiView*>(addPopup(tags::kMonphaiView, 0, true))) sect->openMonphai(n);
}

// Both children are removed first whatever was asked, so a second request can never stack two
// panels. An open of 0 stops there and only closes; any other value is passed on to the panel as
// what it should open.
void play::viewUsingItem(int open, int) {
    removeChildByTag(kQuickUseTag, true);
    removeChildByTag(kHeroPopupTag, true);
    if (open == 0) {
        quickUseOpen_ = false;
        return;
    }
    // The uses left are shown and spent from this panel, so it is not built when their check word
    // does not match them.
    if (!usesCheckHolds()) return;
    quickUseOpen_ = true;
    // Added unlisted: the contains tests do not see it, and quickUseOpen_ stands in for the
    // listing.
    auto* panel = dynamic_cast<UsingItem*>(addPopup(kQuickUseTag, 0, false));
    if (!panel) return;
    // Without a world the panel is given map number 0.
    panel->setPlayer(getPlayer(), false, currentWorld_ ? currentWorld_->i.get() : 0, usesLeft_[PotionCaps::kChallenge],
                     usesLeft_[PotionCaps::kPortal], usesLeft_[PotionCaps::kAlly]);
    panel->openUsing(open, 0);
}

void play::openGiftcode(int) {
    if (leaving_) return;
    playClick();
    closeViews();
    controlsOff();
    addPopup(OpenGiftcodeOnline::kTag, 0, true);
}

// The account test comes before the character checks because an unsaved hero is an ordinary case:
// it gets a message and stays in the battle. An account id of 0 is refused even if the hero's aid
// is 0 as well, since equality alone would let that pair through.
void play::viewAdsGifttime(int) {
    if (leaving_) return;
    PlayerClass& player = *getPlayer();
    CharObject* hero = character();
    if (player.accid.get() == 0 || player.accid.get() != hero->aid.get()) {
        openMessage(kNotSavedUnderAccount);
        return;
    }
    if (!characterChecks() || openViewTags_.contains(tags::kAdsGifttime)) return;
    closeViews();
    controlsOff();
    playClick();
    addPopup(tags::kAdsGifttime, 0, true);
}

// Does not touch the controls, so callers that want the map locked behind the question call
// controlsOff first. The code identifies the question, and value, item and cost travel with it
// unchanged.
void play::viewDialog(int code, int value, int a, const std::string& text, bool twoButtons, int item, int cost) {
    if (leaving_) return;
    playClick();
    OpenDialog::replaceOn(*this, kDialogZ, this, getPlayer(), code, value, a, text, twoButtons, item, cost);
}

// --- the uses left of the map

bool play::usesCheckHolds() const {
    // The check word covers the uses and the character together, so it must be compared against
    // the same character it was made with. Without a character the answer is false.
    return character() && PotionCaps::check(usesLeft_, *character()) == potionCapsCheck_;
}

// Every change of the uses has to go through here. A direct write to usesLeft_ would leave the
// check word behind, and then both the quick-use panel and the potion recount would refuse to
// work. It needs a character, as it dereferences it without a test.
void play::setUsesLeft(PotionCaps::Kind kind, int uses) {
    usesLeft_[kind] = uses;
    potionCapsCheck_ = PotionCaps::check(usesLeft_, *character());
    // Only the two potion kinds redraw a counter; the challenge, portal and ally uses are read
    // when the panel is built.
    if (kind == PotionCaps::kHp || kind == PotionCaps::kMp) showCounter(kind);
}

}  // namespace game
