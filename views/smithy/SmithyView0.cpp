/*
 * Runs the forge screen, where items are dragged between a bag panel on the right and forge slots
 * on the left, then worked on for silver. An item's e says whether it is parked in the forge and
 * its f names the slot; icons_ and taken_ only mirror that and are rebuilt from it by showParked.
 * After a change, refresh runs checkItem, which lets the mode's ForgeMode handler validate the
 * parked items and decides whether the forge button is on. A press leads through menuOpenCallback,
 * the host's question, buttonDelegate and the effect to finishSkillNo2, which repeats the checks,
 * prepares, pays, grants and clears the materials away. Cost, chance and mode are guarded by the
 * word in state_, so they must change together with it.
 */
#include "views/smithy/SmithyView0.h"

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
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
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "items/BagGrid.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/smithy/ForgeMode.h"
#include "views/smithy/ForgeModeTable.h"

namespace game {
namespace {

constexpr float kLabelScale = 0.6f;
constexpr float kLineLeft = 13.0f;
constexpr float kTitleLeft = 65.0f;
constexpr float kTitleWidth = 250.0f;
constexpr float kSilverIconLeft = 30.0f;
constexpr int kIconZ = 100;
constexpr int kEffectZ = 110;
constexpr int kBagZ = 500;
constexpr int kMenuZ = 5;
constexpr int kCostText = 87;
constexpr int kChanceText = 51;
constexpr int kTitleStandIn = 282;
constexpr int kLabelStandIn = 120;
constexpr int kRefusedText = 287;
constexpr int kRequiresText = 96;
constexpr int kGuideText = 20;
constexpr int kClosePopups = 10000;
constexpr int kConfirmQuestion = -6666;
constexpr int kRefreshCurrencies = 1;
constexpr int kSaveAll = 28;
// Stack counts are read under the Level code; checkValid uses it to refuse stacks.
constexpr int kStackCode = ItemCode::Level;
constexpr int kEffectFrames = 10;
constexpr float kEffectStep = 0.2f;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kNoteColour{255, 0, 255};
// Shown in list mode; it says that all items must be taken out into the bag before opening.
constexpr const char* kListNote = "*Cần tháo toàn bộ vật phẩm vào túi đồ trước khi mở";

struct LineRow {
    int tag;
    float y;
    int z;
};
constexpr LineRow kLines[] = {{SmithyView0::kItemLine, 405, 10}, {SmithyView0::kCostLine, 380, 5},
                              {SmithyView0::kChanceLine, 355, 10}, {79, 135, 10},
                              {80, 110, 10},                       {81, 85, 10},
                              {82, 60, 10}};

/// The size each slot frame stands for, so that its box takes the finger where it is drawn.
engine::Size slotSize(int kind) {
    if (kind == ForgeModeTable::kMainSlot) return {60.0f, 120.0f};
    if (kind == ForgeModeTable::kSquareSlot) return {60.0f, 60.0f};
    return {30.0f, 30.0f};
}

// Six slots to a row, counted from 0: n = 7 is column 1 of row 1, at (194, 258). The steps of 60
// and 120 equal the main slot's size, so neighbouring boxes touch without overlapping.
constexpr engine::Vec2 listCentre(int n) {
    return {134.0f + 60.0f * static_cast<float>(n % 6), 378.0f - 120.0f * static_cast<float>(n / 6)};
}

}  // namespace

SmithyView0* SmithyView0::create() { return engine::createAutoreleased<SmithyView0>(); }

bool SmithyView0::init() { return Sprite::init(); }

SmithyView0::~SmithyView0() {
    icons_.clear();
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

void SmithyView0::onExit() {
    // The forge leaves its host: what the bag has room for goes back to it.
    if (built_) returnParked();
    PopupView::onExit();
}

void SmithyView0::setPlayer(PlayerClass* player, int mode) {
    // Stored before the player is passed on, because buildContent stops while the mode is negative
    // and reads it at nearly every step.
    mode_.set(mode);
    PopupView::setPlayer(player);
}

// --- building

void SmithyView0::buildContent() {
    // The factory gives the player first; the screen is built once the mode is known.
    if (!player_ || !delegate_ || !player_->character || mode_.get() < 0) return;
    // The screen can be built more than once, so what an earlier run left is dropped first. built_
    // stays false until the slots can be filled, which keeps touches and checkItem out meanwhile.
    removeAllChildrenWithCleanup(true);
    icons_.clear();
    slots_.clear();
    taken_.clear();
    built_ = false;
    // Compared before storeCharacterWords below writes new words, which would cover up a mismatch.
    if (!wordsHold()) {
        engine::logTagged("forge", "character check words disagree; the forge stays empty");
        return;
    }
    // This writes to the character, so its check words are computed again right after; the other
    // order could leave words that no longer match.
    player_->character->lr.set(mode_.get());
    storeCharacterWords();
    cost_.set(0);
    chance_.set(0);
    state_.set(stateWord(0, 0, mode_.get()));
    addFrame();
    CardBagView* bag = CardBagView::create();
    bag->setDelegate(delegate_);
    bag->setPlayer(player_, false, mode_.get() == ForgeModeTable::kDestroyMode, kTag, mode_.get());
    addChild(bag, kBagZ, CardBagView::kTag);
    addMenu();
    // List mode has nothing to forge. Hiding the button also keeps it off for good, as
    // enableForgeButton leaves an invisible button alone.
    if (mode_.get() == ForgeModeTable::kListMode)
        for (const int hidden : {kForgeButton, kGuideButton}) {
            button(hidden)->setEnabled(false);
            button(hidden)->setVisible(false);
        }
    // Set before updateItem, whose refresh ends in checkItem, and that gives up at once while
    // built_ is false.
    built_ = true;
    iniItem();
    updateItem();
}

void SmithyView0::addFrame() {
    setSpriteFrame("formmirek0.png");
    // An 800 by 480 sprite centred on (400, 240) has its lower-left corner on the parent's origin,
    // so the positions used here read as screen positions.
    setContentSize(engine::Size(800.0f, 480.0f));
    setPosition(400.0f, 240.0f);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("formview3.png");
    panel->setContentSize(engine::Size(CardBagView::kWidth, CardBagView::kHeight));
    panel->setPosition(CardBagView::kX, CardBagView::kY);
    addChild(panel);
    engine::Label* title = PopupWidgets::wrappedLabel(text(kTitleStandIn), kLabelScale, kTitleWidth);
    title->setPositionY(450.0f);
    PopupWidgets::placeLeftEdge(title, kTitleLeft);
    addChild(title, 100, kTitleTag);
    engine::Sprite* wheel = engine::Sprite::createWithSpriteFrameName("npciconbig3.png");
    wheel->setPosition(205.0f, 244.0f);
    // 90 degrees in 2.2 seconds, repeated, makes a full turn every 8.8 seconds.
    wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.2f, 90.0f)));
    addChild(wheel);
}

