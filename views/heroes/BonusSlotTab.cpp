/*
 * Holds the cells, the icons on them and the drop rule for the slot tabs. A drag starts in
 * setTouchBegin, which finds the icon, and ends in setTouchEnd, which accepts or refuses the drop;
 * resetTouch puts an icon back and removeTouch forgets one. Cells and slot numbers are parallel
 * lists, and an item is tied to its cell only by the slot number in its f field. Derived tabs
 * follow the changes through the onPlaced, onMoving, onLeaving and onWrongCell hooks.
 */
#include "views/heroes/BonusSlotTab.h"

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "views/ItemIcons.h"
#include "views/ViewReads.h"

namespace game {
namespace {

constexpr int kTypeIconZ = -5;
constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kTitleColour{254, 249, 223};
constexpr engine::Color3B kHeadingColour{255, 138, 0};

}  // namespace

BonusSlotTab::~BonusSlotTab() {
    icons_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

// --- building

void BonusSlotTab::addCells(std::span<const BonusSlot> slots, const char* frame, float size) {
    for (const BonusSlot& slot : slots) {
        BagBoxObject* cell = BagBoxObject::create();
        cell->setPro(frame, slot.x, slot.y);
        cell->setContentSize(engine::Size(size, size));
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The cell carries the item type it takes; setTouchEnd compares it with the t of the
        // dropped item's definition.
        cell->value.set(static_cast<std::uint32_t>(slot.itemType));
        engine::Sprite* type = engine::Sprite::createWithSpriteFrameName(formatText("itemtype%d.png", slot.itemType));
        type->setPosition(size / 2.0f, size / 2.0f);
        cell->addChild(type, kTypeIconZ);
        addChild(cell);
        // Both lists grow together, so one index names the same cell in each. cellOfSlot and
        // slotNumberOf depend on this.
        cells_.pushBack(cell);
        slotNumbers_.push_back(slot.slotNumber);
    }
}

void BonusSlotTab::addTitle(const std::string& text) {
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("mvtitle2.png");
    back->setPosition(195.0f, 385.0f);
    addChild(back);
    engine::Label* title = PopupWidgets::leftLabel(text, kTextScale, 75.0f, 385.0f);
    title->setColor(kTitleColour);
    addChild(title, 4);
}

void BonusSlotTab::addHeading(const std::string& text, engine::Vec2 at, float scaleX) {
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("mvtitle.png");
    back->setPosition(at);
    back->setScaleX(scaleX);
    addChild(back);
    engine::Label* label = PopupWidgets::label(text, kTextScale, at);
    label->setColor(kHeadingColour);
    addChild(label, 600);
}

void BonusSlotTab::addPresentItems() {
    // A copy: a hook may not change the list, but the walk must not depend on it.
    const std::vector<ItemObject*> slotItems = player_->cardSlots.raw();
    for (ItemObject* item : slotItems) {
        const int cell = cellOfSlot(item->f.get());
        // The state is tested as well as the number, because an item in another state may hold the
        // same number in f without being in a slot.
        if (item->e.get() != kSlotState || cell < 0 || !itemWordsHold(item)) continue;
        const ItemObjectOpen* definition = definitionOf(*item);
        BagItemObject* icon = dress(nullptr, item, cell);
        if (!icon || !definition) continue;
        icons_.pushBack(icon);
        onPlaced(*item, *definition);
    }
}

// --- the drag

BagItemObject* BonusSlotTab::setTouchBegin(engine::Vec2 point) {
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    // An icon whose opacity is exactly 99 cannot be picked up. Where icons overlap, the first in
    // the list wins.
    for (BagItemObject* icon : icons_)
        if (icon->getOpacity() != 99 && icon->getBoundingBox().containsPoint(local)) return icon;
    return nullptr;
}

// All tests come before the first change, so a refused drop leaves the item's fields and icon as
// they were. The host acts on the result: true means the item now carries its new slot number.
bool BonusSlotTab::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !delegate_ || !player_ || !player_->character) return false;
    const int cell = cellUnder(getNodeToParentTransform().inverse().apply(point));
    if (cell < 0 || !itemWordsHold(item)) return false;
    ItemObjectOpen* definition = definitionOf(*item);
    if (!passesItemRules(definition)) return false;
    // The definition is known to be non-null here, since passesItemRules refuses a null one.
    if (definition->t.get() != static_cast<int>(cells_[static_cast<std::size_t>(cell)]->value.get())) {
        onWrongCell();
        return false;
    }
    const int slotNumber = slotNumberOf(cell);
    if (slotTaken(slotNumber)) return false;
    // Read before updateBox and the hooks receive the item, so the later steps rest on its state
    // at the moment of the drop.
    const bool wasSlotItem = item->e.get() == kSlotState;
    if (item->e.get() == kBagState) delegate_->updateBox(item, false);
    // onMoving must run before f is written, while the item still shows its old slot; onPlaced
    // runs after and sees the new one.
    if (wasSlotItem) onMoving(*item, *definition);
    item->f.set(slotNumber);
    onPlaced(*item, *definition);
    BagItemObject* placed = dress(icon, item, cell);
    // An item that came from a slot already has its icon in the list, so only icons of newly
    // placed items are added.
    if (placed && !wasSlotItem && !icons_.contains(placed)) icons_.pushBack(placed);
    return true;
}

