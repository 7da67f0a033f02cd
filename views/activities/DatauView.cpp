/*
 * Runs a delivery mission whose progress is kept in the character's `dtt`: 0 asks for a new draw,
 * a drawn code is a running mission, and `kDelivered` waits for a bonus to be picked. Opening the
 * popup builds either the board or the bonus panel from that value. On the board, dragging fills
 * the box, the deliver button asks for confirmation, and `buttonDelegate` carries out the answer.
 * Box contents live in three places that must agree: the item's own state and cell, the bits in
 * `grid_`, and the icons in `icons_`. Each change to the mission fields is followed by
 * `storeCheckWords`.
 */
#include "views/activities/DatauView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/activities/DeliveryMission.h"
#include "views/activities/DeliveryRequirement.h"
#include "views/activities/MissionBoard.h"
#include "views/summon/BagPanelSide.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kBoardText = 285;
constexpr int kDeliverText = 126;
constexpr int kCancelText = 288;
constexpr int kSilverText = 81;
constexpr int kExperienceText = 80;
constexpr int kItemText = 20;
constexpr int kCloseText = 57;
constexpr int kReceivedText = 60;
constexpr int kOccupiedText = 286;
constexpr int kRefusedText = 287;
constexpr int kNoRoomText = 197;
constexpr int kTopBarReport = 1;
constexpr int kSaveAll = 28;
constexpr int kHonourReport = 353;
constexpr int kBagPanelReport = 10;
constexpr int kExperienceReport = 20231;
constexpr int kBagState = 0;
/// Only equipment below this type goes into the box.
constexpr int kFirstRefusedType = 10;
// Base of the read numbers for line codes: line n is read with 31 + n, and its value with 11 + n.
constexpr int kLineCodeRead = 31;
constexpr int kLineValueRead = 11;
// Given instead of a drawn bonus item whose definition has `g` above 0.
constexpr int kSetGoods = 609;
constexpr int kBonusSource = 32;
/// The item bonus needs more free bag cells than this.
constexpr int kBonusFreeCells = 20;
constexpr int kVietnamese = 1;
constexpr int kMenuZ = 5;
constexpr int kLabelZ = 10;
constexpr float kLineWidth = 350.0f;
constexpr engine::Color3B kGreen{0, 255, 0};

}  // namespace

DatauView* DatauView::create() { return engine::createAutoreleased<DatauView>(); }

bool DatauView::init() {
    if (!Sprite::init()) return false;
    grid_.clear();
    cells_.clear();
    icons_.clear();
    return true;
}

DatauView::~DatauView() {
    unscheduleAllCallbacks();
    icons_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

// The item goes back first, while the bag panel is still a child of this view and can show it
// again.
void DatauView::onExit() {
    returnBoxedItem();
    PopupView::onExit();
}

CardBagView* DatauView::bagPanel() const { return BagPanelSide::of(*this); }

// --- the two faces

void DatauView::buildContent() {
    // The delivered state outlives the popup, so a player who closed the bonus panel without
    // choosing gets it again at the next opening.
    if (!delegate_ || !player_ || !player_->character) return;
    if (player_->character->dtt.get() == kDelivered) {
        getBonus();
        return;
    }
    buildBoard();
}

// The order matters: the deliver button must exist before `updateItem`, which may enable it, and
// `iniItem` must have made the labels and cells that `updateItem` fills.
void DatauView::buildBoard() {
    PopupLook::frame(*this);
    BagPanelSide::build(*this, delegate_, player_, kTag);
    // `dti` counts the missions finished in a row, so the current one is shown as one more: with 9
    // finished the title reads 10.
    engine::Label* title = PopupWidgets::wrappedLabel(
        formatText("%s: %d", text(kBoardText).c_str(), player_->character->dti.get() + 1), kTextScale, 150.0f);
    title->setPosition(65.0f, 450.0f);
    PopupWidgets::placeLeftEdge(title, 65.0f);
    addChild(title, 100, kTitleTag);

    deliver_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {265.0f, 30.0f},
                                    [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(deliver_, text(kDeliverText), kTextScale);
    // Stays disabled until an item lies in the box.
    deliver_->setEnabled(false);
    engine::MenuItemSprite* cancel = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {165.0f, 30.0f},
                                                          [this](engine::Ref*) { menuCancelCallback(); });
    PopupWidgets::addCaption(cancel, text(kCancelText), kTextScale);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {deliver_, cancel, close}, kMenuZ, kMenuTag);

    MissionBoard::addCostLine(*this, *delegate_, 100.0f, 30.0f, kMenuZ);
    iniItem();
    updateItem();
}