void SmithyView0::addMenu() {
    engine::MenuItemSprite* forge = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {205.0f, 30.0f},
                                                         [this](engine::Ref*) { menuOpenCallback(); });
    forge->setTag(kForgeButton);
    forge->addChild(PopupWidgets::label(text(kLabelStandIn), kLabelScale, {60.0f, 28.0f}), 10, kCaptionTag);
    // Off until checkItem has approved what lies in the slots.
    forge->setEnabled(false);
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", {285.0f, 30.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    guide->setTag(kGuideButton);
    guide->setScale(0.7f);
    engine::MenuItemSprite* back =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    back->setTag(kCloseButton);
    // The three buttons become children of this menu and not of the screen, so button() has to
    // search the menu for their tags.
    engine::Menu* buttons = engine::Menu::create({forge, guide, back});
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, kMenuZ, kMenuTag);
}

void SmithyView0::iniItem() {
    addLabels();
    // In list mode the slots follow the parked items, one each; in the other modes they follow the
    // table, whether filled or not.
    if (mode_.get() == ForgeModeTable::kListMode) {
        addListSlots();
    } else {
        addModeSlots();
    }
    const ForgeModeTable::ModeRow* row = ForgeModeTable::mode(mode_.get());
    if (!row) return;
    // The pattern is given three strings, title parts 0 to 2, some of which may be empty. A
    // pattern in the table must not ask for more than three or for another type.
    writeLine(kTitleTag, formatText(row->titlePattern, modeWords(0).c_str(), modeWords(1).c_str(), modeWords(2).c_str()),
              kWhite);
    if (row->label.kind == ForgeModeTable::Words::None) return;
    if (auto* caption = dynamic_cast<engine::Label*>(button(kForgeButton)->getChildByTag(kCaptionTag)))
        caption->setString(modeWords(3));
}

