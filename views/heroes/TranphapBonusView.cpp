/*
 * Runs a popup that shows one of four tabs beside a bag panel and passes input between them and
 * the host. setPlayer notes the wanted tab, buildContent creates the bag and the buttons, and
 * pressTab swaps the tab view. The open tab is not held in a member but found by its tag, so a
 * lookup gives null when that tab is not open. Touches are split by position between bag and tab,
 * and answers to dialogs come back through buttonDelegate.
 */
#include "views/heroes/TranphapBonusView.h"

#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/CardBagView.h"
#include "views/ViewTags.h"
#include "views/heroes/TranphapBonusTab1.h"
#include "views/heroes/TranphapBonusTab2.h"
#include "views/heroes/TranphapBonusTab3.h"
#include "views/heroes/TranphapBonusTab4.h"

namespace game {
namespace {

constexpr int kTabZ = 4;
constexpr int kMenuZ = 5;
constexpr int kTitleZ = 100;
constexpr int kNoticeTag = 2000;
// Added to the tab number this must give the tab's kTag: 100 + 3 is TranphapBonusTab3::kTag.
// pressTab adds views by the sum, while setEnable and slotTab look them up by kTag.
constexpr int kTabTagBase = 100;
constexpr int kCloseReport = 0;
constexpr int kToSquad = tags::kTranphapView;
constexpr int kToGuestHouse = tags::kBuildingView;
constexpr int kResetService = 22;
constexpr int kBookService = 5791;
constexpr engine::Size kTabSize{450.0f, 327.0f};
constexpr engine::Vec2 kTabAt{225.0f, 180.0f};

/// A tab button: the tab it opens, its place and its icon.
struct TabRow {
    int tab;
    float y;
    const char* icon;
};
// From top to bottom the order is 1, 3, 2, 4, so a button is found by its tag and not by its
// index.
constexpr std::array<TabRow, TranphapBonusView::kTabs> kTabRows{{
    {1, 360, "btheroviewtab6.png"}, {3, 280, "btheroviewtab4.png"},
    {2, 200, "btheroviewtab3.png"}, {4, 120, "btheroviewtab5.png"},
}};
constexpr std::array<int, 3> kSlotTabs{TranphapBonusTab2::kTag, TranphapBonusTab3::kTag, TranphapBonusTab4::kTag};

/// A new tab view of tab 1-4, not built.
template <class Tab>
engine::Sprite* made(ActionDelegate* host, NaptheDelegate* screen, PlayerClass* player) {
    Tab* tab = Tab::create();
    tab->setContentSize(kTabSize);
    tab->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tab->setPosition(kTabAt);
    tab->setDelegate(host);
    tab->setNaptheDelegate(screen);
    // Comes last: TranphapBonusTab3::setPlayer, for one, builds its content at once and returns
    // early without a delegate.
    tab->setPlayer(player);
    return tab;
}

}  // namespace

TranphapBonusView* TranphapBonusView::create() { return engine::createAutoreleased<TranphapBonusView>(); }

bool TranphapBonusView::init() { return Sprite::init(); }

TranphapBonusView::~TranphapBonusView() {
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE PET VIEW GAME");
}

void TranphapBonusView::setPlayer(PlayerClass* player, int tab) {
    // Stored before the base call, so the value is in place when buildContent reads it.
    requestedTab_.set(tab);
    PopupView::setPlayer(player);
}

// --- building

void TranphapBonusView::buildContent() {
    if (!player_ || !delegate_) return;
    // Clears an earlier build, so calling this again does not double the bag, the menu or the tab.
    removeAllChildrenWithCleanup(true);
    engine::log("----avx1");
    addDecoration();
    CardBagView* bag = CardBagView::create();
    bag->setDelegate(delegate_);
    bag->setPlayer(player_, false, false, tags::kTranphapBonusView, currentTab_.get());
    addChild(bag, 500, CardBagView::kTag);
    addButtons();
    const int tab = requestedTab_.get();
    // Last, because pressTab enables the tab buttons and updates the bag, which must exist by
    // then. Requests outside 2 to 4 fall back to 1, so 0 and 7 both open tab 1.
    pressTab(tab >= 2 && tab <= kTabs ? tab : 1);
}

void TranphapBonusView::addDecoration() {
    setSpriteFrame("formmirek0.png");
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setContentSize(engine::Size(CardBagView::kWidth, CardBagView::kHeight));
    panel->setPosition(CardBagView::kX, CardBagView::kY);
    addChild(panel);
    player_->sharedText.set(player_->l.get() == 1 ? "Trận pháp" : "Manor");
    addChild(PopupWidgets::leftLabel(player_->sharedText.str(), 0.6f, 65.0f, 450.0f), kTitleZ);
    engine::Sprite* ribbon = engine::Sprite::createWithSpriteFrameName("btheroviewrob.png");
    ribbon->setPosition(33.0f, 293.0f);
    addChild(ribbon);
    engine::Sprite* ribbon2 = engine::Sprite::createWithSpriteFrameName("btheroviewrob2.png");
    ribbon2->setPosition(33.0f, 132.0f);
    addChild(ribbon2);
}

void TranphapBonusView::addButtons() {
    std::vector<engine::MenuItem*> items;
    for (const TabRow& row : kTabRows) {
        const int tab = row.tab;
        engine::MenuItemSprite* button = engine::MenuItemSprite::create(
            engine::Sprite::createWithSpriteFrameName("btheroviewtabb_dis.png"), nullptr,
            engine::Sprite::createWithSpriteFrameName("btheroviewtabb.png"), [this, tab](engine::Ref*) { pressTab(tab); });
        button->setPosition(33.0f, row.y);
        // The tag is the tab number, the key tabButton searches by. The button starts disabled,
        // and pressTab enables the ones whose tab is not open.
        button->setTag(tab);
        button->setEnabled(false);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(row.icon);
        icon->setPosition(20.0f, 19.0f);
        icon->setScale(0.8f);
        button->addChild(icon, 10);
        items.push_back(button);
    }
    engine::MenuItemSprite* back =
        PopupWidgets::button("btformback.png", engine::Vec2(30.0f, 450.0f), [this](engine::Ref*) { close(); });
    back->setTag(kCloseTag);
    items.push_back(back);
    engine::Menu* buttons = engine::Menu::createWithArray(items);
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, kMenuZ, kMenuTag);
}