// Creates empty labels and the box cells; the texts come later from `showRequirement`. `cells_` is
// filled in cell order because `dress` indexes it by the item's cell.
void DatauView::iniItem() {
    engine::Label* requirement = PopupWidgets::wrappedLabel("", kTextScale, kLineWidth);
    requirement->setColor(kGreen);
    requirement->setPosition(205.0f, 375.0f);
    addChild(requirement, kLabelZ, kRequirementTag);
    engine::Label* example = PopupWidgets::wrappedLabel("", kTextScale, kLineWidth);
    example->setPosition(205.0f, 345.0f);
    addChild(example, kLabelZ, kExampleTag);
    grid_.clear();
    // Cell 7 is column 2, row 1, so it stands at x = 155 + 60 = 215 and y = 280 - 30 = 250.
    for (int i = 0; i < kCells; ++i)
        cells_.pushBack(addGridCell(*this, i, {155.0f + 30.0f * static_cast<float>(i % kColumns),
                                               280.0f - 30.0f * static_cast<float>(i / kColumns)}));
}

void DatauView::updateItem() {
    if (!checksHold()) return;
    CharObject& c = *player_->character;
    // A mission is drawn only when none is running, so reopening the board keeps the same target
    // and value.
    if (c.dtt.get() == 0) {
        const DeliveryMission::Mission mission = DeliveryMission::draw();
        c.dtt.set(mission.target);
        c.dtv.set(mission.value);
        storeCheckWords();
    }
    showRequirement();
    // An item can still be boxed from an earlier opening if the bag had no room for it on exit.
    // Its cells and icon are rebuilt here so that it can be delivered or dragged out.
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kBoxState) continue;
        markCells(*item, true);
        if (BagItemObject* icon = dress(nullptr, item)) icons_.pushBack(icon);
        deliver_->setEnabled(true);
    }
}

void DatauView::showRequirement() {
    const CharObject& c = *player_->character;
    const DeliveryRequirement::Lines lines = DeliveryRequirement::openItemUpc(*delegate_, c.dtt.get(), c.dtv.get());
    auto* requirement = dynamic_cast<engine::Label*>(getChildByTag(kRequirementTag));
    auto* example = dynamic_cast<engine::Label*>(getChildByTag(kExampleTag));
    if (!requirement || !example) return;
    requirement->setString(lines.requirement);
    // In other languages the example label stays empty.
    if (!isVietnamese()) return;
    example->setString(lines.example);
    // 0.3 is half of `kTextScale`, so half the scaled height of each label is taken off and the
    // example moves down as the requirement wraps. Heights of 40 and 20 give 370 - 12 - 6 = 352.
    example->setPositionY(370.0f - 0.3f * requirement->getContentSize().height -
                          0.3f * example->getContentSize().height);
}