void SmithyView0::addLabels() {
    for (const LineRow& row : kLines) {
        engine::Label* label = PopupWidgets::label("", kLabelScale, {kLineLeft, row.y});
        // Tags from kFirstNote up are the note lines, which clearNotes empties before each
        // validation.
        if (row.tag >= kFirstNote) label->setColor(kNoteColour);
        addChild(label, row.z, row.tag);
    }
    engine::Sprite* silver = engine::Sprite::createWithSpriteFrameName("mvgold.png");
    silver->setScale(0.8f);
    silver->setPositionY(380.0f);
    addChild(silver, 5, kSilverIcon);
    // Written after the silver icon has been added, because writeLine moves that icon to the end
    // of the cost text.
    writeLine(kCostLine, formatText("%s: %d", text(kCostText).c_str(), 0), kWhite);
    writeLine(kChanceLine, formatText("%s: %d%c", text(kChanceText).c_str(), 0, '%'), kWhite);
}

void SmithyView0::addModeSlots() {
    // addBagBoxObject adds the 94 and 53 back, so a slot ends up exactly at row.x and row.y. Slots
    // are added in table order, which lets checkValid use a slot's index to find its row.
    for (const ForgeModeTable::SlotRow& row : ForgeModeTable::slots(mode_.get()))
        addBagBoxObject(row.kind, row.hint, row.x - 94.0f, row.y - 53.0f);
}

void SmithyView0::addListSlots() {
    int n = 0;
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kParked) continue;
        // Renumbers the parked items from 0 in the order their slots are made. buildContent
        // emptied slots_ before, so f and the slot's index agree.
        item->f.set(n);
        const engine::Vec2 centre = listCentre(n);
        addBagBoxObject(ForgeModeTable::kMainSlot, ForgeModeTable::kNoHint, centre.x - 94.0f, centre.y - 53.0f);
        ++n;
    }
}

void SmithyView0::addBagBoxObject(int kind, int hint, float x, float y) {
    BagBoxObject* slot = BagBoxObject::create();
    slot->setPro(kind == ForgeModeTable::kBagCell ? "mvitembag1.png" : formatText("mvitemct%d.png", kind), x + 94.0f,
                 y + 53.0f);
    slot->setContentSize(slotSize(kind));
    // Read before the push below, so the stored value is the index the slot is about to get.
    slot->value.set(static_cast<std::uint32_t>(slots_.size()));
    addChild(slot);
    if (hint >= 0) {
        engine::Sprite* type = engine::Sprite::createWithSpriteFrameName(formatText("itemtype%d.png", hint));
        type->setPosition(x + 94.0f, y + 53.0f);
        addChild(type);
    }
    slots_.pushBack(slot);
    // taken_ grows together with slots_; the two share their indices.
    taken_.push_back(false);
}

std::string SmithyView0::modeWords(int part) const {
    const ForgeModeTable::ModeRow* row = ForgeModeTable::mode(mode_.get());
    if (!row) return {};
    // Parts 0 to 2 are the title's words; 3 or above is the forge button's caption.
    const ForgeModeTable::Words& words = part < 3 ? row->title[static_cast<std::size_t>(part)] : row->label;
    switch (words.kind) {
        case ForgeModeTable::Words::Text: return text(words.id);
        case ForgeModeTable::Words::ItemName: return itemName(words.id);
        case ForgeModeTable::Words::Fixed: return isVietnamese() ? words.vietnamese : words.english;
        case ForgeModeTable::Words::None: break;
    }
    return {};
}

void SmithyView0::updateItem() {
    // First what fits goes back to the bag, then what had to stay is drawn in the slots, and the
    // check runs on that final state.
    returnParked();
    showParked();
    refresh();
}

bool SmithyView0::returnParked() {
    // Moves parked items back to the bag one by one and stops at the first that has no definition
    // or no room, answering false. Items after it stay parked, even those that might have fitted;
    // those moved before it stay in the bag.
    if (!player_) return true;
    BagGrid grid(*player_);
    CardBagView* bag = bagPanel();
    // A copy: the walk changes states, not the list, but the panel may look at it.
    const std::vector<ItemObject*> owned = player_->bag.raw();
    for (ItemObject* item : owned) {
        if (item->e.get() != kParked) continue;
        ItemObjectOpen* definition = definitionOf(*item);
        const int cell = definition ? grid.getBox(definition) : BagGrid::kNoRoom;
        if (cell == BagGrid::kNoRoom) return false;
        if (BagItemObject* icon = iconOf(item->b.get())) dropIcon(icon);
        // The slot is freed while f still names it; two lines further f becomes the bag cell, and
        // freeing by that number would clear the wrong slot.
        setSlotTaken(item->f.get(), false);
        item->e.set(kInBag);
        item->f.set(cell);
        // The grid and the panel are told once e and f describe the new place.
        grid.updateBox(item, true);
        if (bag) bag->addItemToBag(item->b.get());
    }
    return true;
}

