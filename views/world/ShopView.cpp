/*
 * Shows a shop, lets the player buy from it and takes bag items back for silver. The premium shop
 * lists its goods as buttons under tabs, while the other shops place them in a grid beside the bag
 * panel. buildContent() must run before openShop(), because it sets verified_, without which
 * nothing is listed. A tap on a good leads through openBuyView() to the quantity popup, whose
 * answer returns to OkNap() and is carried out by a ShopPurchase. listWord_ ties these steps
 * together: it is built up as goods are listed and must equal computeListWord() before a popup
 * opens and again before anything is bought.
 */
#include "views/world/ShopView.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/CurrencyGuard.h"
#include "core/ItemObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/summon/BagPanelSide.h"
#include "views/world/ShopGoods.h"
#include "views/world/ShopKeeper.h"
#include "views/world/ShopPrices.h"
#include "views/world/ShopPurchase.h"
#include "views/world/ShopViewGo.h"
#include "views/world/ShopWords.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kTitleZ = 100;
constexpr int kGoodZ = 100;
// Negative, so the back is drawn behind the good it is a child of.
constexpr int kGoodBackZ = -5;
constexpr int kButtonMenuZ = 100;
constexpr int kPriceZ = 10;
constexpr float kButtonSize = 60.0f;
constexpr int kButtonsPerRow = 8;
constexpr float kTabY = 400.0f;
// Narrows the caption of the second tab, the only one that is squeezed.
constexpr float kTab2CaptionWidth = 0.58f;
// The value of an item's e field for which sell() also updates the boxes.
constexpr int kBagState = 0;
// Text shown when a purchase runs to its end with no unit bought.
constexpr int kBagFullText = 197;
constexpr int kCurrencyLabelsReport = 1;
constexpr int kSaveAllReport = 28;

/// Bag items the shop never buys, with the toast that says so.
struct UnsoldMark {
    // Compared with the item's m field when it is dropped outside the bag side.
    int mark;
    const char* vietnamese;
    const char* english;
};
constexpr UnsoldMark kUnsold[] = {
    {132, "Trang bị max từ triệu hồi không thể bán (Tiêu hủy trong nhà chính)", "Equipment from the summon cannot be sold"},
    {100, "Trang bị từ gói nạp không thể bán (Tiêu hủy trong nhà chính)", "Equipment from a top-up pack cannot be sold"},
};

/// Ids that end a listing wherever they are picked.
constexpr int kEndingIds[] = {97, 98};

// Fills rows of eight from the left and moves down 90 per row. Index 10 is column 2 of row 1, so
// its centre is 46 + 140 = 186 across and 345 - 90 = 255 up.
engine::Vec2 buttonCentre(int indexInTab) {
    return {46.0f + 70.0f * static_cast<float>(indexInTab % kButtonsPerRow),
            345.0f - 90.0f * static_cast<float>(indexInTab / kButtonsPerRow)};
}

// ShopPurchase refuses these ids as well, so they can be neither listed nor bought.
bool endsListing(int id) {
    for (const int ending : kEndingIds)
        if (id == ending) return true;
    return false;
}

}  // namespace

ShopView* ShopView::create() { return engine::createAutoreleased<ShopView>(); }

bool ShopView::init() { return Sprite::init(); }

ShopView::~ShopView() {
    // Callbacks are stopped first, so none runs on a half-cleared view. The lists then let go of
    // their widgets before the children are removed.
    unscheduleAllCallbacks();
    gridGoods_.clear();
    buttons_.clear();
    cells_.clear();
    tabs_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME");
}

// Without a player this is false, and the messages fall back to English.
bool ShopView::isVietnamese() const { return player_ && player_->l.get() == 1; }

bool ShopView::isGenuine(const ItemObjectOpen* definition) const {
    // The cast is needed only because the check takes a non-const pointer. ShopPurchase::buy()
    // applies the same check again before selling.
    return ViewReads(delegate_, player_).definitionHolds(const_cast<ItemObjectOpen*>(definition));
}

// --- set-up

void ShopView::setPlayer(PlayerClass* player, int shop) {
    // Stored before the base call, so that anything run from there already sees the right shop.
    shop_ = shop;
    PopupView::setPlayer(player);
}