// Serves both a fresh opening and a board that has just accepted a delivery, so it first strips
// whatever the board built, the bag panel included. `bonusPanel_` then turns off dragging and the
// deliver and cancel answers.
void DatauView::getBonus() {
    bonusPanel_ = true;
    // The button goes away with the children below, so the pointer must not outlive it.
    deliver_ = nullptr;
    icons_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
    setSpriteFrame("formmirek3.png");
    setContentSize({260.0f, 170.0f});
    setPosition(400.0f, 240.0f);
    engine::Label* title = PopupWidgets::label(
        formatText("%s: %d", text(kBoardText).c_str(), player_->character->dti.get() + 1), kTextScale, {130.0f, 155.0f});
    addChild(title, 100, kTitleTag);
    struct Bonus {
        const char* frame;
        float x;
        int caption;
        void (DatauView::*press)();
    };
    const Bonus bonuses[] = {{"btdatau1.png", 40.0f, kSilverText, &DatauView::menuOpen1Callback},
                             {"btdatau2.png", 130.0f, kExperienceText, &DatauView::menuOpen2Callback},
                             {"btdatau3.png", 220.0f, kItemText, &DatauView::menuOpen3Callback}};
    std::vector<engine::MenuItem*> buttons;
    for (const Bonus& bonus : bonuses) {
        // The member pointer is copied into the callback because the `bonuses` table is gone once
        // this method returns.
        engine::MenuItemSprite* button =
            PopupWidgets::button(bonus.frame, {bonus.x, 103.0f}, [this, press = bonus.press](engine::Ref*) { (this->*press)(); });
        engine::Label* caption = PopupWidgets::addCaption(button, text(bonus.caption), kTextScale);
        caption->setPosition(30.0f, -15.0f);
        buttons.push_back(button);
    }
    engine::MenuItemSprite* close =
        PopupWidgets::button("btsmall.png", {130.0f, 24.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupWidgets::addCaption(close, text(kCloseText), kTextScale);
    buttons.push_back(close);
    PopupLook::addMenu(*this, buttons, kMenuZ, kMenuTag);
}

// --- deliver and cancel

void DatauView::menuOpenCallback() { ask(kDeliverAnswer, "Giao vật phẩm đã đặt?", "Do you agree to deliver the placed item to the box??"); }

void DatauView::menuCancelCallback() {
    ask(kCancelAnswer, "Hủy bỏ nhiệm vụ này. Sẽ tiêu tốn 1 vạn bạc?", "Cancel this mission. Will cost 10000 silver?");
}

// Opens the question and nothing more; the action itself waits for `buttonDelegate` to receive the
// same answer number.
void DatauView::ask(int answer, const char* vietnamese, const char* english) {
    if (!checksHold()) return;
    MissionBoard::ask(*this, *delegate_, kTag, kMenuTag, answer, isVietnamese() ? vietnamese : english);
}

void DatauView::buttonDelegate(int answer) {
    if (!checksHold()) return;
    // The menu is enabled before the answer is looked at, so an answer that matches neither action
    // still leaves the board usable.
    setEnable(true);
    if (answer == kDeliverAnswer && !bonusPanel_) deliver();
    if (answer == kCancelAnswer && !bonusPanel_) cancelMission();
}

// Checks the boxed item, compares its lines with the mission and either consumes it or sends it
// back to the bag. The mission fields change only after a match.
void DatauView::deliver() {
    if (deliver_) deliver_->setEnabled(false);
    const ViewReads reads(delegate_, player_);
    ItemObject* delivered = nullptr;
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kBoxState) continue;
        ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
        // A boxed item that fails a check drops the whole delivery.
        if (!reads.definitionHolds(definition) || !reads.itemWordsHold(item) || item->u.get() != itemThirdCheck(*item))
            return;
        // A boxed item of a refused type is passed over and the search goes on; with no suitable
        // item the method ends without a message.
        if (definition->t.get() < kFirstRefusedType) {
            delivered = item;
            break;
        }
    }
    if (!delivered) return;
    // Holds a reference of its own, so erasing the item from the bag cannot destroy it while this
    // method runs.
    const engine::RefPtr<ItemObject> held(delivered);
    std::array<DeliveryMission::Line, DeliveryMission::kLines> lines{};
    // Every line of the item is collected, since a match on one of them is enough.
    for (int n = 0; n < DeliveryMission::kLines; ++n) {
        const GuardedReads guarded(*delegate_, player_->character.get());
        lines[static_cast<std::size_t>(n)] = {guarded.item(kLineCodeRead + n, delivered),
                                              guarded.item(kLineValueRead + n, delivered)};
    }
    int code = 0;
    int value = 0;
    if (!reads.verified(kLineCodeRead, delivered, code) || !reads.verified(kLineValueRead, delivered, value)) return;

    CharObject& c = *player_->character;
    if (!DeliveryMission::matches(lines, {c.dtt.get(), c.dtv.get()})) {
        delegate_->openMessage(text(kRefusedText));
        // A refused item is not lost: it returns to the bag if there is room and otherwise stays
        // in the box.
        backToBag(*delivered);
        return;
    }
    // The icon and cells are found through the item's own fields, so the box is cleared before the
    // item leaves the bag.
    unbox(*delivered);
    player_->bag.eraseObject(delivered);
    // Set before the save report below, so the item's removal and the pending bonus are in place
    // together when it is sent.
    c.dtt.set(kDelivered);
    storeCheckWords();
    delegate_->actionDelegate(kTag, kHonourReport, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    delegate_->actionDelegate(kTag, kBagPanelReport, 0, 0);
    // Comes last because it removes the board's widgets.
    getBonus();
}

// Nothing is reset unless the payment succeeds. Cancelling also clears `dti`, so the run of
// missions that leads to the larger bonuses at every 10th and 100th starts over.
void DatauView::cancelMission() {
    CharObject& c = *player_->character;
    if (!MissionBoard::payCancel(*delegate_, c)) return;
    c.dti.set(0);
    // Zero makes the next opening draw a new mission.
    c.dtt.set(0);
    c.dtv.set(0);
    storeCheckWords();
    delegate_->openMessage(formatText("%s %s", text(kCancelText).c_str(), text(kBoardText).c_str()));
    delegate_->actionDelegate(kTopBarReport, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    finishBonus();
}

// --- bonuses

void DatauView::menuOpen1Callback() {
    if (!checksHold()) return;
    CharObject& c = *player_->character;
    // The bonus depends on the number of the mission being finished, not on those before it: with
    // `dti` at 9 the count is 10 and the middle tier applies.
    const int count = c.dti.get() + 1;
    const int silver = DeliveryMission::silverBonus(count);
    // A refused payment leaves the mission as it was.
    if (!delegate_->x7m21g42(kCurrencySilver, silver, currencyCheck(kCurrencySilver, silver, kReasonGain), kReasonGain))
        return;
    // `dti` and `dtt` move only after the payment, so on a refusal the mission is still delivered
    // and a bonus can still be chosen. `dtv` may keep its old value because the next draw
    // overwrites it.
    c.dti.set(count);
    c.dtt.set(0);
    storeCheckWords();
    delegate_->actionDelegate(kTopBarReport, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    delegate_->openMessage(formatText("%s %d %s", text(kReceivedText).c_str(), silver, text(kSilverText).c_str()));
    finishBonus();
}

void DatauView::menuOpen2Callback() {
    if (!checksHold()) return;
    CharObject& c = *player_->character;
    c.dti.set(c.dti.get() + 1);
    c.dtt.set(0);
    storeCheckWords();
    // `dti` has already been raised, so it is passed as it stands; adding one again would shift
    // the tier.
    const int bonus = DeliveryMission::experienceBonus(c.dti.get());
    int level = 0;
    if (!ViewReads(delegate_, player_).verifiedStat(CharacterRead::Level, level)) return;
    // The drawn bonus is scaled down for low levels, and the scaled amount is both reported and
    // shown.
    const int amount = DeliveryMission::experienceAtLevel(bonus, level);
    delegate_->actionDelegate(kExperienceReport, amount, 0, 0);
    delegate_->openMessage(formatText("%s %d %s", text(kReceivedText).c_str(), amount, text(kExperienceText).c_str()));
    finishBonus();
}

void DatauView::menuOpen3Callback() {
    if (!checksHold()) return;
    // Tested before the mission is touched, so the player can make room and choose again. Exactly
    // 20 free cells are refused; 21 are enough.
    if (BagGrid(*player_).freeCells() <= kBonusFreeCells) {
        delegate_->openMessage(text(kNoRoomText));
        setEnable(true);
        return;
    }
    CharObject& c = *player_->character;
    c.dti.set(c.dti.get() + 1);
    c.dtt.set(0);
    storeCheckWords();
    int itemId = DeliveryMission::itemBonus(c.dti.get());
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId);
    // The id and the definition are replaced together, because the item is built from the
    // definition while the check words and the message must name the same item.
    if (definition && definition->g.get() > 0) {
        itemId = kSetGoods;
        definition = player_->itemDefs.objectForKey(itemId);
    }
    ItemObject* item = definition ? delegate_->newItem(definition, 1, 1, 1, false, 0, 0,
                                                       newItemFirstCheck(0, 1, 0, itemId), 0, newItemSecondCheck(0))
                                  : nullptr;
    if (item) {
        delegate_->addFridx(item, kBonusSource, addFridxCheck(itemId, kBonusSource));
        delegate_->openMessage(formatText("%s %s", text(kReceivedText).c_str(), definition->name.c_str()));
    } else {
        delegate_->openMessage(text(kNoRoomText));
    }
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    finishBonus();
}

// The shared end of a cancelled mission and of a bonus taken. The menu is disabled first, so a
// further press cannot start another bonus while the popup is being closed.
void DatauView::finishBonus() {
    setEnable(false);
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

void DatauView::menuCloseCallback() {
    if (!delegate_) return;
    PopupLook::close(*this, delegate_, kTag, {kMenuTag}, true);
}

// --- the drag

BagItemObject* DatauView::setTouchBegin(engine::Vec2 point) {
    if (bonusPanel_) return nullptr;
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    if (at.x >= BagPanelSide::kLine) return bagPanel() ? bagPanel()->setTouchBegin(at) : nullptr;
    return iconUnder(icons_, at);
}

// Frees the cells of the item being picked up, as otherwise `fits` would see it colliding with
// itself when it is moved by one cell. A failed drop must cover them again, which `setTouchEnd`
// and `resetTouch` do.
void DatauView::updateItemTouchBegin(ItemObject* item) {
    if (!item || item->e.get() != kBoxState) return;
    if (deliver_) deliver_->setEnabled(false);
    markCells(*item, false);
}

// Returns true when the drop was accepted, by the box or by the bag panel. For the box, all
// refusals come before the first change to the item, so a refused item keeps its cell and state.
bool DatauView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || bonusPanel_ || !delegate_) return false;
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    if (at.x >= BagPanelSide::kLine) return bagPanel() && bagPanel()->setTouchEnd(icon, item, at);
    const bool boxed = item->e.get() == kBoxState;
    // A boxed item lost its cells at touch begin and gets them back here; an item from the bag had
    // none to restore.
    const auto refuse = [&] {
        if (boxed) markCells(*item, true);
        return false;
    };
    const int under = boxUnder(cells_, at);
    // The drop was on the box side but not over a cell.
    if (under < 0) return refuse();
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    if (!definition || definition->t.get() >= kFirstRefusedType) {
        delegate_->openMessage(text(kRefusedText));
        return refuse();
    }
    // The box takes one item at a time. A boxed item passes this test, since it is only being
    // moved within the box.
    if (!boxed && !icons_.empty()) {
        delegate_->openMessage(text(kOccupiedText));
        return false;
    }
    const int target = targetCell(under, definition->c.get(), definition->h.get());
    // Dropping a boxed item on the cell it already has counts as no move. For an item from the bag
    // `f` is still a bag cell, so it is not compared.
    if ((boxed && item->f.get() == target) || !fits(target, *item)) return refuse();
    // Must run before `f` is overwritten, while the item still carries its bag cell.
    if (!boxed) delegate_->updateBox(item, false);
    item->f.set(target);
    BagItemObject* shown = dress(icon, item);
    // A moved item keeps its icon, so the icon is added only if it is not yet listed.
    if (shown && !icons_.contains(shown)) icons_.pushBack(shown);
    markCells(*item, true);
    if (deliver_) deliver_->setEnabled(true);
    return true;
}

// The item's state at the time of the call picks the side: bag items are passed to the panel, and
// for others the icon leaves `icons_`.
void DatauView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kBagState) {
        if (bagPanel()) bagPanel()->removeTouch(icon, item);
        return;
    }
    if (icon) icons_.eraseObject(icon);
}

