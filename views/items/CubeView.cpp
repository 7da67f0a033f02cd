/*
 * Draws the chest popup and carries out drags and saves for the chest on show. showChest resets
 * the view, loadItemIn reads the chest's file into items_, and showItems gives the items icons and
 * marks their cells in occupied_. During a drag updateItemTouchBegin clears the item's own cells,
 * setTouchEnd picks a new place and resetTouch restores the old one; addItemIn, removeItemIn and
 * saveItemIn write the file. refused_ and the check word beside chestCode_ gate those writes.
 * Unlocking runs from unlockPressed through the host's dialog to buttonDelegate, which spends the
 * keys and shows the chest again.
 */
#include "views/items/CubeView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/CharObject.h"
#include "core/ChestFile.h"
#include "core/ChestStamps.h"
#include "core/GameConstants.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SaveBatch.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"

namespace game {
namespace {

// An item's e holds either this value, for the bag, or the code of the chest it lies in.
constexpr int kBagState = 0;
constexpr int kTextChest = 53;
constexpr int kTextToOpen = 229;
constexpr int kTextDataError = 322;
constexpr int kSaveAll = 28;
constexpr int kUnlockQuestion = -6666;
constexpr int kIdTries = 5;
constexpr int kTabs = 4;
// The tabs use their chest numbers 1 to 4 as tags in the same menu, so this tag and the next must
// stay above kTabs.
constexpr int kUnlockTag = 5;
constexpr int kCloseTag = 6;
constexpr int kTipTag = 3;
constexpr int kPanelZ = 1;
constexpr int kCellZ = 2;
constexpr int kMenuZ = 5;
constexpr float kCellSize = 30.0f;
constexpr float kTitleScale = 0.6f;
constexpr engine::Vec2 kTabAt[kTabs] = {{100.0f, 407.0f}, {180.0f, 407.0f}, {260.0f, 407.0f}, {340.0f, 407.0f}};
/// The tabs stand 80 apart; a caption keeps a small gap to the next one.
constexpr float kTabCaptionWidth = 76.0f;
constexpr engine::Vec2 kUnlockAt{220.0f, 200.0f};
constexpr engine::Vec2 kCloseAt{30.0f, 450.0f};
constexpr engine::Vec2 kTipAt{220.0f, 250.0f};
constexpr engine::Color3B kLockedColour{255, 0, 0};
constexpr engine::Color3B kOpenColour{255, 255, 255};

/// By the keys needed (1 or 2), Vietnamese then English.
using KeyTexts = const char* const[2][2];
constexpr KeyTexts kNeedTexts = {{"Cần 1 %s để mở", "Requires 1 %s to open"}, {"Cần 2 %s để mở", "Requires 2 %s to open"}};
constexpr KeyTexts kShortTexts = {{"Không có đủ 1 %s để mở", "Requires 1 %s to open"},
                                  {"Không có đủ 2 %s để mở", "Requires 2 %s to open"}};

/// How many keys each chest's unlock takes; 0 for the chests that are always open.
constexpr int kKeysNeeded[kTabs] = {0, 1, 2, 0};

// The number is the 1-based chest number and is not checked here; showChest rejects anything
// outside 1 to 4 first.
int codeOf(int number) { return ChestStamps::kChestCodes[static_cast<std::size_t>(number - 1)]; }

// The code is made unsigned before the multiplication, so a large product wraps instead of
// overflowing a signed int. codeWordHolds repeats the same sum, so the two stored values must be
// set together.
int codeCheckOf(int code) {
    return static_cast<int>(constants::kChestCodeCheck[0] * static_cast<std::uint32_t>(code) + constants::kChestCodeCheck[1]);
}

// Cells count from the top left, row by row, and y shrinks downwards. Cell 23 is column 3 of row
// 2, so its centre is (85 + 90, 370 - 60) = (175, 310); the last cell, 109, lies at (355, 70).
engine::Vec2 cellCentre(int cell) {
    return {85.0f + kCellSize * static_cast<float>(cell % CubeView::kColumns),
            370.0f - kCellSize * static_cast<float>(cell / CubeView::kColumns)};
}

engine::Sprite* panel(engine::Node& parent, engine::Vec2 at, engine::Size size) {
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("formview3.png");
    frame->setContentSize(size);
    frame->setPosition(at);
    parent.addChild(frame, kPanelZ);
    return frame;
}

}  // namespace

CubeView* CubeView::create() { return engine::createAutoreleased<CubeView>(); }

bool CubeView::init() {
    if (!Sprite::init()) return false;
    // Code 0 means that no chest is shown yet. Its check word is set as well, because showChest
    // tests the pair before it stores the first real code.
    chestCode_.set(0);
    chestCodeCheck_.set(codeCheckOf(0));
    return true;
}

CubeView::~CubeView() {
    icons_.clear();
    cells_.clear();
    items_.clear();
}

// --- set-up

void CubeView::setPlayer(PlayerClass* player, int ownerTag, int ownerArg) {
    // Both values are stored before the base call, because the content built from there hands them
    // on to the bag panel.
    ownerTag_.set(ownerTag);
    ownerArg_.set(ownerArg);
    PopupView::setPlayer(player);
}

// Without a player, a character or a delegate just the frame is drawn. cells_ stays empty then,
// and dress turns down each cell number.
void CubeView::buildContent() {
    PopupLook::frame(*this);
    if (!player_ || !delegate_ || !player_->character) return;
    engine::Label* title = PopupWidgets::leftLabel("", kTitleScale, PopupLook::kTitleLeft, PopupLook::kTitleY);
    addChild(title, PopupLook::kTitleZ, kTitleTag);
    addPanels();
    CardBagView* bag = CardBagView::create();
    bag->setDelegate(delegate_);
    bag->setPlayer(player_, true, false, ownerTag_.get(), ownerArg_.get());
    addChild(bag, 500, CardBagView::kTag);
    engine::Label* tip = PopupWidgets::label("", kTitleScale, kTipAt);
    tip->setName("opentip");
    addChild(tip, kMenuZ, kTipTag);
    addButtons();
    addCells();
    // This comes last: showChest looks up the title, the tip and the buttons by tag and places
    // icons on the cells, so they must exist by now.
    tabPressed(1);
}

void CubeView::addPanels() {
    panel(*this, {220.0f, 221.0f}, {318.0f, 350.0f});
    panel(*this, {CardBagView::kX, CardBagView::kY}, {360.0f, 390.0f});
}

void CubeView::addButtons() {
    std::vector<engine::MenuItem*> buttons;
    const CharObject& character = *player_->character;
    for (int number = 1; number <= kTabs; ++number) {
        engine::MenuItemSprite* tab = PopupWidgets::button("bttab_dis.png", "bttab.png", kTabAt[number - 1],
                                                           [this, number](engine::Ref*) { tabPressed(number); });
        tab->setTag(number);
        const std::string caption = formatText("%s %d", delegate_->getText(kTextChest).c_str(), number);
        engine::Label* label = PopupWidgets::addCaption(tab, caption, kTitleScale);
        // Centred on its tab and no wider than the tabs' spacing, so neighbours never overlap.
        label->setPosition(tab->getContentSize().width / 2.0f, tab->getContentSize().height / 2.0f);
        PopupWidgets::narrowTo(label, kTabCaptionWidth);
        // The flags pair up as in lockedNeed: isr1 belongs to chest 2 and isr2 to chest 3. Chests
        // 1 and 4 are never red.
        const bool locked = (number == 2 && !character.isr1.get()) || (number == 3 && !character.isr2.get());
        if (locked) label->setColor(kLockedColour);
        buttons.push_back(tab);
    }
    // Whether this button can be seen is settled by showChest, which hides it for an open chest.
    engine::MenuItemSprite* unlock =
        PopupWidgets::button("btsmall.png", kUnlockAt, [this](engine::Ref*) { unlockPressed(); });
    unlock->setTag(kUnlockTag);
    PopupWidgets::addCaption(unlock, delegate_->getText(kTextToOpen), kTitleScale);
    buttons.push_back(unlock);
    engine::MenuItemSprite* close = PopupWidgets::button("btformback.png", kCloseAt, [this](engine::Ref*) { closePressed(); });
    close->setTag(kCloseTag);
    buttons.push_back(close);
    PopupLook::addMenu(*this, buttons, kMenuZ, kMenuTag);
}

void CubeView::addCells() {
    // The position in cells_ is the cell number itself; setTouchEnd and dress rely on that, so the
    // cells must be added in this order.
    for (int cell = 0; cell < kCells; ++cell) cells_.pushBack(addGridCell(*this, cell, cellCentre(cell), kCellZ));
}

// --- from the host

void CubeView::setEnable(bool enabled) {
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(enabled);
}

// --- showing a chest

void CubeView::tabPressed(int number) { showChest(number); }

// A wrong number or missing data leaves the view as it was. Otherwise the steps are: check the
// stored words, switch the code, drop the old icons and items, then either load the chest or show
// what it takes to open it.
void CubeView::showChest(int number) {
    if (number < 1 || number > kTabs || !delegate_ || !player_ || !player_->character) return;
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    for (int tab = 1; tab <= kTabs; ++tab)
        if (engine::MenuItemSprite* button = menuButton(tab)) button->setEnabled(tab != number);
    // When a check word does not match, the tabs are switched off and the code, items and icons of
    // the chest shown before stay untouched.
    if (!charactersWordsHold() || !codeWordHolds()) {
        setTabsEnabled(false);
        return;
    }
    const int code = codeOf(number);
    chestCode_.set(code);
    chestCodeCheck_.set(codeCheckOf(code));
    shownNumber_ = number;
    PopupLook::retitle(*this, formatText("%s %d", delegate_->getText(kTextChest).c_str(), number), PopupLook::kTitleLeft,
                       kTitleTag);
    // Clearing the list would just drop its references; the icons have to leave their parent too,
    // or the old chest's pictures would remain on screen.
    for (BagItemObject* icon : icons_) icon->removeFromParentAndCleanup(true);
    icons_.clear();
    items_.clear();
    auto* tip = dynamic_cast<engine::Label*>(getChildByTag(kTipTag));
    engine::MenuItemSprite* unlock = menuButton(kUnlockTag);
    const int need = lockedNeed(number);
    const bool open = need == 0;
    if (tip) tip->setString(open ? "" : keyText(kNeedTexts, need));
    if (unlock) {
        unlock->setEnabled(!open);
        unlock->setVisible(!open);
    }
    for (BagBoxObject* cell : cells_) cell->setVisible(open);
    if (open) {
        // Both are reset before the load, because refuse may set them again from inside
        // loadItemIn. In the other order a refused chest would end up writable.
        occupied_.reset();
        refused_ = false;
        loadItemIn();
    } else {
        // A locked chest takes nothing: every cell counts as taken.
        occupied_.set();
        refused_ = true;
    }
}

// Returns false without a message when the player has no counter for this chest, and through
// refuse when the file is not accepted. It leaves icons_ and occupied_ alone and showItems adds to
// them, so a caller clears both first, as showChest does.
bool CubeView::loadItemIn() {
    items_.clear();
    if (!player_ || !delegate_ || !ChestStamps::counterOf(*player_, chestCode_.get())) return false;
    ChestRead read = ChestFile(*player_, *delegate_).read(chestCode_.get());
    if (!read.accepted()) {
        refuse(ChestFile::messageOf(read.fault));
        return false;
    }
    for (ItemObject* item : read.items) items_.pushBack(item);
    showItems();
    return true;
}

void CubeView::refuse(const std::string& pattern) {
    // Nothing read from a refused file is kept: a later write would store it as the whole chest.
    items_.clear();
    occupied_.set();
    refused_ = true;
    setTabsEnabled(false);
    if (engine::MenuItemSprite* unlock = menuButton(kUnlockTag)) unlock->setEnabled(false);
    // The pattern is a format string that takes the data-error text as its argument.
    delegate_->openMessage(formatText(pattern.c_str(), delegate_->getText(kTextDataError).c_str()));
}

// Items passed over here stay in items_, so the next write still includes them. Cells are marked
// only once the item has its icon.
void CubeView::showItems() {
    const ViewReads reads(delegate_, player_);
    for (ItemObject* item : items_) {
        if (item->e.get() != chestCode_.get() || !reads.itemWordsHold(item)) continue;
        const ItemObjectOpen* definition = definitionOf(*item);
        // A block that would leave the grid is neither shown nor marked; the file keeps it.
        if (!definition || !inGrid(item->f.get(), *definition)) continue;
        if (BagItemObject* icon = dress(nullptr, item, item->f.get())) {
            icons_.pushBack(icon);
            markItem(*item, true);
        }
    }
}

// --- the drag

BagItemObject* CubeView::setTouchBegin(engine::Vec2 point) {
    // The point arrives in the parent's space; the inverse transform brings it into the popup's
    // own. The bag panel is a child of the popup, so it gets the converted point. An x of exactly
    // 425 already belongs to the bag.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    if (local.x >= kSplitX) {
        CardBagView* bag = bagPanel();
        return bag ? bag->setTouchBegin(local) : nullptr;
    }
    return iconUnder(icons_, local);
}