void ShopView::buildContent() {
    if (!player_ || !delegate_) return;
    PopupLook::frame(*this);
    if (shop_ != kPremiumShop) addKeeperAndBag();

    const GuardedReads reads(*delegate_, player_->character.get());
    // Taken for every shop and passed by reference to each purchase. A premium payment goes
    // through only while the balance still equals this value, and then updates it.
    snapshot_ = reads.stat(CharacterRead::Premium);
    // Decides whether resetItem(), openBuyView() and OkNap() do anything.
    verified_ = player_->character && reads.statIs(CharacterRead::Premium, snapshot_);
    if (!verified_) {
        // Nothing is listed or sold; the close button still lets the player out.
        PopupLook::addMenu(*this, {PopupWidgets::button("btformback.png", {30.0f, 450.0f},
                                                        [this](engine::Ref*) { menuCloseCallback(); })},
                           0, kMenuTag);
        return;
    }
    std::vector<engine::MenuItem*> buttons;
    // The tabs share one menu with the close button, so switching off the menu under kMenuTag
    // covers both.
    if (shop_ == kPremiumShop) {
        addTabs();
        buttons.assign(tabs_.begin(), tabs_.end());
    }
    buttons.push_back(
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); }));
    PopupLook::addMenu(*this, buttons, 0, kMenuTag);
    iniItem(shop_);
}

void ShopView::addKeeperAndBag() {
    ShopKeeper::add(*this, *player_, {110.0f, 100.0f}, false);
    BagPanelSide::build(*this, delegate_, player_, kTag, shop_);
}

void ShopView::addTabs() {
    // Tabs count from 1 and stand 100 apart: tab 1 at 65, tab 2 at 165. The callback captures the
    // number by value, so each button keeps its own.
    for (int tab = 1; tab <= ShopGoods::kTabs; ++tab) {
        engine::MenuItemSprite* button = PopupWidgets::button(
            "bttab_dis.png", "bttab.png", {65.0f + 100.0f * static_cast<float>(tab - 1), kTabY},
            [this, tab](engine::Ref*) { selectTab(tab); });
        engine::Label* caption = PopupWidgets::label(std::string(ShopGoods::tabCaption(tab)), kTextScale, {50.0f, 13.0f});
        if (tab == 2) caption->setScaleX(kTab2CaptionWidth);
        button->addChild(caption, 0, kTabCaptionTag);
        // The selected tab is the disabled one, and tab 1 is selected at the start.
        button->setEnabled(tab != 1);
        tabs_.pushBack(button);
    }
}

// Lays out the empty cells that goods are placed on and drops are tested against. The premium shop
// has no grid, so its cells_ stays empty.
void ShopView::iniItem(int shop) {
    if (shop == kPremiumShop) return;
    for (int cell = 0; cell < ShopGrid::kCells; ++cell) cells_.pushBack(addGridCell(*this, cell, ShopGrid::cellCentre(cell)));
    grid_.clear();
}

void ShopView::openShop(int shop) {
    if (!player_ || !delegate_) return;
    shop_ = shop;
    // The old title goes first, otherwise opening another shop would draw two on top of each
    // other.
    removeChildByTag(kTitleTag, true);
    const int titleText = ShopGoods::titleText(shop);
    // A text number of zero or less means the title is not in the text table, and the fixed honour
    // title is used.
    const std::string title = titleText > 0 ? delegate_->getText(titleText) : std::string(ShopGoods::kHonourTitle);
    addChild(PopupWidgets::leftLabel(title, kTextScale, 65.0f, 450.0f), kTitleZ, kTitleTag);
    resetItem(shop);
}

// --- the listing

void ShopView::clearListing() {
    // The goods are taken off the view while the list still names them; clearing the list first
    // would leave them on screen.
    for (BagItemObject* good : gridGoods_) good->removeFromParentAndCleanup(true);
    gridGoods_.clear();
    removeChildByTag(kButtonMenuTag, true);
    buttons_.clear();
    grid_.clear();
    lastOpened_.set(0);
    // This is what computeListWord() gives for an empty list with nothing opened, so the two agree
    // from the start. It depends on shop_, which must already be the new shop.
    listWord_.set(ShopWords::listStart(shop_) + ShopWords::lastOpenedTerm(0));
}

