/*
 * Shows a panel of usable items in two pages. openUsing builds the first page, a grid with counts,
 * uses left and running timers; the use button there either uses a stack directly or calls
 * openItemList, which lists the single pieces of one item. Both pages fill itemButtons_ and
 * useButtons_, and addMenus then attaches them. Each item button carries the item id in value1 and
 * a key in value2, from which usePressed finds the piece in the bag. updateSecond rewrites the
 * timers, and only while refresh_ is set.
 */
#include "views/items/UsingItem.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"

namespace game {
namespace {

constexpr int kBagState = 0;
constexpr int kTextUse = 228;
constexpr int kTextLevel = 16;
// Items whose definition has a lower type are never counted, so their first-page count stays 0 and
// their use button disabled.
constexpr int kLowestCountedType = 51;
/// The types that stack: a piece's level is its count.
constexpr int kStackedGoods = 200;
constexpr int kStackedLinks = 302;
constexpr int kMonsterItemA = 906;
constexpr int kMapItem = 907;
constexpr int kMonsterItemB = 908;
constexpr int kLabelZ = 20;
constexpr int kMenuZ = 100;
constexpr float kButtonSize = 40.0f;
constexpr float kUseScale = 0.8f;
constexpr float kCaptionScale = 0.75f;
constexpr float kLabelScale = 0.6f;
constexpr float kRowHeight = 60.0f;
constexpr engine::Size kPanelSize{300.0f, 340.0f};
constexpr engine::Vec2 kLowerLeft{10.0f, 65.0f};
constexpr const char* kNumberFont = "fnt_number.fnt";
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr int kTimedCount = 5;
// Indexed by item id minus kItems[0], so the timed items must have five consecutive ids in the
// same order as these fields.
constexpr IntCell CharObject::*kTimers[kTimedCount] = {&CharObject::t609, &CharObject::t610, &CharObject::t611,
                                                        &CharObject::t612, &CharObject::t613};

bool isTimed(int itemId) { return itemId >= UsingItem::kItems[0] && itemId < UsingItem::kItems[0] + kTimedCount; }
// Bound items have a limited number of uses, passed in through setPlayer, and are the only ones
// the second page lists.
bool isBound(int itemId) { return itemId == kMonsterItemA || itemId == kMapItem || itemId == kMonsterItemB; }

engine::Label* numberLabel(const std::string& text, engine::Vec2 at, engine::Color3B colour) {
    engine::Label* label = engine::Label::createWithBMFont(kNumberFont, text);
    label->setScale(kLabelScale);
    label->setPosition(at);
    label->setColor(colour);
    return label;
}

}  // namespace

UsingItem* UsingItem::create() { return engine::createAutoreleased<UsingItem>(); }

bool UsingItem::init() {
    refresh_ = true;
    return Sprite::init();
}

UsingItem::~UsingItem() {
    itemButtons_.clear();
    useButtons_.clear();
}

// The map and the uses are stored before the base class receives the player, so whatever that call
// sets off already reads the new values.
void UsingItem::setPlayer(PlayerClass* player, bool, int currentMap, int uses906, int uses907, int uses908) {
    currentMap_ = currentMap;
    uses906_.set(uses906);
    uses907_.set(uses907);
    uses908_.set(uses908);
    PopupView::setPlayer(player);
}

void UsingItem::buildContent() {
    setSpriteFrame("bgmask.png");
    // Set after the frame, so the panel measures 300 by 340 whatever the size of the frame's
    // image.
    setContentSize(kPanelSize);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setPosition(kLowerLeft);
}

// --- the first page

void UsingItem::openUsing(int, int) {
    if (!delegate_ || !player_ || !player_->character) return;
    clearPage();
    for (std::size_t index = 0; index < kItems.size(); ++index) addFirstPageItem(index, countOf(kItems[index]));
    addMenus();
    // Must be set before the call below, which returns at once without it; this way the timers
    // show immediately and not only at the next tick.
    refresh_ = true;
    updateSecond();
}

void UsingItem::addFirstPageItem(std::size_t index, int count) {
    const int id = kItems[index];
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(id);
    // A missing definition leaves its grid place empty: positions come from the index, so later
    // items do not move up.
    if (!definition) return;
    const int i = static_cast<int>(index);
    // Three columns, filled row by row: index 4 is column 1 of row 1, so its item button sits at x
    // 150, y 190 and its use button at y 140.
    const float x = 55.0f + 95.0f * static_cast<float>(i % 3);
    // The key is twice the id because usePressed subtracts the id once; what remains is the id
    // itself, which it compares with the stack's a.
    ControlObject* button = addItemButton(i + 1, id, 2 * id, count, {x, 300.0f - 110.0f * static_cast<float>(i / 3)});
    button->addChild(numberLabel(formatText("%d", count), {33.0f, 33.0f}, count < 1 ? kRed : kGreen), kLabelZ, kCountTag);
    bool usable = true;
    std::string second;
    engine::Color3B secondColour = kGreen;
    if (isBound(id)) {
        const int uses = usesLeft(id);
        second = formatText("%d", uses);
        if (uses < 1) {
            secondColour = kRed;
            usable = false;
        }
    }
    // Added even when the text is empty, since updateSecond looks the label up by kSecondTag and
    // fills in the time.
    button->addChild(numberLabel(second, {kButtonSize / 2.0f, -10.0f}, secondColour), kLabelZ, kSecondTag);

    const bool stackable = isStackable(id);
    // A stack needs no choice between pieces, so it is used at once, while other items open the
    // list of their pieces.
    addUseButton({x, 250.0f - 110.0f * static_cast<float>(i / 3)}, count >= 1 && usable,
                 [this, button, stackable, id](engine::Ref*) { stackable ? usePressed(button) : openItemList(id); });
}

// --- the second page

void UsingItem::openItemList(int itemId) {
    // Keeps updateSecond from running on this page, where kSecondTag marks the name label;
    // openUsing turns it on again.
    refresh_ = false;
    clearPage();
    if (!isBound(itemId) || !player_ || !delegate_) return;
    int rows = 0;
    // The matching pieces are collected with references first, so building the rows does not
    // depend on the bag's iterators staying valid.
    std::vector<engine::RefPtr<ItemObject>> pieces;
    for (ItemObject* piece : player_->bag)
        if (piece->e.get() == kBagState && piece->a.get() == itemId) pieces.emplace_back(piece);
    for (const engine::RefPtr<ItemObject>& piece : pieces) {
        if (rows >= kMostRows) break;
        bool shown = false;
        // A false result means a value could not be verified and drops the whole page. A piece
        // that is merely left out returns true with `shown` still false and uses up no row.
        if (!addRow(*piece, itemId, rows, shown)) {
            clearPage();
            return;
        }
        if (shown) ++rows;
    }
    addMenus();
    // The panel shrinks to its rows, 60 each, so three rows make it 180 high.
    setContentSize(engine::Size(kPanelSize.width, kRowHeight * static_cast<float>(rows)));
    setPosition(kLowerLeft);
}

// Reads the piece's first option value as a map id for item 907 and as a monster id for the other
// two, whose level comes from the next option value.
bool UsingItem::addRow(ItemObject& piece, int itemId, int row, bool& shown) {
    const ViewReads reads(delegate_, player_);
    int first = 0;
    if (!reads.verified(ItemCode::FirstOptionValue, &piece, first)) return false;
    std::string name;
    std::string info;
    bool usable = usesLeft(itemId) > 0;
    if (itemId == kMapItem) {
        const WorldObject* map = player_->worldDefs.objectForKey(first);
        if (!map) return true;
        // The last row keeps its place for the map the player is on.
        if (row == kMostRows - 1 && first != currentMap_) return true;
        name = map->name.str();
        info = formatText("%s %d", delegate_->getText(kTextLevel).c_str(), map->l.get());
        // A map piece works only on its own map, so uses left are not enough; on any other map its
        // row is red and its button disabled.
        usable = usable && first == currentMap_;
    } else {
        const MonterObjectOpen* monster = player_->monterDefs.objectForKey(first);
        if (!monster) return true;
        int second = 0;
        if (!reads.verified(ItemCode::FirstOptionValue + 1, &piece, second)) return false;
        name = monster->name.str();
        info = formatText("%s %d", delegate_->getText(kTextLevel).c_str(), second);
    }
    const long position = player_->bag.indexOf(&piece);
    const float y = 30.0f + kRowHeight * static_cast<float>(row);
    // The key is the item id plus the piece's b: item 906 with b 42 gives 948, and usePressed gets
    // 42 back to find this very piece.
    ControlObject* button =
        addItemButton(static_cast<int>(position) + 1, itemId, itemId + piece.b.get(), usesLeft(itemId), {27.0f, y});
    const engine::Color3B colour = usable ? kGreen : kRed;
    engine::Label* nameLabel = PopupWidgets::leftLabel(name, kLabelScale, 50.0f, 30.0f);
    nameLabel->setColor(colour);
    button->addChild(nameLabel, kLabelZ, kSecondTag);
    engine::Label* infoLabel = PopupWidgets::leftLabel(info, kLabelScale, 50.0f, 10.0f);
    infoLabel->setColor(colour);
    button->addChild(infoLabel, kLabelZ, kCountTag);
    addUseButton({255.0f, y}, usable, [this, button](engine::Ref*) { usePressed(button); });
    shown = true;
    return true;
}

// --- the clock

void UsingItem::updateSecond() {
    if (!refresh_ || !player_ || !player_->character) return;
    const CharObject& character = *player_->character;
    bool running = false;
    for (const auto timer : kTimers) running = running || (character.*timer).get() != 0;
    if (!running) return;
    for (ControlObject* button : itemButtons_) {
        const int id = static_cast<int>(button->value1.get());
        // The second label of a bound item shows its uses left, so the clock must not overwrite
        // it.
        if (isBound(id)) continue;
        auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(kSecondTag));
        if (!label) continue;
        if (!isTimed(id)) {
            label->setString("");
            continue;
        }
        const int seconds = (character.*kTimers[id - kItems[0]]).get();
        // Minutes are not split into hours: 125 seconds show 02:05 and 3600 show 60:00.
        label->setString(seconds < 1 ? "" : formatText("%02d:%02d", seconds / 60, seconds % 60));
    }
}