// --- the buttons

void TranphapBonusView::pressTab(int tab) {
    if (tab < 1 || tab > kTabs) return;
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    for (const TabRow& row : kTabRows) {
        engine::MenuItemSprite* button = tabButton(row.tab);
        if (!button) continue;
        // The open tab's button is disabled, so a press on it cannot build the same view twice.
        if (row.tab == tab)
            button->setEnabled(false);
        else if (button->isVisible())
            button->setEnabled(true);
    }
    currentTab_.set(tab);
    for (int other = 1; other <= kTabs; ++other)
        if (other != tab) removeChildByTag(kTabTagBase + other, true);
    engine::Sprite* view = nullptr;
    switch (tab) {
        case 1: view = made<TranphapBonusTab1>(delegate_, this, player_); break;
        case 2: view = made<TranphapBonusTab2>(delegate_, this, player_); break;
        case 3: view = made<TranphapBonusTab3>(delegate_, this, player_); break;
        default: view = made<TranphapBonusTab4>(delegate_, this, player_); break;
    }
    addChild(view, kTabZ, kTabTagBase + tab);
    // The bag got its tab number in buildContent, before this switch, so it is told the new one
    // here.
    if (CardBagView* bag = bagPanel()) bag->updateTag(tags::kTranphapBonusView, tab);
}

void TranphapBonusView::close() {
    setEnable(false);
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->actionDelegate(tags::kTranphapBonusView, kCloseReport, kToSquad, 0);
}

// --- from the host

void TranphapBonusView::setEnable(bool enabled) {
    // Covers the menu and the slot tabs, not the bag panel. Tags with no view give null and are
    // skipped.
    if (engine::Menu* buttons = menu()) buttons->setEnabled(enabled);
    for (const int tag : kSlotTabs)
        if (auto* tab = dynamic_cast<BonusSlotTab*>(getChildByTag(tag))) tab->setEnable(enabled);
}