// True means the item has a new place, false that it should stay where it was. Inside the chest
// just f, the icon and the marks change here; e and the chest file are left to addItemIn and
// saveItemIn.
bool CubeView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !delegate_ || !player_) return false;
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    const bool fromChest = isInShownChest(item);
    if (local.x >= kSplitX) {
        // A chest item leaving for the bag must be written out of the chest first.
        if (fromChest && !canWriteChest()) {
            markItem(*item, true);
            return false;
        }
        CardBagView* bag = bagPanel();
        return bag && bag->setTouchEnd(icon, item, local);
    }
    // The loop stops at the first cell that contains the point, so on a shared edge the lower cell
    // number wins. -1 means no cell was hit.
    int finger = -1;
    for (std::size_t cell = 0; cell < cells_.size() && finger < 0; ++cell)
        if (cells_[cell]->getBoundingBox().containsPoint(local)) finger = static_cast<int>(cell);
    ItemObjectOpen* definition = definitionOf(*item);
    const ViewReads reads(delegate_, player_);
    // The chest item's cells were freed when the drag began, so a failed drop has to mark them
    // again.
    const auto putBack = [&] {
        if (fromChest) markItem(*item, true);
        return false;
    };
    if (finger < 0 || !reads.definitionHolds(definition) || !reads.itemWordsHold(item)) return putBack();
    const int width = definition->c.get();
    const int height = definition->h.get();
    // The finger holds the middle of the block, so the top-left cell lies half a block up and to
    // the left. With finger cell 45 and a block 2 wide and 3 high, the column is 5 - 1 = 4, the
    // row 4 - 1 = 3 and the target 34. Left and top are clamped to 0; a block reaching past the
    // right or bottom edge is turned down by fits.
    const int column = std::max(0, finger % kColumns - width / 2);
    const int row = std::max(0, finger / kColumns - height / 2);
    const int target = column + kColumns * row;
    if (fromChest && target == item->f.get()) return putBack();
    if (!canWriteChest() || (!fromChest && item->e.get() != kBagState) || !fits(target, *definition)) return putBack();
    // This must come before f is overwritten, since f still names the item's old place until then.
    if (item->e.get() == kBagState) delegate_->updateBox(item, false);
    item->f.set(target);
    BagItemObject* placed = dress(icon, item, target);
    // The icon may already be listed; a second entry would survive one eraseObject.
    if (!fromChest && placed && !icons_.contains(placed)) icons_.pushBack(placed);
    markItem(*item, true);
    return true;
}