void SmithyView0::showParked() {
    // A copy, because dropIcon erases from icons_ while this loop runs.
    const std::vector<BagItemObject*> shown = icons_.raw();
    for (BagItemObject* icon : shown) dropIcon(icon);
    for (std::size_t slot = 0; slot < taken_.size(); ++slot) taken_[slot] = false;
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kParked) continue;
        // An item whose slot number does not exist is logged and stays parked without an icon; the
        // others are still shown.
        if (!slotAt(item->f.get())) {
            engine::logTagged("forge", "parked item %d names no slot %d", item->b.get(), item->f.get());
            continue;
        }
        setSlotTaken(item->f.get(), true);
        if (BagItemObject* icon = drawIcon(nullptr, item, item->f.get())) icons_.pushBack(icon);
    }
}

// --- the drag

BagItemObject* SmithyView0::setTouchBegin(engine::Vec2 point) {
    if (!built_) return nullptr;
    // The touch comes in the parent's coordinates and is turned into this screen's own, in which
    // kSplitX divides the slots from the bag panel.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    if (local.x >= kSplitX) {
        CardBagView* bag = bagPanel();
        return bag ? bag->setTouchBegin(local) : nullptr;
    }
    // The slots hold still while the effect plays: the outcome works on what was confirmed.
    return isForging() ? nullptr : iconUnder(icons_, local);
}

void SmithyView0::updateItemTouchBegin(ItemObject* item) {
    // Lifting an item frees its slot and turns the button off, but leaves e and f alone. A drag
    // that fails can thus still find the slot it came from.
    if (!item || item->e.get() != kParked) return;
    enableForgeButton(false);
    setSlotTaken(item->f.get(), false);
}

bool SmithyView0::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!built_ || !item) return false;
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    const bool parked = item->e.get() == kParked;
    if (local.x >= kSplitX) {
        // On the line itself the host moves nothing, so a parked item must not take bag cells.
        if (parked && local.x <= kSplitX) return false;
        CardBagView* bag = bagPanel();
        return bag && bag->setTouchEnd(icon, item, local);
    }
    // Here a true result means that the item took a new, free slot; the other outcomes answer
    // false. The item's f is written in this part, its e is not.
    const int slot = boxUnder(slots_, local);
    if (slot < 0 || isForging()) return false;
    // Tested before anything is changed, so a refused item still has its old place.
    if (!checkValid(item, definitionOf(*item), slot)) {
        delegate_->openMessage(text(kRefusedText));
        return false;
    }
    // Dropped where it was lifted: the lift had cleared the slot's mark, so it is set again, and
    // nothing has moved.
    if (parked && item->f.get() == slot) {
        setSlotTaken(slot, true);
        refresh();
        return false;
    }
    if (!isSlotTaken(slot)) {
        // An item from the bag gives up its cells while f still names the cell; the next line
        // overwrites f with the slot. A parked item holds no cells and skips this.
        if (!parked) delegate_->updateBox(item, false);
        item->f.set(slot);
        BagItemObject* placed = drawIcon(icon, item, slot);
        // A parked item's icon is already in icons_, so just one coming from the bag is added.
        if (!parked && placed && !icons_.contains(placed)) icons_.pushBack(placed);
        setSlotTaken(slot, true);
        return true;
    }
    if (!parked) return false;
    // The target is occupied, so the parked item keeps its old slot, which f still names, and
    // marks it again.
    setSlotTaken(item->f.get(), true);
    refresh();
    return false;
}

void SmithyView0::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() != kParked) {
        if (CardBagView* bag = bagPanel()) bag->resetTouch(icon, item);
        return;
    }
    // f was not changed by the drag, so drawing at f puts the icon back where it was lifted.
    drawIcon(icon, item, item->f.get());
    refresh();
    setSlotTaken(item->f.get(), true);
}

void SmithyView0::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() != kParked) {
        if (CardBagView* bag = bagPanel()) bag->removeTouch(icon, item);
        return;
    }
    // Forgets the dragged icon and checks again what remains; the item itself is not changed here.
    if (icon) icons_.eraseObject(icon);
    refresh();
}

