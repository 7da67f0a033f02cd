/*
 * Runs the item exchange screen: recipe boxes, a grid filled by drags from the embedded bag panel,
 * and the exchange button. Opening an event fixes its cost, recipe and check word, then builds the
 * widgets that the check writes to. Drags change an item's cell and the grid marks, while the
 * check counts listed items in the grid state and switches the button. A confirmed exchange checks
 * again, gathers the items and runs the event's rule; items and fee go only if that rule did not
 * stop. Leaving the screen moves grid items back to the bag while it has room.
 */
#include "views/activities/EventView.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/ExchangeConstants.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "items/BagGrid.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/activities/EventRules.h"
#include "views/activities/MissionBoard.h"
#include "views/summon/BagPanelSide.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kTitleLeft = 65.0f;
constexpr float kTitleWidth = 250.0f;
constexpr int kRecipeText = 96;
constexpr int kRefusedText = 287;
constexpr int kReceivedText = 60;
constexpr int kSilverText = 81;
constexpr int kExperienceText = 80;
constexpr int kCounterText = 290;
// This number and the next two are first arguments of actionDelegate, which tells the host what is
// being reported; the text numbers above go to getText instead.
constexpr int kTopBarReport = 1;
constexpr int kSaveAll = 28;
constexpr int kExperienceReport = 20231;
// State of an item lying in the bag. backToBag writes it, and removeTouch reads it to choose
// between the bag panel and this grid.
constexpr int kBagState = 0;
constexpr int kCounterEvent = 450;
constexpr int kPrizeEvent = 811;
constexpr int kVietnamese = 1;
constexpr int kMenuZ = 5;
constexpr int kLabelZ = 100;
constexpr float kBoxHeight = 28.0f;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

}  // namespace

EventView* EventView::create() { return engine::createAutoreleased<EventView>(); }

bool EventView::init() {
    if (!Sprite::init()) return false;
    grid_.clear();
    return true;
}

EventView::~EventView() {
    unscheduleAllCallbacks();
    icons_.clear();
    cells_.clear();
    removeAllChildrenWithCleanup(true);
}

// The grid is emptied before the base class runs its own exit, because backToBag still needs the
// host and the bag panel.
void EventView::onExit() {
    returnGridItems();
    PopupView::onExit();
}

CardBagView* EventView::bagPanel() const { return BagPanelSide::of(*this); }

// --- building

void EventView::buildContent() {
    if (!delegate_ || !player_ || !player_->character) return;
    PopupLook::frame(*this);
    BagPanelSide::build(*this, delegate_, player_, kTag);
}

// Works once per view: opened_ blocks a second call, which would otherwise add a second set of
// boxes, counters and cells. It does nothing until the host, the player and the character are set.
void EventView::openEvent(int event) {
    if (!delegate_ || !player_ || !player_->character || opened_) return;
    opened_ = true;
    event_ = event;
    cost_ = EventRecipe::cost(event);
    if (CardBagView* bag = bagPanel()) bag->updateTag(kTag, event);
    engine::Label* title = PopupWidgets::wrappedLabel(
        EventRecipe::title(*delegate_, *player_, event, player_->character->cev.get()), kTextScale, kTitleWidth);
    title->setPosition(kTitleLeft, 450.0f);
    PopupWidgets::placeLeftEdge(title, kTitleLeft);
    addChild(title, kLabelZ, kTitleTag);
    // Taken only after event_ and cost_ have their final values, since the word is computed from
    // both and is compared again before an exchange.
    checkWord_ = checkWord();

    recipe_ = EventRecipe::boxes(event, player_->event811Prize.get());
    // A box whose item has no definition gets the replacement item. For event 811 the replacement
    // is also stored with the player, so the guide text, which reads event811Prize, names the same
    // item as the box.
    for (EventRecipe::Box& box : recipe_) {
        if (player_->itemDefs.objectForKey(box.item)) continue;
        box.item = EventRecipe::replacement();
        if (event == kPrizeEvent) player_->event811Prize.set(box.item);
    }
    // checkItem indexes counts_, counters_ and recipe_ with the same number, so the three must
    // keep equal lengths.
    counts_.assign(recipe_.size(), 0);
    // The order matters: updateItem can dress icons only once iniItem has made the cells, and the
    // closing check writes to the counters, the fee label and the button made by the earlier
    // steps.
    buildBoxes();
    buildButtons();
    iniItem();
    updateItem();
    setExchangeFromCheck();
}