void CubeView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kBagState) {
        if (CardBagView* bag = bagPanel()) bag->removeTouch(icon, item);
        return;
    }
    // The bag panel may have taken the icon as its own; it only leaves this list.
    if (icon) icons_.eraseObject(icon);
}

// A failed setTouchEnd leaves f unchanged, so dressing the icon at f puts it back on its old cell.
// Items outside the shown chest are passed on to the bag panel.
void CubeView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (!isInShownChest(item)) {
        if (CardBagView* bag = bagPanel()) bag->resetTouch(icon, item);
        return;
    }
    BagItemObject* placed = dress(icon, item, item->f.get());
    if (placed && !icons_.contains(placed)) icons_.pushBack(placed);
    markItem(*item, true);
}

// Frees the item's own cells for the length of the drag, or it would block itself. A 2 x 2 block
// at cell 0 covers 0, 1, 10 and 11; moved to cell 1 it needs 1 and 11 again.
void CubeView::updateItemTouchBegin(ItemObject* item) {
    if (item && isInShownChest(item)) markItem(*item, false);
}

// The shown chest is searched before the bag, so its item wins if both hold the same serial. Null
// means neither has it.
ItemObject* CubeView::getItemByIdrd(int serial) {
    for (ItemObject* item : items_)
        if (item->b.get() == serial) return item;
    if (!player_) return nullptr;
    for (ItemObject* item : player_->bag)
        if (item->b.get() == serial) return item;
    return nullptr;
}