void SmithyView0::updateCheck() { refresh(); }

bool SmithyView0::checkValid(ItemObject* item, ItemObjectOpen* definition, int slot) {
    if (!item || !reads().definitionHolds(definition) || !slotAt(slot)) return false;
    // An item may go back to its own slot in every mode, list mode included, without meeting the
    // rules below.
    if (item->e.get() == kParked && item->f.get() == slot) return true;
    if (mode_.get() != ForgeModeTable::kDestroyMode) {
        int count = 0;
        // Outside destroy mode a stack is refused: a count of 1 passes, 2 does not. A count that
        // cannot be verified is refused as well.
        if (!reads().verified(kStackCode, item, count) || count > 1) return false;
    }
    // In list mode items can leave the slots but none can be added.
    if (mode_.get() == ForgeModeTable::kListMode) return false;
    const auto rows = ForgeModeTable::slots(mode_.get());
    if (slot >= static_cast<int>(rows.size())) return false;
    const ForgeModeTable::Accept& accept = rows[static_cast<std::size_t>(slot)].accept;
    // Such a slot accepts items only as long as there is no main item.
    if (accept.whileNoMain && hasMainItem()) return false;
    int tier = 0;
    // The tier is read when the rule asks for one; otherwise suits receives 0.
    if (accept.tier != 0 && !reads().verified(ItemCode::Tier, item, tier)) return false;
    return ForgeModeTable::suits(accept, definition->i.get(), definition->t.get(), definition->g.get(), tier);
}

// --- validation

void SmithyView0::refresh() { enableForgeButton(checkItem()); }

// Does more than test: it clears the notes, rewrites the cost and chance lines, and empties main_
// before the handler runs, so a failed validation leaves no main item from an earlier one.
bool SmithyView0::checkItem() {
    if (!built_) return false;
    enableForgeButton(false);
    // Compared before the handler runs, because setCost and setChance store a fresh word that
    // would hide an earlier mismatch.
    if (!stateHolds()) return false;
    clearNotes();
    writeLine(kChanceLine, "", kWhite);
    writeLine(kCostLine, formatText("%s: %d", text(kCostText).c_str(), 0), kWhite);
    if (mode_.get() == ForgeModeTable::kListMode) {
        main_ = nullptr;
        writeLine(kCostLine, "", kWhite);
        if (engine::Node* silver = getChildByTag(kSilverIcon)) silver->setVisible(false);
        writeLine(kLastNote, kListNote, kRed);
        return false;
    }
    ForgeMode* handler = ForgeMode::handlerFor(mode_.get());
    if (!handler) return false;
    main_ = nullptr;
    if (!handler->validate(*this) || !stateHolds()) return false;
    return silverTest(true);
}

bool SmithyView0::silverTest(bool colour) {
    const GuardedReads guarded(*delegate_, player_->character.get());
    const int units = guarded.stat(CharacterRead::SilverUnits);
    bool enough = guarded.statIs(CharacterRead::SilverUnits, units);
    if (enough) {
        // Silver is kept in two parts: 3 units and a rest of 500 make 30,500, which is just enough
        // for a cost of 30,500. The LL makes the product 64 bits wide; 300,000 units already
        // exceed what an int holds.
        const std::int64_t silver = 10'000LL * units + guarded.stat(CharacterRead::SilverRest);
        enough = silver >= cost_.get();
    }
    if (colour)
        if (engine::Label* costLine = line(kCostLine)) costLine->setColor(enough ? kGreen : kRed);
    return enough;
}

void SmithyView0::clearNotes() {
    // Walks the tags one by one, so the note lines need consecutive tags from kFirstNote to
    // kLastNote.
    for (int tag = kFirstNote; tag <= kLastNote; ++tag)
        if (engine::Label* note = line(tag)) note->setString("");
}

void SmithyView0::setCost(int cost) {
    // The value and the word change together; writing cost_ alone would make stateHolds fail and
    // stop the forge.
    cost_.set(cost);
    state_.set(stateWord(cost_.get(), chance_.get(), mode_.get()));
}

void SmithyView0::setChance(int chance) {
    chance_.set(chance);
    state_.set(stateWord(cost_.get(), chance_.get(), mode_.get()));
}