void EventView::buildBoxes() {
    engine::Label* heading = PopupWidgets::leftLabel(text(kRecipeText), kTextScale, 20.0f, 405.0f);
    addChild(heading, kLabelZ);
    std::vector<engine::MenuItem*> boxes;
    for (std::size_t i = 0; i < recipe_.size(); ++i) {
        const ItemObjectOpen* definition = player_->itemDefs.objectForKey(recipe_[i].item);
        const std::string frame = formatText("itemicon%d.png", definition ? definition->a.get() : 0);
        // Boxes stand 50 points apart from x = 35, so the third one (i = 2) is at 135, with its
        // counter at the same x.
        const float x = 35.0f + 50.0f * static_cast<float>(i);
        ControlObject* box = ControlObject::create();
        box->setPro(static_cast<int>(i) + 1, frame, frame, nullptr,
                    [this, i](engine::Ref*) { menuItemCallback(static_cast<int>(i)); }, x, 350.0f);
        box->value1.set(static_cast<std::uint32_t>(recipe_[i].item));
        // Boxes stand on their centres and are tapped for the item's description.
        box->setAnchorPoint({0.5f, 0.5f});
        box->setEnabled(true);
        // Only tall icons are shrunk: one 56 points high gets scale 0.5, while one of 28 or less
        // keeps its size.
        if (box->getContentSize().height > kBoxHeight) box->setScale(kBoxHeight / box->getContentSize().height);
        boxes.push_back(box);
        engine::Label* counter = PopupWidgets::label(formatText("%d/%d", 0, recipe_[i].required), kTextScale, {x, 340.0f});
        counter->setColor(kRed);
        addChild(counter, kLabelZ);
        counters_.push_back(counter);
    }
    // The boxes get a menu and tag of their own, so setEnable, which names only kMenuTag, leaves
    // them out when it switches the buttons.
    PopupLook::addMenu(*this, boxes, kLabelZ, kBoxMenuTag);
}

void EventView::buildButtons() {
    exchange_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {205.0f, 30.0f},
                                     [this](engine::Ref*) { menuOpenCallback(); });
    PopupWidgets::addCaption(exchange_, EventRecipe::buttonCaption(*delegate_, event_), kTextScale);
    // Stays off until the check at the end of openEvent finds the recipe and the fee met.
    exchange_->setEnabled(false);
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", {285.0f, 30.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    guide->setScale(0.7f);
    engine::MenuItemSprite* back =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {exchange_, guide, back}, kMenuZ, kMenuTag);
}

void EventView::iniItem() {
    costLabel_ = PopupWidgets::leftLabel(EventRecipe::costLine(*delegate_, cost_), kTextScale, 130.0f, 70.0f);
    addChild(costLabel_, kMenuZ, kCostTag);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("mvgold.png");
    // The label's width is unscaled, so it is multiplied by the text scale. A width of 100 gives
    // 60 points of text from x = 130 to 190, and the coin stands at 215, 25 points further on.
    coin->setPosition(costLabel_->getContentSize().width * kTextScale + 155.0f, 70.0f);
    addChild(coin, kMenuZ, kCoinTag);
    grid_.clear();
    // Cells run left to right, then downwards. With five columns, cell 7 is column 2 of row 1 and
    // stands at x = 215, y = 255.
    for (int k = 0; k < kCells; ++k)
        cells_.pushBack(addGridCell(*this, k, {155.0f + 30.0f * static_cast<float>(k % kColumns),
                                               285.0f - 30.0f * static_cast<float>(k / kColumns)}));
}