// --- buttons

void UsingItem::itemPressed(ControlObject* button) {
    const ItemObjectOpen* definition = player_ ? player_->itemDefs.objectForKey(static_cast<int>(button->value1.get())) : nullptr;
    if (!definition || !delegate_) return;
    delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

// Subtracting the id from the key gives the value to search for. For a stackable item that is the
// item id, matched against a, so the first filled stack serves; for others it is the piece's b,
// which picks one particular piece.
void UsingItem::usePressed(ControlObject* button) {
    if (!player_ || !delegate_) return;
    const int id = static_cast<int>(button->value1.get());
    const int wanted = static_cast<int>(button->value2.get()) - id;
    const bool stackable = isStackable(id);
    const ViewReads reads(delegate_, player_);
    ItemObject* found = nullptr;
    for (ItemObject* piece : player_->bag) {
        if (piece->e.get() != kBagState || (stackable ? piece->a.get() : piece->b.get()) != wanted ||
            !reads.itemWordsHold(piece))
            continue;
        if (stackable) {
            int size = 0;
            // A size that cannot be verified ends the press with nothing used and the popup still
            // open, whereas an empty stack is only passed over in favour of the next.
            if (!reads.verified(ItemCode::Level, piece, size)) return;
            if (size < 1) continue;
        }
        found = piece;
        break;
    }
    // Held: the use may take the piece out of the bag.
    const engine::RefPtr<ItemObject> held(found);
    // The report below may make the host remove this popup, so a reference keeps it alive until
    // the method returns.
    const engine::RefPtr<UsingItem> self(this);
    if (found) delegate_->beginItem(found);
    // Sent even when no piece was found, so the popups are asked to close either way.
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
}

// --- helpers

ControlObject* UsingItem::addItemButton(int tag, int itemId, int key, int uses, engine::Vec2 at) {
    ControlObject* button = ControlObject::create();
    button->setPro(tag, "btcitymenu.png", "", nullptr, [this, button](engine::Ref*) { itemPressed(button); }, at.x, at.y);
    button->setContentSize(engine::Size(kButtonSize, kButtonSize));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition->a.get()));
        icon->setPosition(20.0f, 20.0f);
        button->addChild(icon);
        button->setIconSprite(icon);
    }
    button->value1.set(static_cast<std::uint32_t>(itemId));
    button->value2.set(static_cast<std::uint32_t>(key));
    // The count in the bag on the first page, the uses left on the second.
    button->value3.set(static_cast<std::uint32_t>(uses));
    itemButtons_.pushBack(button);
    return button;
}