int SmithyView0::stateWord(int cost, int chance, int mode) {
    // Both checks depend on mode and cost, the second also on the chance. For mode 2, cost 100 and
    // chance 30 they are taken over (2, 100) and (31, 102) and then combined.
    return static_cast<int>(static_cast<std::uint32_t>(accessorCheck(mode, cost)) ^
                            static_cast<std::uint32_t>(accessorCheck(chance + 1, mode + cost)));
}

// The effect node itself is the flag, so forging ends when the node is removed and there is no
// second variable to keep in step.
bool SmithyView0::isForging() const { return getChildByTag(kEffectTag) != nullptr; }

bool SmithyView0::stateHolds() const { return state_.get() == stateWord(cost_.get(), chance_.get(), mode_.get()); }

// --- confirmation and the effect

void SmithyView0::menuOpenCallback() {
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    if (!wordsHold() || !stateHolds()) return;
    // The buttons stay off while the question is open; buttonDelegate turns the menu on again for
    // either answer, provided its checks pass.
    setEnable(false);
    const engine::Label* title = line(kTitleTag);
    player_->sharedText.set(formatText(isVietnamese() ? "Bạn có đồng ý %s?" : "Do you agree to %s?",
                                       title ? title->getString().c_str() : ""));
    delegate_->viewDialog(kConfirmQuestion, kTag, kConfirmCode, player_->sharedText.str(), true, 0, 0);
}

void SmithyView0::buttonDelegate(int code) {
    if (!built_ || !wordsHold() || !stateHolds()) return;
    setEnable(true);
    if (code != kConfirmCode) return;
    // Keeps a second forging from starting while the effect plays; setEnable above has just made
    // the menu live again.
    enableForgeButton(false);
    BagBoxObject* first = slotAt(0);
    if (!first) return;
    removeChildByTag(kEffectTag, true);
    engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName("upgradetraineff_1.png");
    effect->setPosition(first->getPosition());
    addChild(effect, kEffectZ, kEffectTag);
    // Ten frames of 0.2 seconds play for 2 seconds, and only then does finishSkillNo2 run. The
    // action belongs to the effect node, so removing that node with cleanup ends it without an
    // outcome.
    engine::Animate* frames =
        engine::Animate::create(engine::Animation::createWithNumberedFrames("upgradetraineff_", kEffectFrames, kEffectStep));
    effect->runAction(engine::Sequence::create(
        frames, engine::CallFuncN::create([this](engine::Node* node) { finishSkillNo2(node); })));
}

void SmithyView0::menuGuideCallback() {
    delegate_->openMessage(formatText("%s %s", text(kRequiresText).c_str(), text(kGuideText).c_str()));
}

void SmithyView0::menuCloseCallback() {
    setEnable(false);
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    // Reported last, since the host may take this screen away in answer and nothing here should
    // run after that.
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

void SmithyView0::setEnable(bool enabled) {
    if (engine::Menu* buttons = menu()) buttons->setEnabled(enabled);
}

// --- the outcome

void SmithyView0::finishSkillNo2(engine::Node* effect) {
    // Held: the effect is this screen's child and goes now, inside its own callback.
    const engine::RefPtr<engine::Node> held(effect);
    if (effect) effect->removeFromParentAndCleanup(true);
    delegate_->actionDelegate(kClosePopups, 0, 0, 0);
    enableForgeButton(false);
    // Every failed check below is a stop: nothing changes and the button stays off.
    if (!wordsHold() || !stateHolds() || !silverTest(false)) return;
    if (!checkItem() || !hasMainItem()) return;
    enableForgeButton(false);
    std::vector<engine::RefPtr<ItemObject>> materials;
    // The materials are held by reference, so they stay alive after leaving the player's bag until
    // close is done with them.
    if (!collectMaterials(materials) || !reads().itemWordsHold(main_.get())) return;
    ForgeMode* handler = ForgeMode::handlerFor(mode_.get());
    if (!handler) return;
    std::vector<ItemObject*> plain;
    for (const engine::RefPtr<ItemObject>& material : materials) plain.push_back(material.get());
    // Works out the outcome but does not apply it yet: the result is a function called after
    // payment. An empty one ends the forging with nothing paid.
    ForgeGrant grant = handler->prepare(*this, plain);
    if (!grant) return;
    // Paid before anything is granted: a refused payment drops the grant and what it holds.
    if (!pay()) return;
    // The answer tells close whether the main item's icon must be drawn again.
    const bool refreshMain = grant();
    close(materials, refreshMain);
}

// Checks every parked item, the main one included, but gathers just the others, told apart by
// their serial in b. It reads main_ without a test, so hasMainItem must have passed. On false the
// list may be partly filled and is not to be used.
bool SmithyView0::collectMaterials(std::vector<engine::RefPtr<ItemObject>>& materials) const {
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kParked) continue;
        if (!reads().definitionHolds(definitionOf(*item)) || !reads().itemWordsHold(item) ||
            item->u.get() != itemThirdCheck(*item))
            return false;
        if (item->b.get() != main_->b.get()) materials.emplace_back(item);
    }
    return true;
}