// Shows items that are already in the grid state on opening, such as those a full bag could not
// take back last time. Their cells are marked first, so a new drop cannot land on them.
void EventView::updateItem() {
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kGridState) continue;
        markCells(*item, true);
        if (BagItemObject* icon = dress(nullptr, item); icon && !icons_.contains(icon)) icons_.pushBack(icon);
    }
}

// --- the check

std::uint32_t EventView::checkWord() const {
    const auto* k = constants::kEventCheck;
    return k[0] * static_cast<std::uint32_t>(cost_) + k[1] * static_cast<std::uint32_t>(event_) + k[2];
}

// Recounts from the player's item list on each call, so no drag has to keep a running total. The
// counters are repainted before any test of the fee, so they stay right even when the result is
// false.
bool EventView::checkItem() {
    if (!player_ || !player_->character || !delegate_) return false;
    std::fill(counts_.begin(), counts_.end(), 0);
    for (const ItemObject* item : player_->bag) {
        if (item->e.get() != kGridState) continue;
        const auto box = std::find_if(recipe_.begin(), recipe_.end(),
                                      [item](const EventRecipe::Box& b) { return b.item == item->a.get(); });
        if (box != recipe_.end()) ++counts_[static_cast<std::size_t>(box - recipe_.begin())];
    }
    bool ready = true;
    for (std::size_t i = 0; i < recipe_.size(); ++i) {
        // The count must match exactly: with 3 required, both 2/3 and 4/3 are red and block the
        // exchange.
        const bool exact = counts_[i] == recipe_[i].required;
        counters_[i]->setString(formatText("%d/%d", counts_[i], recipe_[i].required));
        counters_[i]->setColor(exact ? kGreen : kRed);
        ready = ready && exact;
    }
    // On a mismatch the cost itself cannot be relied on, so the method stops before comparing it
    // with the silver or colouring the fee.
    if (checkWord_ != checkWord()) return false;
    const bool affordable = silver() >= cost_;
    if (costLabel_) costLabel_->setColor(affordable ? kGreen : kRed);
    if (!affordable) return false;
    // Event 450 ends at its cap: a full recipe and enough silver no longer switch the button on.
    if (event_ == kCounterEvent && player_->character->cev.get() >= EventRecipe::kCounterCap) return false;
    return ready;
}

void EventView::setExchangeFromCheck() {
    const bool ready = checkItem();
    if (exchange_) exchange_->setEnabled(ready);
}

void EventView::updateCheck() { setExchangeFromCheck(); }

// Gives null for an index outside the boxes, including before openEvent has built them.
engine::Label* EventView::getCounter(int box) const {
    return box >= 0 && box < static_cast<int>(counters_.size()) ? counters_[static_cast<std::size_t>(box)] : nullptr;
}

// --- buttons

void EventView::menuOpenCallback() {
    if (!delegate_) return;
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    // Both checks come before the question, so a changed fee or event never reaches the
    // confirmation. The answer arrives in buttonDelegate.
    if (!checksHold() || checkWord_ != checkWord()) return;
    // The question quotes the title label, so for event 450 it repeats whatever count the title
    // shows at that moment.
    const auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag));
    const std::string name = title ? title->getString() : std::string();
    const bool vietnamese = player_->l.get() == kVietnamese;
    MissionBoard::ask(*this, *delegate_, kTag, kMenuTag, kOkAnswer,
                      formatText(vietnamese ? "Bạn có đồng ý %s?" : "Do you agree to %s?", name.c_str()));
}

void EventView::menuItemCallback(int box) {
    if (!delegate_ || box < 0 || box >= static_cast<int>(recipe_.size())) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(recipe_[static_cast<std::size_t>(box)].item);
    if (!definition) return;
    delegate_->openMessage(formatText("[%s] %s", definition->name.c_str(), definition->description.c_str()));
}