// Undoes `updateItemTouchBegin` for a boxed item: the icon goes back to the stored cell, the
// button is enabled and the cells are covered again.
void DatauView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() != kBoxState) {
        if (bagPanel()) bagPanel()->resetTouch(icon, item);
        return;
    }
    dress(icon, item);
    if (deliver_) deliver_->setEnabled(true);
    markCells(*item, true);
}

// --- the box

int DatauView::targetCell(int cell, int width, int height) { return BoxGrid::targetCell(cell, width, height); }

bool DatauView::fits(int cell, const ItemObject& item) const { return grid_.fits(*player_, cell, item); }

void DatauView::markCells(const ItemObject& item, bool taken) { grid_.mark(*player_, item, taken); }

// The item's cell is checked against the cells that were built, so a null item, a cell out of
// range or the bonus panel with its empty `cells_` gives null.
BagItemObject* DatauView::dress(BagItemObject* icon, ItemObject* item) {
    const int cell = item ? item->f.get() : -1;
    if (cell < 0 || cell >= static_cast<int>(cells_.size())) return nullptr;
    return BagPanelSide::dress(*this, *delegate_, *player_, icon, item, cells_[static_cast<std::size_t>(cell)]);
}

// Icons carry the item's `b` as their value, which is what ties the two together; null if the item
// has no icon in the box.
BagItemObject* DatauView::iconOf(const ItemObject& item) const {
    for (BagItemObject* icon : icons_)
        if (static_cast<int>(icon->value.get()) == item.b.get()) return icon;
    return nullptr;
}

