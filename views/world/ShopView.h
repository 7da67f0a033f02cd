#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "core/NaptheDelegate.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/SubPopup.h"
#include "views/ViewTags.h"
#include "views/world/ShopGrid.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class BagBoxObject;
class BagItemObject;
class CardBagView;
class ControlObject;
class ItemObjectOpen;

/// The shop popup (tag 2017). Silver shops 1-5 and the honour shop 200 lay their goods
/// out in a 7 x 11 grid beside the keeper and the bag panel; the premium shop 100 shows
/// them as priced buttons under five tabs. The goods are drawn anew at every opening. A
/// tap on a good opens the quantity popup (ShopViewGo, child 2000) after the character's
/// and the listing's check words hold.
class ShopView : public PopupView, public NaptheDelegate, public ItemDragView {
public:
    static constexpr int kTag = tags::kShopView;
    static constexpr int kZ = 500;
    static constexpr int kTitleTag = 1;
    static constexpr int kMenuTag = 222;
    static constexpr int kButtonMenuTag = 111;
    static constexpr int kTabCaptionTag = 10;
    static constexpr int kPopupTag = SubPopup::kTag;
    static constexpr int kPremiumShop = 100;
    /// Points at or right of it belong to the bag panel.
    static constexpr float kSideLine = 425.0f;

    static ShopView* create();
    bool init() override;
    ~ShopView() override;

    // --- set-up, in this order
    using PopupView::setPlayer;
    /// Builds the frame, the keeper and bag panel, the snapshot, the tabs and the grid.
    void setPlayer(PlayerClass* player, int shop);
    /// The title and a fresh listing.
    void openShop(int shop);
    int getShop() const { return shop_; }

    // --- the listing
    void iniItem(int shop);
    void resetItem(int shop);
    bool checkBoxIn(int cell, const ItemObjectOpen& definition) const;
    void updateBoxIn(const ItemObjectOpen& definition, int cell, bool occupied);
    int getPri(const ItemObjectOpen& definition) const;

    // --- buttons
    void menuTab1Callback() { selectTab(1); }
    void menuTab2Callback() { selectTab(2); }
    void menuTab3Callback() { selectTab(3); }
    void menuTab4Callback() { selectTab(4); }
    void menuTab5Callback() { selectTab(5); }
    void menuCloseCallback();
    void menuItem100Callback(ControlObject* button);

    // --- the quantity popup
    /// `position`: the good's index among the grid goods or the premium buttons.
    void openBuyView(int good, int position);
    /// Closes the quantity popup when the shop point lies outside it.
    void removeBuy(engine::Vec2 local);

    // --- touches from the host (host design points)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    /// A host point in the shop's own space: x - x + 400, (y - y + 240 s) / s.
    engine::Vec2 toShop(engine::Vec2 point) const;

    // --- the quantity popup's answers
    void OkNap(int good, int count, int variant) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    // --- what the shop shows
    bool isPopupOpen() const { return popupOpen_; }
    bool hasVerifiedSnapshot() const { return verified_; }
    int lastOpened() const { return lastOpened_.get(); }
    int premiumSnapshot() const { return snapshot_; }
    const engine::RefVector<BagItemObject>& gridGoods() const { return gridGoods_; }
    const engine::RefVector<ControlObject>& premiumButtons() const { return buttons_; }
    const engine::RefVector<BagBoxObject>& cells() const { return cells_; }
    engine::MenuItemSprite* tab(int tab) const;
    CardBagView* bagPanel() const;
    /// The word the listing would have now; equal to the stored one unless it was tampered.
    std::uint32_t computeListWord() const;

    std::string getDescription() const override { return "ShopView"; }

    ShopView() = default;

protected:
    void buildContent() override;

private:
    void addKeeperAndBag();
    void addTabs();
    void selectTab(int tab);
    void clearListing();
    /// Lists one pick's copies; false ends the listing.
    bool listGood(ItemObjectOpen& definition, int tabCounts[]);
    void addButton(const ItemObjectOpen& definition, int tab, int indexInTab);
    bool placeInGrid(const ItemObjectOpen& definition);
    bool isListed(int good) const;
    bool isGenuine(const ItemObjectOpen* definition) const;
    bool isVietnamese() const;
    /// A bag item dropped on the grid: credited with its own sale value, then off its cells.
    bool sell(ItemObject& item);

    int snapshot_ = 0;
    bool verified_ = false;
    int shop_ = 0;
    bool priceChecked_ = false;
    UIntCell listWord_;
    IntCell lastOpened_{0};
    ShopGrid grid_;
    engine::RefVector<BagBoxObject> cells_;
    engine::RefVector<BagItemObject> gridGoods_;
    engine::RefVector<ControlObject> buttons_;
    engine::RefVector<engine::MenuItemSprite> tabs_;
    bool popupOpen_ = false;
};

}  // namespace game