void EventView::menuGuideCallback() {
    if (delegate_) delegate_->openMessage(EventRecipe::guide(*delegate_, *player_, event_, player_->event811Prize.get()));
}

void EventView::menuCloseCallback() {
    if (delegate_) PopupLook::close(*this, delegate_, kTag, {kMenuTag}, true);
}

void EventView::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled); }

// --- the exchange

void EventView::buttonDelegate(int answer) {
    if (!checksHold()) return;
    // The buttons come back for any answer, so a player who declines can go on using the screen.
    setEnable(true);
    if (answer != kOkAnswer) return;
    exchange();
}

// Silver and recipe are tested again here because the button's state dates from before the
// question was answered. The button goes off first, so a second tap cannot start another exchange
// meanwhile.
void EventView::exchange() {
    if (exchange_) exchange_->setEnabled(false);
    if (silver() < cost_ || !checkItem()) return;
    const std::vector<ItemObject*> items = handedIn();
    // handedIn returns an empty list when an item fails its checks. With a recipe to fill, that
    // ends the exchange before any rule has run.
    if (items.empty() && !recipe_.empty()) return;
    // Holds the view until this method returns, because reports sent by the rule or by complete
    // may lead the host to drop it.
    const engine::RefPtr<EventView> keep(this);
    // Read before the rule runs, as the count rises only in complete. A stored 4 is passed as 4
    // during the fifth exchange, and the title shows 5 afterwards.
    const int counter = player_->character->cev.get();
    EventRules rules(*delegate_, *player_, bagPanel());
    switch (rules.run(event_, items, counter)) {
        case EventRules::Outcome::Stop: return;
        case EventRules::Outcome::SilverReward: menuOpen1Callback(); break;
        case EventRules::Outcome::ExperienceReward: menuOpen2Callback(); break;
        case EventRules::Outcome::Complete: break;
    }
    complete(items);
}

// Collects the grid items in list order after checking the definition, the item's words and its
// third check value. The pointers are borrowed from the player's list and last only until consume
// removes them.
std::vector<ItemObject*> EventView::handedIn() const {
    std::vector<ItemObject*> items;
    const ViewReads reads(delegate_, player_);
    for (ItemObject* item : player_->bag) {
        if (item->e.get() != kGridState) continue;
        // One item failing a check drops the whole exchange.
        if (!reads.definitionHolds(player_->itemDefs.objectForKey(item->a.get())) || !reads.itemWordsHold(item) ||
            item->u.get() != itemThirdCheck(*item))
            return {};
        items.push_back(item);
    }
    return items;
}

void EventView::complete(const std::vector<ItemObject*>& items) {
    for (ItemObject* item : items) consume(*item);
    // The fee follows the items; a refused payment undoes nothing.
    delegate_->x7m21g42(kCurrencySilver, -cost_, currencyCheck(kCurrencySilver, -cost_, kReasonSpend), kReasonSpend);
    CharObject& character = *player_->character;
    if (event_ == kCounterEvent) {
        character.cev.set(character.cev.get() + 1);
        if (auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag))) {
            title->setString(formatText("%s: %d/%d", text(kCounterText).c_str(), character.cev.get(),
                                        EventRecipe::kCounterCap));
            PopupWidgets::placeLeftEdge(title, kTitleLeft);
        }
    }
    // The check words are stored after the fee and the counter have changed, and the save report
    // follows them, so the character is reported with words that fit its new values.
    MissionBoard::storeCheckWords(*delegate_, character);
    delegate_->actionDelegate(kTopBarReport, 1, 0, 0);
    delegate_->actionDelegate(kSaveAll, 0, 0, 0);
    // The consumed items have left the list, so this recount resets the counters to zero and
    // normally turns the button off.
    setExchangeFromCheck();
    // Event 811 closes the screen after one exchange. The report comes last because the host may
    // remove the view in answer to it.
    if (event_ == kPrizeEvent) {
        stopAllActions();
        delegate_->actionDelegate(kTag, 0, 0, 0);
    }
}

