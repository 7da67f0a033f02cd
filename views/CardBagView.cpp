/*
 * Shows the player's bag as a grid of 11 by 9 cells with draggable icons and two buttons.
 * setPlayer builds all of it and needs the delegate to be set first. In a drag, setTouchBegin
 * finds the icon, setTouchEnd tries the drop, resetTouch redraws the icon at its stored cell and
 * removeTouch forgets it. The item's f holds its cell, itemViews_ the icons shown, and the
 * delegate is told of each placement through updateBox; a drop has to keep the three in step.
 */
#include "views/CardBagView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/ItemIcons.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kColumns = 11;
constexpr int kRows = 9;
constexpr int kCells = kColumns * kRows;
constexpr float kCellSize = 30.0f;
// addIcons shows an item only when its e equals this; setTouchEnd uses the same test to tell a
// move within the bag from an arrival.
constexpr int kBagState = 0;
constexpr int kChestCaption = 53;
constexpr int kChestReport = 3;
constexpr int kDestroyReport = 4;
constexpr float kButtonScale = 0.8f;
constexpr float kCaptionScale = 0.75f;
constexpr float kCaptionScaleX = 0.65f;
constexpr engine::Vec2 kFirstButton{165.0f, 24.0f};
constexpr engine::Vec2 kSecondButton{265.0f, 24.0f};
constexpr const char* kCountName = "cou";

// Cells count left to right, then downwards with falling y: cell 0 lies at (30, 360), cell 12 at
// (60, 330) and the last, 98, at (330, 120).
engine::Vec2 cellCentre(int cell) {
    return {30.0f + kCellSize * static_cast<float>(cell % kColumns), 360.0f - kCellSize * static_cast<float>(cell / kColumns)};
}

}  // namespace

CardBagView* CardBagView::create() { return engine::createAutoreleased<CardBagView>(); }

bool CardBagView::init() { return Sprite::init(); }

CardBagView::~CardBagView() {
    engine::log("REMOVE ITEM VIEW INFO GAME");
    unscheduleAllCallbacks();
    itemViews_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

// --- set-up

void CardBagView::setPlayer(PlayerClass* player, bool hideChest, bool hideDestroy, int ownerTag, int ownerArg) {
    player_ = player;
    updateTag(ownerTag, ownerArg);
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(kX, kY);
    // Without both, the view keeps its size and position but gets no buttons, cells or icons.
    if (!player_ || !delegate_) return;
    addButtons(hideChest, hideDestroy);
    // Cells come before icons because dress hands each icon the cell it sits on.
    addCells();
    addIcons();
    engine::log("---hd 2c--");
    engine::log("---hd 3--");
}

// chestPressed reads these values at press time, so the owner can change without the buttons being
// rebuilt.
void CardBagView::updateTag(int ownerTag, int ownerArg) {
    ownerTag_.set(ownerTag);
    ownerArg_.set(ownerArg);
}

void CardBagView::addButtons(bool hideChest, bool hideDestroy) {
    const auto make = [this](int tag, const std::string& caption, engine::Vec2 at, auto pressed) {
        engine::MenuItemSprite* button =
            PopupWidgets::button("btsmall.png", at, [this, pressed](engine::Ref*) { (this->*pressed)(); });
        button->setScale(kButtonScale);
        button->setTag(tag);
        PopupWidgets::addCaption(button, caption, kCaptionScale)->setScaleX(kCaptionScaleX);
        return button;
    };
    const bool vietnamese = player_->l.get() == 1;
    engine::MenuItemSprite* chest = make(kChestButtonTag, delegate_->getText(kChestCaption), kFirstButton, &CardBagView::chestPressed);
    engine::MenuItemSprite* destroy =
        make(kDestroyButtonTag, vietnamese ? "Tiêu hủy" : "Destroy", kSecondButton, &CardBagView::destroyPressed);
    // A hidden button stays in the menu, disabled and invisible. With the chest button gone, the
    // destroy button moves up to the first place.
    if (hideChest) {
        chest->setEnabled(false);
        chest->setVisible(false);
        destroy->setPosition(kFirstButton);
    }
    if (hideDestroy) {
        destroy->setEnabled(false);
        destroy->setVisible(false);
    }
    engine::Menu* menu = engine::Menu::create({chest, destroy});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 5, kMenuTag);
}

void CardBagView::addCells() {
    for (int cell = 0; cell < kCells; ++cell) cells_.pushBack(addGridCell(*this, cell, cellCentre(cell)));
}

void CardBagView::addIcons() {
    engine::log("Số item có là = %d", static_cast<int>(player_->bag.size()));
    // A copy: building an icon never changes the bag, but the list is the player's.
    const std::vector<ItemObject*> bag = player_->bag.raw();
    for (ItemObject* item : bag) {
        if (item->e.get() != kBagState || !ViewReads(delegate_, player_).itemWordsHold(item)) continue;
        if (BagItemObject* icon = dress(nullptr, item, item->f.get())) itemViews_.pushBack(icon);
    }
}

// --- the drag

BagItemObject* CardBagView::setTouchBegin(engine::Vec2 point) {
    // The point arrives in the parent's space; the inverse transform brings it into this view's
    // own, where icons and cells lie.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    engine::log("toa do click = %f:%f", local.x, local.y);
    return iconUnder(itemViews_, local);
}