// --- moving in and out

// The chest file and the item file that holds its counter are one save: each move opens
// the unit, stages the chest into it, and the save-all that follows joins it and writes
// the rest. A kill leaves both old or both new; a unit that keeps the old files puts the
// move back in memory, so the next save still pairs with them.

void CubeView::addItemIn(ItemObject* item) {
    if (!item || !player_ || !delegate_ || item->e.get() == chestCode_.get() || items_.contains(item)) return;
    if (!ViewReads(delegate_, player_).itemWordsHold(item) || !canWriteChest()) return;
    SaveBatch unit;
    // Keeps the item alive while the lists let go of it, and for the handler that may put it back.
    const engine::RefPtr<ItemObject> held(item);
    const int wasAt = item->e.get();
    const long bagAt = player_->bag.indexOf(item);
    item->e.set(chestCode_.get());
    // Runs before the item joins items_, so the list passed along holds just the other items.
    delegate_->updateIdrd(kIdTries, item, &items_);
    items_.pushBack(item);
    // Registered before the write, because memory has already changed by then and the early return
    // below relies on this handler to undo it.
    unit.onAbandon([this, held, wasAt, bagAt] {
        // Not on disk: the item stays where the files say it is.
        items_.eraseObject(held.get());
        held->e.set(wasAt);
        ViewReads(delegate_, player_).storeItemWords(held.get());
        // If the write itself failed, the item never left the bag, and the contains test keeps it
        // from being listed twice. A bagAt below 0 means it was not in the bag to begin with.
        if (bagAt >= 0 && !player_->bag.contains(held.get())) player_->bag.insert(static_cast<std::size_t>(bagAt), held.get());
    });
    if (!ChestFile(*player_, *delegate_).write(chestCode_.get(), items_)) return;
    // The item leaves the bag before the save-all, so that the bag is saved without it.
    player_->bag.eraseObject(item);
    commitWithSaveAll(unit);
}