// The reference keeps the item alive while its icon, marks and list entry are removed. The cells
// are freed before the list lets go of it, since the marks depend on the item's cell and size.
void EventView::consume(ItemObject& item) {
    const engine::RefPtr<ItemObject> held(&item);
    if (BagItemObject* icon = iconOf(item)) {
        const engine::RefPtr<BagItemObject> keepIcon(icon);
        icon->removeAllChildrenWithCleanup(true);
        icon->removeFromParentAndCleanup(true);
        icons_.eraseObject(icon);
    }
    markCells(item, false);
    player_->bag.eraseObject(&item);
}

void EventView::menuOpen1Callback() {
    if (!checksHold()) return;
    // Draws from 9,000 upwards: a fraction of 0.5 gives 13,500, and a fraction of exactly 1 gives
    // 18,000.
    const int amount = 9'000 + static_cast<int>(RandomDraws::fraction() * 9'000.0f);
    if (!delegate_->x7m21g42(kCurrencySilver, amount, currencyCheck(kCurrencySilver, amount, kReasonGain), kReasonGain))
        return;
    MissionBoard::storeCheckWords(*delegate_, *player_->character);
    delegate_->openMessage(formatText("%s %d %s", text(kReceivedText).c_str(), amount, text(kSilverText).c_str()));
}

void EventView::menuOpen2Callback() {
    int level = 0;
    // No experience is given when the level cannot be verified, because the amount depends on it.
    if (!ViewReads(delegate_, player_).verifiedStat(CharacterRead::Level, level)) return;
    // r may be exactly 1, which would reach 60,000.
    const int base = std::min(59'999, 20'000 + static_cast<int>(RandomDraws::fraction() * 40'000.0f));
    const int amount = EventRules::experienceAtLevel(base, level);
    delegate_->actionDelegate(kExperienceReport, amount, 0, 0);
    delegate_->openMessage(formatText("%s %d %s", text(kReceivedText).c_str(), amount, text(kExperienceText).c_str()));
}

// --- the drag

BagItemObject* EventView::setTouchBegin(engine::Vec2 point) {
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    // The panel line splits the screen: touches at or right of it belong to the bag, those to the
    // left can only pick up a grid icon.
    if (at.x >= BagPanelSide::kLine) return bagPanel() ? bagPanel()->setTouchBegin(at) : nullptr;
    return iconUnder(icons_, at);
}

void EventView::updateItemTouchBegin(ItemObject* item) {
    if (!item || item->e.get() != kGridState) return;
    if (exchange_) exchange_->setEnabled(false);
    // A lifted item gives up its cells, so it may be dropped on a place that overlaps its old one.
    // A refused drop or resetTouch marks them again.
    markCells(*item, false);
}

bool EventView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !delegate_ || !opened_) return false;
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    if (at.x >= BagPanelSide::kLine) return bagPanel() && bagPanel()->setTouchEnd(icon, item, at);
    const bool inGrid = item->e.get() == kGridState;
    // Undoes the lift for an item that came from the grid. One from the bag never held grid cells,
    // so it needs nothing here.
    const auto refuse = [&] {
        if (inGrid) {
            markCells(*item, true);
            setExchangeFromCheck();
        }
        return false;
    };
    const int under = boxUnder(cells_, at);
    if (under < 0) return refuse();
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    if (!definition || !isRecipeItem(item->a.get())) {
        delegate_->openMessage(text(kRefusedText));
        return refuse();
    }
    const int target = targetCell(under, definition->c.get(), definition->h.get());
    // Dropping a grid item back on its own cell counts as refused, which simply restores its marks
    // and the button.
    if ((inGrid && item->f.get() == target) || !fits(target, *item)) return refuse();
    // Reported to the host while f still holds the bag cell; the next line overwrites it with the
    // grid cell.
    if (!inGrid) delegate_->updateBox(item, false);
    item->f.set(target);
    BagItemObject* shown = dress(icon, item);
    if (shown && !icons_.contains(shown)) icons_.pushBack(shown);
    markCells(*item, true);
    return true;
}