// Tries to drop an item and tells whether it landed. A refusal leaves f as it was but does not put
// the icon back; resetTouch does that. The item's e is not changed here, even for an arrival.
bool CardBagView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !delegate_ || !player_) return false;
    const int finger = cellUnder(getNodeToParentTransform().inverse().apply(point));
    if (finger < 0) return false;
    ItemObjectOpen* definition = definitionOf(*item);
    if (!ViewReads(delegate_, player_).definitionHolds(definition) ||
        !ViewReads(delegate_, player_).itemWordsHold(item))
        return false;
    const int target = targetCell(finger, definition->c.get(), definition->h.get());
    const bool inBag = item->e.get() == kBagState;
    // A move within the bag first frees the item's old cells, while f still points to them, so
    // they cannot block a new place that overlaps the old one. If checkBox refuses, they are
    // marked again.
    if (inBag) {
        if (target == item->f.get()) return false;
        delegate_->updateBox(item, false);
    }
    if (!delegate_->checkBox(target, definition)) {
        if (inBag) delegate_->updateBox(item, true);
        return false;
    }
    // f has to change before the closing updateBox, which marks the item at its new cell.
    item->f.set(target);
    BagItemObject* placed = dress(icon, item, target);
    // An arrival has no entry in the list yet; the contains test keeps the same icon from being
    // listed twice.
    if (!inBag && placed && !itemViews_.contains(placed)) itemViews_.pushBack(placed);
    delegate_->updateBox(item, true);
    return true;
}

void CardBagView::resetTouch(BagItemObject* icon, ItemObject* item) {
    // f still holds the last accepted cell, so a refused icon returns to where it was.
    if (item) dress(icon, item, item->f.get());
}

void CardBagView::removeTouch(BagItemObject* icon, ItemObject*) {
    // Released by the list; the icon left its parent when the drag lifted it.
    if (icon) itemViews_.eraseObject(icon);
}

// --- keeping in step with the bag list

void CardBagView::addItemToBag(int serial) {
    // Serial 0 is ignored here and in the two methods below. The item must already be in the
    // player's bag, since it is looked up there.
    if (serial == 0 || !player_) return;
    for (ItemObject* item : player_->bag) {
        if (item->b.get() != serial) continue;
        if (BagItemObject* icon = dress(nullptr, item, item->f.get())) itemViews_.pushBack(icon);
        return;
    }
}

void CardBagView::addItemToBagCount(int serial, int count) {
    if (serial == 0) return;
    BagItemObject* icon = viewOf(serial);
    if (!icon) return;
    auto* label = dynamic_cast<engine::Label*>(icon->getChildByName(kCountName));
    if (!label) return;
    // Counts below 2 show no number. The text is set first because the offset uses its new width:
    // a label 20 wide is put at x = 7.
    label->setString(count < 2 ? "" : std::to_string(count));
    label->setPositionX(label->getContentSize().width / 4.0f + 2.0f);
}

void CardBagView::removeItemFromBag(int serial) {
    if (serial == 0) return;
    BagItemObject* icon = viewOf(serial);
    if (!icon) return;
    // The list entry goes last: its reference keeps the icon alive while the node is taken apart.
    icon->removeAllChildrenWithCleanup(true);
    icon->removeFromParentAndCleanup(true);
    itemViews_.eraseObject(icon);
}

// --- geometry

int CardBagView::targetCell(int fingerCell, int width, int height) {
    // Turns the finger's cell into the item's top-left cell, so that the item is centred on the
    // finger. Cell 24 (column 2, row 2) with an item 2 wide and 3 high gives column 1, row 1,
    // which is cell 12. The clamp keeps only that corner inside the grid; an overhang to the right
    // or below is left for checkBox to judge.
    const int column = std::clamp(fingerCell % kColumns - width / 2, 0, kColumns - 1);
    const int row = std::clamp(fingerCell / kColumns - height / 2, 0, kRows - 1);
    return row * kColumns + column;
}

BagBoxObject* CardBagView::cellAt(int cell) const {
    // Null for a cell outside the grid, or before addCells has run.
    return cell >= 0 && cell < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(cell)] : nullptr;
}

int CardBagView::cellUnder(engine::Vec2 local) const { return boxUnder(cells_, local); }

// --- helpers

BagItemObject* CardBagView::dress(BagItemObject* icon, ItemObject* item, int cell) {
    // Shared path for new, moved and restored icons; callers pass a null icon when there is none
    // yet, but the item must not be null. Without a definition or delegate the result is null, so
    // it has to be tested before it is listed.
    ItemObjectOpen* definition = definitionOf(*item);
    if (!definition || !delegate_) return nullptr;
    BagItemObject* dressed = delegate_->getBagItemObject(icon, cellAt(cell), item, definition, false, false, true, hero_);
    if (!dressed) return nullptr;
    adoptIcon(*this, *dressed, kIconZ);
    return dressed;
}

BagItemObject* CardBagView::viewOf(int serial) const {
    for (BagItemObject* icon : itemViews_)
        if (icon->value.get() == serial) return icon;
    return nullptr;
}

ItemObjectOpen* CardBagView::definitionOf(const ItemObject& item) const {
    return player_ ? player_->itemDefs.objectForKey(item.a.get()) : nullptr;
}


void CardBagView::chestPressed() {
    // The owner's tag and argument go along with the chest report, while destroyPressed sends
    // zeros in their place.
    if (delegate_) delegate_->actionDelegate(tags::kCardBagView, kChestReport, ownerTag_.get(), ownerArg_.get());
}

void CardBagView::destroyPressed() {
    if (delegate_) delegate_->actionDelegate(tags::kCardBagView, kDestroyReport, 0, 0);
}

}  // namespace game