void TranphapBonusView::buttonDelegate(int code) {
    if (!delegate_ || !player_ || !GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    // Happens for any code once the checks hold, since OpenMess and OkNap leave the view disabled;
    // an unknown code does no more than this.
    setEnable(true);
    switch (code) {
        case TranphapBonusTab1::kGuestHouseAnswer:
            delegate_->actionDelegate(tags::kTranphapBonusView, kCloseReport, kToGuestHouse, 0);
            return;
        // Code 3 from pressReset and code 31 from pressLearn arrive here and become openNpc calls
        // with 22 and 5791.
        case TranphapBonusTab3::kResetAnswer: delegate_->openNpc(0, 0, kResetService); return;
        case TranphapBonusTab3::kLearnAnswer: delegate_->openNpc(0, 0, kBookService); return;
        default: return;
    }
}

// Tab 3 is not included: it derives from BonusSlotTab and redraws its skills through
// updatePetInfo.
void TranphapBonusView::updateHeroUpcView() {
    for (const int tag : {TranphapBonusTab2::kTag, TranphapBonusTab4::kTag})
        if (auto* tab = dynamic_cast<BonusEquipTab*>(getChildByTag(tag))) tab->updateHeroSkillView();
}

// --- the drag

BagItemObject* TranphapBonusView::setTouchBegin(engine::Vec2 point) {
    // The point comes in the parent's coordinates; the inverse transform brings it into this
    // view's own, in which kSplitX is compared and both sides are called.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    if (local.x >= kSplitX) {
        CardBagView* bag = bagPanel();
        return bag ? bag->setTouchBegin(local) : nullptr;
    }
    BonusSlotTab* tab = slotTab();
    return tab ? tab->setTouchBegin(local) : nullptr;
}

// The side is picked by where the drop lands, not by where the item came from, so an item dragged
// out of the bag reaches the tab's setTouchEnd when dropped left of kSplitX.
bool TranphapBonusView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    if (local.x >= kSplitX) {
        CardBagView* bag = bagPanel();
        return bag && bag->setTouchEnd(icon, item, local);
    }
    BonusSlotTab* tab = slotTab();
    return tab && tab->setTouchEnd(icon, item, local);
}

// Unlike the touch calls, picks the side by the item's own state. Call receives either a
// CardBagView or a BonusSlotTab, so it has to accept both, as the generic lambdas below do, and
// both classes need the methods it uses.
template <class Call>
void TranphapBonusView::bySide(const ItemObject* item, Call call) {
    // Bag items belong to the bag panel, slot items to whichever slot tab is shown.
    if (!item) return;
    if (item->e.get() == BonusSlotTab::kBagState) {
        if (CardBagView* bag = bagPanel()) call(*bag);
        return;
    }
    for (const int tag : kSlotTabs)
        if (auto* tab = dynamic_cast<BonusSlotTab*>(getChildByTag(tag))) call(*tab);
}

void TranphapBonusView::resetTouch(BagItemObject* icon, ItemObject* item) {
    bySide(item, [icon, item](auto& side) { side.resetTouch(icon, item); });
}

void TranphapBonusView::removeTouch(BagItemObject* icon, ItemObject* item) {
    bySide(item, [icon, item](auto& side) { side.removeTouch(icon, item); });
}

// Serial 0 counts as no item. Slots are searched before the bag, so a slot item wins if both hold
// the serial.
ItemObject* TranphapBonusView::getItemByIdrd(int serial) {
    if (serial == 0 || !player_) return nullptr;
    for (ItemObject* item : player_->cardSlots)
        if (item->b.get() == serial) return item;
    for (ItemObject* item : player_->bag)
        if (item->b.get() == serial) return item;
    return nullptr;
}

// --- from the tabs

void TranphapBonusView::OkNap(int, int, int) { setEnable(false); }

// Switches the view off before the dialog opens; CancelNap or buttonDelegate switches it on again.
void TranphapBonusView::OpenMess(const std::string& text) {
    setEnable(false);
    delegate_->viewDialog(0, 0, 0, text, false, 0, 0);
}

void TranphapBonusView::CancelNap() {
    removeChildByTag(kNoticeTag, true);
    setEnable(true);
}

// --- look-ups

engine::Menu* TranphapBonusView::menu() const { return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag)); }

engine::MenuItemSprite* TranphapBonusView::tabButton(int tab) const {
    engine::Menu* buttons = menu();
    return buttons ? dynamic_cast<engine::MenuItemSprite*>(buttons->getChildByTag(tab)) : nullptr;
}

engine::Node* TranphapBonusView::tabView() const { return getChildByTag(kTabTagBase + currentTab_.get()); }

// Null while tab 1 is open, so a touch on the left side then finds nothing.
BonusSlotTab* TranphapBonusView::slotTab() const {
    for (const int tag : kSlotTabs)
        if (auto* tab = dynamic_cast<BonusSlotTab*>(getChildByTag(tag))) return tab;
    return nullptr;
}

CardBagView* TranphapBonusView::bagPanel() const { return dynamic_cast<CardBagView*>(getChildByTag(CardBagView::kTag)); }

}  // namespace game