void EventView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kBagState) {
        if (bagPanel()) bagPanel()->removeTouch(icon, item);
        return;
    }
    if (icon) icons_.eraseObject(icon);
}

// Puts a dragged item back where its data says it is: f has not changed, so dress finds the old
// cell. Items not in the grid are left to the bag panel.
void EventView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() != kGridState) {
        if (bagPanel()) bagPanel()->resetTouch(icon, item);
        return;
    }
    dress(icon, item);
    markCells(*item, true);
    setExchangeFromCheck();
}

// --- the grid

int EventView::targetCell(int cell, int width, int height) { return BoxGrid::targetCell(cell, width, height); }

bool EventView::fits(int cell, const ItemObject& item) const { return grid_.fits(*player_, cell, item); }

void EventView::markCells(const ItemObject& item, bool taken) { grid_.mark(*player_, item, taken); }

// Places the icon on the cell named by the item's f. A cell outside the grid gives null, so
// callers test the result before storing it; a null icon asks for a new one.
BagItemObject* EventView::dress(BagItemObject* icon, ItemObject* item) {
    const int cell = item ? item->f.get() : -1;
    if (cell < 0 || cell >= static_cast<int>(cells_.size())) return nullptr;
    return BagPanelSide::dress(*this, *delegate_, *player_, icon, item, cells_[static_cast<std::size_t>(cell)]);
}

BagItemObject* EventView::iconOf(const ItemObject& item) const {
    // Icon and item are matched by the item's b, not by its definition, so two equal items keep
    // separate icons.
    for (BagItemObject* icon : icons_)
        if (static_cast<int>(icon->value.get()) == item.b.get()) return icon;
    return nullptr;
}

bool EventView::isRecipeItem(int definitionId) const {
    return std::any_of(recipe_.begin(), recipe_.end(), [definitionId](const EventRecipe::Box& b) { return b.item == definitionId; });
}

bool EventView::backToBag(ItemObject& item) {
    const int cell = delegate_->getBox(player_->itemDefs.objectForKey(item.a.get()));
    // Nothing has been touched yet, so an item without room stays in the grid with its icon and
    // marks intact.
    if (cell == BagGrid::kNoRoom) return false;
    if (BagItemObject* icon = iconOf(item)) {
        const engine::RefPtr<BagItemObject> held(icon);
        icon->removeFromParentAndCleanup(true);
        icons_.eraseObject(icon);
    }
    // The grid marks go while f is still the grid cell. State and bag cell are then set before the
    // host and the panel are told, as both are to see the item in its new place.
    markCells(item, false);
    item.e.set(kBagState);
    item.f.set(cell);
    delegate_->updateBox(&item, true);
    if (bagPanel()) bagPanel()->addItemToBag(item.b.get());
    return true;
}

void EventView::returnGridItems() {
    if (returned_ || !player_ || !delegate_) return;
    returned_ = true;
    // The items are gathered first, because backToBag changes the very state this loop tests and
    // calls into the host and the bag panel.
    std::vector<ItemObject*> grid;
    for (ItemObject* item : player_->bag)
        if (item->e.get() == kGridState) grid.push_back(item);
    // In list order until the bag is full; the rest wait in the grid for the next opening.
    for (ItemObject* item : grid)
        if (!backToBag(*item)) return;
}

// --- helpers

long long EventView::silver() const {
    // Silver is kept in two parts: 3 units and a rest of 250 make 30,250. The sum is a long long,
    // as 300,000 units already exceed a 32-bit int.
    const GuardedReads reads(*delegate_, player_->character.get());
    return reads.stat(CharacterRead::SilverUnits) * 10'000LL + reads.stat(CharacterRead::SilverRest);
}

bool EventView::checksHold() const { return MissionBoard::checksHold(delegate_, player_); }

std::string EventView::text(int id) const { return delegate_ ? delegate_->getText(id) : std::string(); }

}  // namespace game