bool SmithyView0::pay() {
    // A payment is a negative change: a cost of 500 is sent as -500. The check word is computed
    // from the same currency, change and reason that are passed along, so the values must agree.
    const int change = -cost_.get();
    return delegate_->x7m21g42(kCurrencySilver, change, currencyCheck(kCurrencySilver, change, kReasonSpend),
                               kReasonSpend);
}

void SmithyView0::close(const std::vector<engine::RefPtr<ItemObject>>& materials, bool refreshMain) {
    // Materials disappear only at this point, after payment and grant. The character's words are
    // stored before the save is requested, and refresh comes last to judge the slots as they now
    // are.
    for (const engine::RefPtr<ItemObject>& material : materials) removeItemDopho(material.get());
    storeCharacterWords();
    delegate_->actionDelegate(kRefreshCurrencies, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    if (refreshMain && main_) addItemDopho(main_.get());
    refresh();
}

// --- what the outcomes use

void SmithyView0::removeItemDopho(ItemObject* item) {
    if (!item) return;
    // Keeps the item alive to the end of the method, as the list may hold its last other
    // reference.
    const engine::RefPtr<ItemObject> held(item);
    if (BagItemObject* icon = iconOf(item->b.get())) dropIcon(icon);
    setSlotTaken(item->f.get(), false);
    player_->bag.eraseObject(item);
}

void SmithyView0::addItemDopho(ItemObject* item) {
    if (!item || !slotAt(item->f.get())) return;
    setSlotTaken(item->f.get(), true);
    // Replaces the icon with a newly made one, so the item never has two in icons_.
    if (BagItemObject* old = iconOf(item->b.get())) dropIcon(old);
    if (BagItemObject* icon = drawIcon(nullptr, item, item->f.get())) icons_.pushBack(icon);
}

void SmithyView0::updateVongsang0(ItemObject* item) {
    if (!item) return;
    if (BagItemObject* icon = iconOf(item->b.get())) {
        // Reuses the icon's node, unlike addItemDopho. Its children go first, or the new drawing
        // would be laid over the old one.
        icon->removeAllChildrenWithCleanup(true);
        drawIcon(icon, item, item->f.get());
    }
}

void SmithyView0::addItemToBagCount(int serial, int count) {
    BagItemObject* icon = serial != 0 ? iconOf(serial) : nullptr;
    auto* label = icon ? dynamic_cast<engine::Label*>(icon->getChildByName("cou")) : nullptr;
    if (!label) return;
    // A single item shows no number. The label is found by its name "cou"; with a width of 20 its
    // x becomes 2 + 20 / 4 = 7.
    label->setString(count >= 2 ? std::to_string(count) : "");
    label->setPosition(2.0f + label->getContentSize().width / 4.0f, 2.0f);
}

void SmithyView0::parkAsMain(ItemObject* item) {
    if (!item) return;
    item->e.set(kParked);
    // The main item's place is slot 0. An item new to the player is added to the list once;
    // drawing it and marking the slot is left to addItemDopho.
    item->f.set(0);
    if (!player_->bag.contains(item)) player_->bag.pushBack(item);
    main_ = item;
}

bool SmithyView0::parkedItems(std::vector<ItemObject*>& parked) const {
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kParked) continue;
        // Stops at the first item that fails. parked is appended to and not cleared, so after a
        // false it may hold some items already.
        if (!reads().definitionHolds(definitionOf(*item)) || !reads().itemWordsHold(item)) return false;
        parked.push_back(item);
    }
    return true;
}

// --- labels and buttons

void SmithyView0::writeLine(int tag, const std::string& words, engine::Color3B colour) {
    engine::Label* label = line(tag);
    if (!label) return;
    label->setString(words);
    label->setColor(colour);
    // Placed after the text is set, because the left edge depends on the label's width.
    PopupWidgets::placeLeftEdge(label, tag == kTitleTag ? kTitleLeft : kLineLeft);
    // The silver icon follows the cost text: a content width of 100 puts it at 30 + 0.6 * 100 =
    // 90.
    if (tag != kCostLine) return;
    if (engine::Node* silver = getChildByTag(kSilverIcon))
        silver->setPositionX(kSilverIconLeft + kLabelScale * label->getContentSize().width);
}