// Leaves the item's state and cell alone. It must run while `f` is still the box cell, since
// `markCells` frees the cells found there.
void DatauView::unbox(ItemObject& item) {
    if (BagItemObject* icon = iconOf(item)) {
        // The parent and `icons_` both let go of the icon below; this reference keeps it valid
        // until the end of the block.
        const engine::RefPtr<BagItemObject> held(icon);
        icon->removeAllChildrenWithCleanup(true);
        icon->removeFromParentAndCleanup(true);
        icons_.eraseObject(icon);
    }
    markCells(item, false);
}

// Room is looked up first, so with a full bag it returns false and the item, its icon and its
// cells stay as they were.
bool DatauView::backToBag(ItemObject& item) {
    const int cell = delegate_->getBox(player_->itemDefs.objectForKey(item.a.get()));
    if (cell == BagGrid::kNoRoom) return false;
    // Box cells are freed before `f` becomes a bag cell, and the new state and cell are set before
    // `updateBox` and the panel are told.
    unbox(item);
    item.e.set(kBagState);
    item.f.set(cell);
    delegate_->updateBox(&item, true);
    if (bagPanel()) bagPanel()->addItemToBag(item.b.get());
    return true;
}

void DatauView::returnBoxedItem() {
    // The flag lets the return run once per view, even if `onExit` is called again.
    if (returned_ || !player_ || !delegate_) return;
    returned_ = true;
    // Only the first boxed item; a full bag leaves it boxed for the next opening.
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kBoxState) continue;
        backToBag(*item);
        return;
    }
}

// --- helpers

void DatauView::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled); }

bool DatauView::checksHold() const { return MissionBoard::checksHold(delegate_, player_); }

void DatauView::storeCheckWords() { MissionBoard::storeCheckWords(*delegate_, *player_->character); }

// Without a delegate the text is empty, so callers need no check of their own.
std::string DatauView::text(int id) const { return delegate_ ? delegate_->getText(id) : std::string(); }

bool DatauView::isVietnamese() const { return player_ && player_->l.get() == kVietnamese; }

}  // namespace game