void ShopView::resetItem(int shop) {
    // Set before clearListing(), which starts the list word from it.
    shop_ = shop;
    clearListing();
    if (!verified_ || !player_) return;

    std::vector<ItemObjectOpen*> candidates;
    // Gathers what random picks may draw: goods of this shop with l up to 10 and g not above zero
    // that pass their check. Fixed picks skip this filter and meet only the tests in listGood().
    for (const auto& [id, definition] : player_->itemDefs)
        if (ShopGoods::drawsFrom(shop, definition->t.get(), id) && definition->l.get() <= 10 &&
            definition->g.get() <= 0 && isGenuine(definition))
            candidates.push_back(definition);

    // One slot more than there are tabs, so a tab number counted from 1 can be used as the index.
    int tabCounts[ShopGoods::kTabs + 1] = {};
    for (int index = 0; index < ShopGoods::kPicks; ++index) {
        const ShopGoods::Pick pick = ShopGoods::pick(shop, index);
        if (pick.kind == ShopGoods::Pick::Kind::End) break;
        engine::log("iiii = %d", index);
        ItemObjectOpen* definition = nullptr;
        if (pick.kind == ShopGoods::Pick::Kind::Fixed) {
            definition = player_->itemDefs.objectForKey(pick.id);
        } else if (!candidates.empty()) {
            // The pick stays among the candidates, so the same good can be listed more than once.
            definition = candidates[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(candidates.size())))];
        }
        // A pick that cannot be listed ends the whole listing instead of being skipped. That
        // covers a missing definition, an ending id, an empty candidate list and a grid with no
        // space left.
        if (!definition || !listGood(*definition, tabCounts)) break;
    }
    if (shop != kPremiumShop) return;
    // The buttons were only collected so far and enter the view here as one menu. They start
    // hidden, so selectTab() has to follow.
    PopupLook::addMenu(*this, buttons_, kButtonMenuZ, kButtonMenuTag);
    selectTab(1);
}

// Adds a good's term to the list word only once its widget is in place, because computeListWord()
// later sums over the widgets. False tells resetItem() to stop.
bool ShopView::listGood(ItemObjectOpen& definition, int tabCounts[]) {
    const int id = definition.i.get();
    if (!isGenuine(&definition) || definition.g.get() > 0 || endsListing(id)) return false;
    if (shop_ == kPremiumShop) {
        const int tab = ShopGoods::tabOf(definition);
        // Each copy is a button of its own and adds its own term: three copies add the term three
        // times. With no copies, nothing is added and the listing still goes on.
        for (int copy = 0; copy < ShopGoods::copiesOf(id); ++copy) {
            addButton(definition, tab, tabCounts[tab]++);
            listWord_.set(listWord_.get() + ShopWords::goodTerm(id));
        }
        return true;
    }
    if (!placeInGrid(definition)) return false;
    listWord_.set(listWord_.get() + ShopWords::goodTerm(id));
    return true;
}

void ShopView::addButton(const ItemObjectOpen& definition, int tab, int indexInTab) {
    const int id = definition.i.get();
    const engine::Vec2 at = buttonCentre(indexInTab);
    ControlObject* button = ControlObject::create();
    button->setPro(indexInTab, "mvitemct4.png", "", this, [this, button](engine::Ref*) { menuItem100Callback(button); },
                   at.x, at.y);
    button->setContentSize(engine::Size(kButtonSize, kButtonSize));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The button carries its id and tab along with a word computed from both.
    // menuItem100Callback() compares that word before it uses them.
    button->value1.set(static_cast<std::uint32_t>(id));
    button->value2.set(static_cast<std::uint32_t>(tab));
    button->value3.set(ShopWords::button(id, tab));
    // Stays off until selectTab() shows the tab it belongs to.
    button->setEnabled(false);
    button->setVisible(false);

    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition.a.get()));
    icon->setPosition(kButtonSize / 2.0f, kButtonSize / 2.0f);
    button->addChild(icon);
    button->setIconSprite(icon);

    engine::Label* price = PopupWidgets::label(formatText("%d", getPri(definition)), kTextScale, {0.0f, -10.0f});
    engine::Sprite* money = engine::Sprite::createWithSpriteFrameName("mvmoney.png");
    money->setScale(0.5f);
    // Centres the price and the coin as one group with a gap of 6. A price 24 wide and a coin 16
    // wide take 46 of 60, so the group starts at 7, with the price centred at 19 and the coin at
    // 45.
    const float priceWidth = price->getContentSize().width * kTextScale;
    const float moneyWidth = money->getContentSize().width * 0.5f;
    const float left = (kButtonSize - (priceWidth + 6.0f + moneyWidth)) / 2.0f;
    price->setPositionX(left + priceWidth / 2.0f);
    money->setPosition(left + priceWidth + 6.0f + moneyWidth / 2.0f, -10.0f);
    button->addChild(price, kPriceZ);
    button->addChild(money, kPriceZ);
    buttons_.pushBack(button);
}