void UsingItem::addUseButton(engine::Vec2 at, bool enabled, engine::MenuItem::Callback pressed) {
    engine::MenuItemSprite* use = PopupWidgets::button("btsmall.png", "btsmall_dis.png", at, std::move(pressed));
    use->setScale(kUseScale);
    PopupWidgets::addCaption(use, delegate_->getText(kTextUse), kCaptionScale);
    use->setEnabled(enabled);
    useButtons_.pushBack(use);
}

// Empties the button lists together with the children, so the next addMenus attaches only the
// buttons of the new page.
void UsingItem::clearPage() {
    itemButtons_.clear();
    useButtons_.clear();
    removeAllChildrenWithCleanup(true);
}

// Call this after the page's last button, since the menus are built from the two lists.
void UsingItem::addMenus() {
    PopupLook::addMenu(*this, itemButtons_, kMenuZ, kItemMenuTag);
    PopupLook::addMenu(*this, useButtons_, kMenuZ, kUseMenuTag);
}

int UsingItem::countOf(int itemId) const {
    if (!player_) return 0;
    int count = 0;
    for (ItemObject* piece : player_->bag)
        if (isCounted(*piece, itemId)) {
            int size = 1;
            if (isStackable(itemId)) ViewReads(delegate_, player_).verified(ItemCode::Level, piece, size);
            // Stacks of 20 and 5 count as 25, whereas three pieces of an unstackable item count as
            // 3.
            count += isStackable(itemId) ? size : 1;
        }
    return count;
}

// Requires player_, which countOf has tested. The plain comparisons come first, so the word check
// runs only for pieces that already match.
bool UsingItem::isCounted(ItemObject& piece, int itemId) const {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(itemId);
    return piece.a.get() == itemId && piece.e.get() == kBagState && definition &&
           definition->t.get() >= kLowestCountedType && ViewReads(delegate_, player_).itemWordsHold(&piece);
}

// Without a player or a definition the answer is false, so the item is treated as single pieces.
bool UsingItem::isStackable(int itemId) const {
    const ItemObjectOpen* definition = player_ ? player_->itemDefs.objectForKey(itemId) : nullptr;
    return definition && (definition->t.get() == kStackedGoods || definition->t.get() == kStackedLinks);
}

// The 0 for other items means no limited uses are tracked, not that the item is used up;
// addFirstPageItem therefore asks only for bound items.
int UsingItem::usesLeft(int itemId) const {
    switch (itemId) {
        case kMonsterItemA: return uses906_.get();
        case kMapItem: return uses907_.get();
        case kMonsterItemB: return uses908_.get();
        default: return 0;
    }
}

}  // namespace game