void SmithyView0::enableForgeButton(bool enabled) {
    if (engine::MenuItemSprite* forge = button(kForgeButton); forge && forge->isVisible()) forge->setEnabled(enabled);
}

// --- icons and slots

BagItemObject* SmithyView0::drawIcon(BagItemObject* icon, ItemObject* item, int slot) {
    ItemObjectOpen* definition = definitionOf(*item);
    BagBoxObject* box = slotAt(slot);
    if (!definition || !box) return nullptr;
    // Passing an existing icon hands it to the host for reuse, null asks for a new one. Without a
    // definition, a slot or an answer from the host the result is null, and callers then keep no
    // icon.
    BagItemObject* drawn = delegate_->getBagItemObject(icon, box, item, definition, false, slot == 0, true, nullptr);
    if (!drawn) return nullptr;
    drawn->setPosition(box->getPosition());
    adoptIcon(*this, *drawn, kIconZ);
    return drawn;
}

BagItemObject* SmithyView0::iconOf(int serial) const {
    for (BagItemObject* icon : icons_)
        if (icon->value.get() == serial) return icon;
    return nullptr;
}

void SmithyView0::dropIcon(BagItemObject* icon) {
    // The parent and icons_ both let go of the icon below; this reference keeps it valid until the
    // last line. The icon must not be null.
    const engine::RefPtr<BagItemObject> held(icon);
    icon->removeAllChildrenWithCleanup(true);
    icon->removeFromParentAndCleanup(true);
    icons_.eraseObject(icon);
}

BagBoxObject* SmithyView0::slotAt(int index) const {
    // Gives null for a number outside the slots, which callers use as the test for whether a slot
    // exists.
    return index >= 0 && index < slotCount() ? slots_[static_cast<std::size_t>(index)] : nullptr;
}

bool SmithyView0::isSlotTaken(int index) const {
    return index >= 0 && index < static_cast<int>(taken_.size()) && taken_[static_cast<std::size_t>(index)];
}

void SmithyView0::setSlotTaken(int index, bool taken) {
    // Numbers outside the range are ignored, so an item whose f names no slot can pass through
    // here.
    if (index >= 0 && index < static_cast<int>(taken_.size())) taken_[static_cast<std::size_t>(index)] = taken;
}

// --- look-ups

bool SmithyView0::wordsHold() const {
    return player_ && player_->character && GuardedReads(*delegate_, player_->character.get()).hostChecksHold();
}

void SmithyView0::storeCharacterWords() {
    // Called after the changes this screen makes to the character, in buildContent and close, so
    // that the next wordsHold compares against its new state.
    CharObject* character = player_->character.get();
    character->ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(character)));
    character->ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(character)));
}

const std::string& SmithyView0::text(int id) const { return delegate_->getText(id); }

std::string SmithyView0::itemName(int definitionId) const {
    const ItemObjectOpen* definition = player_ ? player_->itemDefs.objectForKey(definitionId) : nullptr;
    return definition ? definition->name.str() : std::string();
}

ItemObjectOpen* SmithyView0::definitionOf(const ItemObject& item) const {
    // The item's a is the key of its definition; null means the definition is unknown, and
    // returnParked and drawIcon test for it.
    return player_ ? player_->itemDefs.objectForKey(item.a.get()) : nullptr;
}

// 1 selects Vietnamese; other values, and a missing player, get the English words.
bool SmithyView0::isVietnamese() const { return player_ && player_->l.get() == 1; }

// Looked up by tag at each use, so there is no stored pointer to go stale when buildContent clears
// the children.
CardBagView* SmithyView0::bagPanel() const { return dynamic_cast<CardBagView*>(getChildByTag(CardBagView::kTag)); }

engine::Label* SmithyView0::line(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

engine::Menu* SmithyView0::menu() const { return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag)); }

engine::MenuItemSprite* SmithyView0::button(int tag) const {
    engine::Menu* buttons = menu();
    // Null until addMenu has run. buildContent and iniItem use the result untested and so must
    // come after it.
    return buttons ? dynamic_cast<engine::MenuItemSprite*>(buttons->getChildByTag(tag)) : nullptr;
}

}  // namespace game