bool ShopView::placeInGrid(const ItemObjectOpen& definition) {
    const int width = definition.c.get();
    const int height = definition.h.get();
    const int cell = grid_.firstFit(width, height);
    // No free area of this size; listGood() passes the failure on and the listing ends.
    if (cell < 0) return false;
    const engine::Size size(ShopGrid::kCellSize * static_cast<float>(width) - 2.0f,
                            ShopGrid::kCellSize * static_cast<float>(height) - 2.0f);
    const engine::Vec2 corner = ShopGrid::cellCentre(cell);
    BagItemObject* good = BagItemObject::create();
    // The cell found is the good's top left one. Stepping 14 out from its centre gives the corner,
    // and half the size leads back to the good's own centre: a good 58 wide sits 15 to the right
    // of the cell's centre.
    good->setPro(formatText("itemicon%d.png", definition.a.get()), corner.x - 14.0f + size.width / 2.0f,
                 corner.y + 14.0f - size.height / 2.0f);
    good->setContentSize(size);
    good->value.set(definition.i.get());
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(formatText("mvitemback%dx%d.png", width, height));
    back->setPosition(size.width / 2.0f, size.height / 2.0f);
    good->addChild(back, kGoodBackZ);
    addChild(good, kGoodZ);
    gridGoods_.pushBack(good);
    // Marks the cells as taken, so the next good's search passes over them.
    updateBoxIn(definition, cell, true);
    return true;
}

bool ShopView::checkBoxIn(int cell, const ItemObjectOpen& definition) const {
    return grid_.checkBoxIn(cell, definition.c.get(), definition.h.get());
}

void ShopView::updateBoxIn(const ItemObjectOpen& definition, int cell, bool occupied) {
    grid_.updateBoxIn(cell, definition.c.get(), definition.h.get(), occupied);
}

int ShopView::getPri(const ItemObjectOpen& definition) const { return ShopPrices::getPri(definition, shop_); }

// Rebuilds the list word from the widgets as they are now. It is an unsigned sum, so the order of
// goods does not matter and overflow simply wraps. Any change to the goods or to lastOpened_ has
// to be matched in listWord_.
std::uint32_t ShopView::computeListWord() const {
    std::uint32_t word = ShopWords::listStart(shop_) + ShopWords::lastOpenedTerm(lastOpened_.get());
    if (shop_ == kPremiumShop) {
        for (const ControlObject* button : buttons_) word += ShopWords::goodTerm(static_cast<int>(button->value1.get()));
    } else {
        for (const BagItemObject* good : gridGoods_) word += ShopWords::goodTerm(good->value.get());
    }
    return word;
}

// Compares ids only, so a good listed several times is found at its first entry.
bool ShopView::isListed(int good) const {
    if (shop_ == kPremiumShop) {
        for (const ControlObject* button : buttons_)
            if (static_cast<int>(button->value1.get()) == good) return true;
        return false;
    }
    for (const BagItemObject* listed : gridGoods_)
        if (listed->value.get() == good) return true;
    return false;
}

// --- buttons

engine::MenuItemSprite* ShopView::tab(int tab) const {
    // Tab numbers start at 1; anything outside the existing tabs gives null, including any number
    // in a shop without tabs.
    if (tab < 1 || tab > static_cast<int>(tabs_.size())) return nullptr;
    return tabs_[static_cast<std::size_t>(tab - 1)];
}