void CubeView::removeItemIn(ItemObject* item) {
    if (!item || !player_ || !delegate_ || player_->bag.contains(item) || !items_.contains(item)) return;
    if (!ViewReads(delegate_, player_).itemWordsHold(item) || !canWriteChest()) return;
    SaveBatch unit;
    const engine::RefPtr<ItemObject> held(item);
    // The file is written from a copy of the list without the item. Unlike in addItemIn, memory is
    // untouched until the write succeeds, so the early return has nothing to undo.
    engine::RefVector<ItemObject> rest;
    for (ItemObject* other : items_)
        if (other != item) rest.pushBack(other);
    if (!ChestFile(*player_, *delegate_).write(chestCode_.get(), rest)) return;
    // The index is taken before the erase, so the handler can put the item back at the same
    // position.
    const long chestAt = items_.indexOf(item);
    delegate_->updateIdrd(kIdTries, item, &player_->bag);
    player_->bag.pushBack(item);
    items_.eraseObject(item);
    unit.onAbandon([this, held, chestAt] {
        player_->bag.eraseObject(held.get());
        items_.insert(static_cast<std::size_t>(chestAt), held.get());
    });
    commitWithSaveAll(unit);
}

// For moves inside the chest: no list changes here, so the unit needs no handler to put anything
// back.
void CubeView::saveItemIn() {
    if (!player_ || !delegate_ || !canWriteChest()) return;
    SaveBatch unit;
    if (ChestFile(*player_, *delegate_).write(chestCode_.get(), items_)) commitWithSaveAll(unit);
}

// The unit must already be open and the chest written into it. A failed commit is just logged
// here; putting memory back is the work of the unit's own handler.
void CubeView::commitWithSaveAll(SaveBatch& unit) {
    // The host's save-all runs now, inside this call, and joins the open unit.
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    if (!unit.commit()) engine::logTagged("chest", "chest %d: the save did not go through", chestCode_.get());
}

// The pointers are tested first because the last test dereferences them. The code picks the file
// to write, so it must match its check word before it is used.
bool CubeView::canWriteChest() const {
    return player_ && delegate_ && !refused_ && chestCode_.get() != 0 && codeWordHolds() &&
           ChestFile(*player_, *delegate_).canWrite(chestCode_.get());
}

// --- unlocking