// A refused drop did not touch f, so the slot number still leads back to the cell the item came
// from. Items of types the tab does not take are ignored.
void BonusSlotTab::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    const ItemObjectOpen* definition = definitionOf(*item);
    const int cell = cellOfSlot(item->f.get());
    if (definition && takesType(definition->t.get()) && cell >= 0) dress(icon, item, cell);
}

void BonusSlotTab::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    const ItemObjectOpen* definition = definitionOf(*item);
    if (!definition || !takesType(definition->t.get())) return;
    onLeaving(*item, *definition);
    // Erased only after onLeaving, so the hook still finds the icon in the list.
    if (icon) icons_.eraseObject(icon);
}

// --- look-ups

BagBoxObject* BonusSlotTab::cellAt(int index) const {
    return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(index)] : nullptr;
}

int BonusSlotTab::cellOfSlot(int slotNumber) const {
    for (std::size_t cell = 0; cell < slotNumbers_.size(); ++cell)
        if (slotNumbers_[cell] == slotNumber) return static_cast<int>(cell);
    return -1;
}

int BonusSlotTab::slotNumberOf(int cellIndex) const {
    return cellIndex >= 0 && cellIndex < static_cast<int>(slotNumbers_.size())
               ? slotNumbers_[static_cast<std::size_t>(cellIndex)]
               : -1;
}

engine::Vec2 BonusSlotTab::screenPointOf(int cellIndex) const {
    const BagBoxObject* cell = cellAt(cellIndex);
    // An index without a cell gives a default point, not an error.
    return cell ? getNodeToParentTransform().apply(cell->getPosition()) : engine::Vec2();
}

// --- helpers

BagItemObject* BonusSlotTab::dress(BagItemObject* icon, ItemObject* item, int cellIndex) {
    ItemObjectOpen* definition = definitionOf(*item);
    BagBoxObject* cell = cellAt(cellIndex);
    if (!definition || !cell) return nullptr;
    BagItemObject* dressed = delegate_->getBagItemObject(icon, cell, item, definition, false, false, true, nullptr);
    if (!dressed) return nullptr;
    // Icon and cell are both placed in the tab's space, so the position is copied unchanged;
    // setTouchBegin tests the icon in that same space.
    dressed->setPosition(cell->getPosition());
    adoptIcon(*this, *dressed, kIconZ);
    return dressed;
}

int BonusSlotTab::cellUnder(engine::Vec2 local) const {
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        if (cells_[cell]->getBoundingBox().containsPoint(local)) return static_cast<int>(cell);
    return -1;
}

bool BonusSlotTab::slotTaken(int slotNumber) const {
    // The dragged item itself counts: dropped back on its own slot it is put back.
    for (const ItemObject* other : player_->cardSlots)
        if (other->e.get() == kSlotState && other->f.get() == slotNumber) return true;
    return false;
}

bool BonusSlotTab::passesItemRules(const ItemObjectOpen* definition) const {
    // An item is refused when its definition is missing, its type lies outside the tab's range,
    // its p is 1 or more, or its k is set.
    if (!definition || !takesType(definition->t.get()) || definition->p.get() >= 1) return false;
    const int level = ViewReads(delegate_, player_).stat(CharacterRead::Level);
    // The required level itself is enough: with l at 30, a level 30 character passes and a level
    // 29 one does not.
    return level >= definition->l.get() && !definition->k.get();
}

ItemObjectOpen* BonusSlotTab::definitionOf(const ItemObject& item) const {
    return player_ ? player_->itemDefs.objectForKey(item.a.get()) : nullptr;
}

bool BonusSlotTab::itemWordsHold(ItemObject* item) const {
    return item && ViewReads(delegate_, player_).itemWordsHold(item);
}

bool BonusSlotTab::isVietnamese() const { return player_ && player_->l.get() == 1; }

}  // namespace game