CardBagView* ShopView::bagPanel() const { return BagPanelSide::of(*this); }

void ShopView::selectTab(int selected) {
    // The chosen tab is disabled and the others enabled, so a tap always leads to a different tab.
    for (int index = 1; index <= static_cast<int>(tabs_.size()); ++index) tab(index)->setEnabled(index != selected);
    for (ControlObject* button : buttons_) {
        const bool shown = static_cast<int>(button->value2.get()) == selected;
        // Both are switched together, because buttons of different tabs occupy the same places.
        button->setEnabled(shown);
        button->setVisible(shown);
    }
}

void ShopView::menuCloseCallback() {
    SubPopup::remove(*this);
    popupOpen_ = false;
    PopupLook::close(*this, delegate_, kTag, {kMenuTag}, true);
}

void ShopView::menuItem100Callback(ControlObject* button) {
    if (!button) return;
    // A tap on another good replaces the open popup: the old one is cancelled before the new one
    // opens.
    if (popupOpen_) CancelNap();
    const int id = static_cast<int>(button->value1.get());
    const int tab = static_cast<int>(button->value2.get());
    if (button->value3.get() != ShopWords::button(id, tab)) return;
    // Finds the button by pointer rather than by id, since copies of a good share an id but differ
    // in position.
    for (std::size_t position = 0; position < buttons_.size(); ++position)
        if (buttons_[position] == button) openBuyView(id, static_cast<int>(position));
}

// --- the quantity popup

void ShopView::openBuyView(int good, int position) {
    if (!player_ || !delegate_ || !verified_) return;
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    // The listing must still match its word before the id is looked up in it. On any failed test
    // here the popup just does not open.
    if (computeListWord() != listWord_.get()) return;
    if (!isListed(good)) return;
    lastOpened_.set(good);
    // lastOpened_ is part of the word, so it is sealed again at once; otherwise OkNap() would find
    // a mismatch and buy nothing.
    listWord_.set(computeListWord());

    ShopViewGo* popup = ShopViewGo::create();
    if (!popup) return;
    popup->setDelegate(delegate_);
    // Makes this view the receiver of the popup's answers.
    popup->setNaptheDelegate(this);
    popup->setPlayer(player_);
    popup->openWorld(good, shop_, position);
    SubPopup::open(*this, popup, {kMenuTag});
    popupOpen_ = true;
}

void ShopView::removeBuy(engine::Vec2 local) {
    const engine::Node* popup = SubPopup::shown(*this);
    // A tap inside the popup's box is left alone; one outside it closes the popup.
    if (popup && !popup->getBoundingBox().containsPoint(local)) CancelNap();
}

// --- touches

engine::Vec2 ShopView::toShop(engine::Vec2 point) const {
    const float scale = getScaleY();
    // Turns a touch point into the view's own coordinates, where the view's position is (400,
    // 240). Only the height is scaled: with the view at y 240 and a scale of 0.5, a touch at 300
    // becomes (60 + 120) / 0.5 = 360.
    return {point.x - getPositionX() + 400.0f, (point.y - getPositionY() + 240.0f * scale) / scale};
}

BagItemObject* ShopView::setTouchBegin(engine::Vec2 point) {
    const engine::Vec2 local = toShop(point);
    engine::log("toa do click = %f:%f", local.x, local.y);
    // While the popup is open no touch reaches the goods or the bag; it can only close the popup.
    if (popupOpen_) {
        removeBuy(local);
        return nullptr;
    }
    // From this line rightwards the touch belongs to the bag panel, which may be absent.
    if (local.x >= kSideLine) {
        CardBagView* bag = bagPanel();
        return bag ? bag->setTouchBegin(local) : nullptr;
    }
    for (std::size_t position = 0; position < gridGoods_.size(); ++position) {
        BagItemObject* good = gridGoods_[position];
        if (!good->getBoundingBox().containsPoint(local)) continue;
        // Opens the popup on touch down and uses the good's place in the list as its position.
        openBuyView(good->value.get(), static_cast<int>(position));
        return good;
    }
    return nullptr;
}