void CubeView::unlockPressed() {
    // This step merely asks; no key is spent before buttonDelegate gets a yes. The menu stays off
    // while the question is open, and buttonDelegate switches it on again for either answer.
    if (!codeWordHolds()) return;
    const int need = lockedNeed(shownNumber_);
    if (need == 0) return;
    if (keysMissing(need)) return;
    setEnable(false);
    delegate_->viewDialog(kUnlockQuestion, tags::kCubeView, 1, keyText(kNeedTexts, need), true, 0, 0);
}

void CubeView::buttonDelegate(int answer) {
    if (!delegate_ || !player_ || !player_->character || !charactersWordsHold() || !codeWordHolds()) return;
    setEnable(true);
    if (answer != 1) return;
    // The need and the keys are worked out afresh, since the bag may have changed while the
    // question was open.
    const int number = shownNumber_;
    const int need = lockedNeed(number);
    engine::MenuItemSprite* unlock = menuButton(kUnlockTag);
    if (unlock) unlock->setEnabled(false);
    if (need == 0 || keysMissing(need)) return;
    const ViewReads reads(delegate_, player_);
    // The keys are gathered first because the next loop erases from the bag, which must not happen
    // while iterating over it. The conditions are those of countKeys, which has just found enough,
    // so the list ends up with exactly need keys. The references keep each key alive until the
    // loop is done.
    std::vector<engine::RefPtr<ItemObject>> keys;
    for (ItemObject* item : player_->bag)
        if (static_cast<int>(keys.size()) < need && item->a.get() == kChestKey && item->e.get() == kBagState &&
            reads.itemWordsHold(item))
            keys.emplace_back(item);
    for (const engine::RefPtr<ItemObject>& key : keys) {
        if (CardBagView* bag = bagPanel()) bag->removeItemFromBag(key->b.get());
        delegate_->updateBox(key.get(), false);
        player_->bag.eraseObject(key.get());
    }
    // Only chests 2 and 3 can give a need other than 0, so any number but 2 is 3 at this point.
    CharObject& character = *player_->character;
    (number == 2 ? character.isr1 : character.isr2).set(true);
    // The check words are renewed after the flag changes and before the save; showChest compares
    // them again below and would switch the tabs off on a mismatch.
    character.ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(&character)));
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    if (engine::MenuItemSprite* tab = menuButton(number))
        if (engine::Label* caption = PopupWidgets::captionOf(tab)) caption->setColor(kOpenColour);
    showChest(number);
    const bool vietnamese = player_->l.get() == 1;
    delegate_->openMessage(formatText(vietnamese ? "Mở rương %d thành công" : "Open chest %d successfully", number));
}

void CubeView::closePressed() {
    // The menu goes off first, so a second press cannot send the close report twice.
    setEnable(false);
    if (!delegate_) return;
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->actionDelegate(tags::kCubeView, 0, ownerTag_.get(), ownerArg_.get());
}

// --- helpers

bool CubeView::charactersWordsHold() {
    // The player, its character and the delegate must not be null; both callers test them before
    // they get here.
    CharObject* character = player_->character.get();
    return character->ck.get() == static_cast<std::uint32_t>(delegate_->getData2Ck(character)) &&
           character->ck4.get() == static_cast<std::uint32_t>(delegate_->getData4Ck(character));
}

bool CubeView::codeWordHolds() const { return chestCodeCheck_.get() == codeCheckOf(chestCode_.get()); }

// Code 0 is ruled out because it equals the bag state: before any chest is shown, a bag item's e
// would match it.
bool CubeView::isInShownChest(const ItemObject* item) const {
    return item && chestCode_.get() != 0 && item->e.get() == chestCode_.get() && items_.contains(item);
}

// A block may touch the edge but not cross it or wrap into the next row. Two cells wide from cell
// 38 gives 8 + 2 = 10 and fits; from cell 39 it gives 11 and does not. Two high from cell 95 gives
// 9 + 2 = 11 and fits, from 105 it gives 12.
bool CubeView::inGrid(int topLeft, const ItemObjectOpen& definition) {
    const int width = definition.c.get();
    const int height = definition.h.get();
    return topLeft >= 0 && width >= 1 && height >= 1 && topLeft % kColumns + width <= kColumns &&
           topLeft / kColumns + height <= kRows;
}

