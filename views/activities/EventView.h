#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/activities/BoxGrid.h"
#include "views/activities/EventRecipe.h"

namespace game {

class CardBagView;
class ItemObject;

/// The exchange screen: the event's recipe boxes, a 5 x 4 grid the player drags the
/// handed-in items into from the embedded bag panel, the fee, and the exchange itself.
/// Grid items stay in the player's item list in state 44 until consumed or returned.
class EventView : public PopupView, public ItemDragView {
public:
    static constexpr int kTag = tags::kEventView;
    static constexpr int kZ = 500;
    static constexpr int kMenuTag = 222;
    static constexpr int kBoxMenuTag = 111;
    static constexpr int kTitleTag = 74;
    static constexpr int kCostTag = 80;
    static constexpr int kCoinTag = 81;
    static constexpr int kColumns = BoxGrid::kColumns;
    static constexpr int kCells = BoxGrid::kCells;
    /// An item lying in the exchange grid.
    static constexpr int kGridState = 44;
    static constexpr int kOkAnswer = 1;

    static EventView* create();
    bool init() override;
    ~EventView() override;

    /// Lays out the event; once per opening, after setPlayer.
    void openEvent(int event);

    void setEnable(bool enabled) override;
    void buttonDelegate(int answer) override;

    // --- ItemDragView (design points)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    void updateItemTouchBegin(ItemObject* item) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    void updateCheck() override;

    // --- button callbacks
    void menuOpenCallback();
    void menuItemCallback(int box);
    void menuGuideCallback();
    void menuCloseCallback();
    /// Event 450's silver and experience rewards.
    void menuOpen1Callback();
    void menuOpen2Callback();

    /// Counts the grid against the recipe, colours the counters and the fee; true when the
    /// exchange may go ahead.
    bool checkItem();
    /// The top-left grid cell of a w x h item dropped over `cell`, centred on it.
    static int targetCell(int cell, int width, int height);

    int getEvent() const { return event_; }
    int getCost() const { return cost_; }
    const std::vector<EventRecipe::Box>& getRecipe() const { return recipe_; }
    const std::vector<int>& getCounts() const { return counts_; }
    engine::Label* getCounter(int box) const;
    engine::MenuItemSprite* getExchangeButton() const { return exchange_; }
    const engine::RefVector<BagItemObject>& getGridIcons() const { return icons_; }
    bool isCellTaken(int cell) const { return grid_.isTaken(cell); }
    CardBagView* bagPanel() const;

    std::string getDescription() const override { return "EventView"; }

    EventView() = default;

protected:
    void buildContent() override;
    /// The grid items go back to the bag while the host still stands.
    void onExit() override;

private:
    std::uint32_t checkWord() const;
    void buildBoxes();
    void buildButtons();
    void iniItem();
    void updateItem();
    void setExchangeFromCheck();
    void exchange();
    std::vector<ItemObject*> handedIn() const;
    void complete(const std::vector<ItemObject*>& items);
    void consume(ItemObject& item);
    bool backToBag(ItemObject& item);
    void returnGridItems();
    bool fits(int cell, const ItemObject& item) const;
    void markCells(const ItemObject& item, bool taken);
    BagItemObject* dress(BagItemObject* icon, ItemObject* item);
    BagItemObject* iconOf(const ItemObject& item) const;
    bool isRecipeItem(int definitionId) const;
    long long silver() const;
    bool checksHold() const;
    std::string text(int id) const;

    int event_ = 0;
    int cost_ = EventRecipe::kDefaultCost;
    std::uint32_t checkWord_ = 0;
    std::vector<EventRecipe::Box> recipe_;
    std::vector<int> counts_;
    std::vector<engine::Label*> counters_;
    BoxGrid grid_;
    engine::RefVector<BagBoxObject> cells_;
    engine::RefVector<BagItemObject> icons_;
    engine::MenuItemSprite* exchange_ = nullptr;
    engine::Label* costLabel_ = nullptr;
    bool opened_ = false;
    bool returned_ = false;
};

}  // namespace game