bool ShopView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    const engine::Vec2 local = toShop(point);
    CardBagView* bag = bagPanel();
    // A drop on the bag side is the bag's own business; further left it is an attempt to sell.
    if (local.x >= kSideLine) return bag && bag->setTouchEnd(icon, item, local);
    if (!item || !player_ || !delegate_) return false;
    // Tested before the grid, so the toast appears wherever left of the line the item is dropped.
    for (const UnsoldMark& unsold : kUnsold) {
        if (item->m.get() != unsold.mark) continue;
        delegate_->openMessage(isVietnamese() ? unsold.vietnamese : unsold.english);
        return false;
    }
    // The item must land on one of the grid's cells to be sold.
    if (boxUnder(cells_, local) < 0) return false;
    return sell(*item);
}

bool ShopView::sell(ItemObject& item) {
    const ViewReads reads(delegate_, player_);
    // The character's words, the item's words and its third check must all hold before any silver
    // is credited.
    if (!reads.characterWordsHold() || !reads.itemWordsHold(&item) || item.u.get() != itemThirdCheck(item)) return false;
    // Credit first: a refused credit leaves the item where it was.
    const int value = item.g.get();
    // The sale is paid in silver whichever shop is open, and the check uses the same value and
    // reason as the call.
    if (!delegate_->x7m21g42(kCurrencySilver, value, currencyCheck(kCurrencySilver, value, kReasonGain), kReasonGain))
        return false;
    if (item.e.get() == kBagState) delegate_->updateBox(&item, false);
    // The silver has changed, so the character's words are stored again before the label is
    // refreshed.
    reads.resealCharacter();
    delegate_->actionDelegate(kCurrencyLabelsReport, 1, 0, 0);
    return true;
}

void ShopView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (CardBagView* bag = bagPanel()) bag->removeTouch(icon, item);
}

void ShopView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (CardBagView* bag = bagPanel()) bag->resetTouch(icon, item);
}

// --- the quantity popup's answers

void ShopView::OkNap(int good, int count, int variant) {
    // The popup goes away whatever the outcome, and priceChecked_ is cleared so that an early
    // return does not keep the last purchase's result.
    SubPopup::remove(*this);
    priceChecked_ = false;
    popupOpen_ = false;
    // Refused checks leave the menu off: the game's answer to tampering.
    if (!player_ || !delegate_ || !verified_) return;
    if (!GuardedReads(*delegate_, player_->character.get()).hostChecksHold()) return;
    // The answer must name the good that openBuyView() recorded, and the listing must be unchanged
    // since then.
    if (computeListWord() != listWord_.get() || good != lastOpened_.get()) return;
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(good);
    if (!definition) return;

    // The snapshot goes in by reference, so the balance after this purchase is what the next one
    // is compared with.
    ShopPurchase purchase(*delegate_, *player_, shop_, bagPanel(), snapshot_);
    const ShopPurchase::End end = purchase.buy(*definition, count, variant);
    // Copied before the outcome is looked at, so it is right for the ends that return early too.
    priceChecked_ = purchase.isPriceChecked();
    switch (end) {
        case ShopPurchase::End::Refused:
        case ShopPurchase::End::Mismatch: return;
        case ShopPurchase::End::Unpaid:
            // Nothing happened, and the player must still be able to leave.
            PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
            return;
        case ShopPurchase::End::Completed: break;
    }
    // Completed can also mean that the purchase stopped part way. Two units out of three still
    // count as a success; the other text is shown only for none at all.
    if (purchase.bought() > 0) {
        delegate_->openMessage(formatText(isVietnamese() ? "Mua [%s] thành công" : "Buy [%s] successful",
                                          definition->name.str().c_str()));
    } else {
        OpenMess(delegate_->getText(kBagFullText));
    }
    // Sent for every completed purchase, whether or not a unit was bought, and before the menu is
    // switched on again.
    delegate_->actionDelegate(kSaveAllReport, 0, 0, 0);
    PopupLook::setMenusEnabled(*this, {kMenuTag}, true);
}

void ShopView::OpenMess(const std::string& text) {
    if (delegate_) delegate_->viewDialog(0, 0, 0, text, false, 0, 0);
}

// Closes the popup without buying. It also serves taps outside the popup and taps on another good.
void ShopView::CancelNap() {
    SubPopup::cancel(*this, {kMenuTag});
    popupOpen_ = false;
}

}  // namespace game