template <class Visit>
void CubeView::forEachCell(int topLeft, const ItemObjectOpen& definition, Visit visit) {
    // Visits row by row: 2 wide and 3 high from cell 34 gives 34, 35, 44, 45, 54, 55. Callers
    // check inGrid first, because a bitset throws on a position beyond its size.
    for (int j = 0; j < definition.h.get(); ++j)
        for (int i = 0; i < definition.c.get(); ++i) visit(static_cast<std::size_t>(topLeft + i + kColumns * j));
}

bool CubeView::fits(int topLeft, const ItemObjectOpen& definition) const {
    if (!inGrid(topLeft, definition)) return false;
    bool free = true;
    forEachCell(topLeft, definition, [this, &free](std::size_t cell) { free = free && !occupied_.test(cell); });
    return free;
}

// Works on the place f names at the moment of the call, so the old place must be cleared before f
// changes.
void CubeView::markItem(const ItemObject& item, bool mark) {
    const ItemObjectOpen* definition = definitionOf(item);
    // A block outside the grid has no bits: nothing beyond cell 109 is ever marked.
    if (!definition || !inGrid(item.f.get(), *definition)) return;
    forEachCell(item.f.get(), *definition, [this, mark](std::size_t cell) { occupied_.set(cell, mark); });
}

// Puts an icon for the item on the cell and takes it in under this popup; a null icon means there
// is none to reuse. Returns null when the definition is missing, the cell does not exist or the
// delegate gives no icon, so callers test the result.
BagItemObject* CubeView::dress(BagItemObject* icon, ItemObject* item, int cell) {
    ItemObjectOpen* definition = definitionOf(*item);
    if (!definition || cell < 0 || cell >= static_cast<int>(cells_.size())) return nullptr;
    BagItemObject* dressed = delegate_->getBagItemObject(icon, cells_[static_cast<std::size_t>(cell)], item, definition,
                                                         false, false, true, nullptr);
    if (!dressed) return nullptr;
    adoptIcon(*this, *dressed, kIconZ);
    return dressed;
}

ItemObjectOpen* CubeView::definitionOf(const ItemObject& item) const {
    return player_ ? player_->itemDefs.objectForKey(item.a.get()) : nullptr;
}

// Counts list entries, one key each, and skips those whose check words do not hold.
int CubeView::countKeys() const {
    const ViewReads reads(delegate_, player_);
    int keys = 0;
    for (ItemObject* item : player_->bag)
        if (item->a.get() == kChestKey && item->e.get() == kBagState && reads.itemWordsHold(item)) ++keys;
    return keys;
}

// The need must be 1 or 2, as need - 1 is an index; callers rule out 0 beforehand. A need of 2
// with l other than 1 picks "Requires 2 %s to open". If the key has no definition, its name is
// left empty.
std::string CubeView::keyText(KeyTexts& texts, int need) const {
    const ItemObjectOpen* key = player_->itemDefs.objectForKey(kChestKey);
    const std::string name = key ? std::string(key->name.str()) : std::string();
    return formatText(texts[need - 1][player_->l.get() == 1 ? 0 : 1], name.c_str());
}

bool CubeView::keysMissing(int need) {
    if (countKeys() >= need) return false;
    delegate_->openMessage(keyText(kShortTexts, need));
    return true;
}

void CubeView::setTabsEnabled(bool enabled) {
    for (int tab = 1; tab <= kTabs; ++tab)
        if (engine::MenuItemSprite* button = menuButton(tab)) button->setEnabled(enabled);
}

CardBagView* CubeView::bagPanel() const { return dynamic_cast<CardBagView*>(getChildByTag(CardBagView::kTag)); }

// Null when the menu is not built yet or holds no such button, so each caller tests the result.
engine::MenuItemSprite* CubeView::menuButton(int tag) const {
    engine::Node* menu = getChildByTag(kMenuTag);
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

// 0 stands for an open chest, but also for a number outside 1 to 4 or a missing character. Chest 3
// without isr2 gives kKeysNeeded[2] = 2. Before the first chest is shown the number is 0, so
// unlockPressed does nothing.
int CubeView::lockedNeed(int number) const {
    if (number < 1 || number > kTabs || !player_ || !player_->character) return 0;
    const CharObject& character = *player_->character;
    if (number == 2 && character.isr1.get()) return 0;
    if (number == 3 && character.isr2.get()) return 0;
    return kKeysNeeded[number - 1];
}

}  // namespace game
