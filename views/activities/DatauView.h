#pragma once

#include <bitset>
#include <string>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/activities/BoxGrid.h"

namespace game {

class CardBagView;
class ItemObject;

/// The delivery-mission board: the mission's attribute and value, a 5 x 4 box the player
/// drags one piece of equipment into from the embedded bag panel, and the delivery; a
/// matching item turns the board into the bonus panel (silver, experience or an item).
/// The board shows the bonus panel alone while a delivered mission's bonus is not taken.
class DatauView : public PopupView, public ItemDragView {
public:
    static constexpr int kTag = tags::kDatauView;
    static constexpr int kZ = 500;
    static constexpr int kMenuTag = 222;
    static constexpr int kTitleTag = 1;
    static constexpr int kRequirementTag = 39;
    static constexpr int kExampleTag = 38;
    static constexpr int kColumns = BoxGrid::kColumns;
    static constexpr int kRows = BoxGrid::kRows;
    static constexpr int kCells = BoxGrid::kCells;
    /// An item lying in the box.
    static constexpr int kBoxState = 5;
    /// `dtt` of a delivered mission whose bonus is not taken.
    static constexpr int kDelivered = -1;
    // --- the dialog answers the board asks for
    static constexpr int kCancelAnswer = 1;
    static constexpr int kDeliverAnswer = 2;

    static DatauView* create();
    bool init() override;
    ~DatauView() override;

    void setEnable(bool enabled) override;
    void buttonDelegate(int answer) override;

    // --- ItemDragView (design points)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    void updateItemTouchBegin(ItemObject* item) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;

    // --- button callbacks
    void menuOpenCallback();
    void menuCancelCallback();
    void menuCloseCallback();
    void menuOpen1Callback();
    void menuOpen2Callback();
    void menuOpen3Callback();

    /// The top-left box cell of a c x h item dropped over cell `cell`.
    static int targetCell(int cell, int width, int height);
    bool isBonusPanel() const { return bonusPanel_; }
    engine::MenuItemSprite* getDeliverButton() const { return deliver_; }
    const engine::RefVector<BagItemObject>& getBoxIcons() const { return icons_; }
    const engine::RefVector<BagBoxObject>& getBoxCells() const { return cells_; }
    bool isCellTaken(int cell) const { return grid_.isTaken(cell); }
    CardBagView* bagPanel() const;

    std::string getDescription() const override { return "DatauView"; }

    DatauView() = default;

protected:
    void buildContent() override;
    /// The boxed item goes back to the bag while the host still stands.
    void onExit() override;

private:
    void buildBoard();
    void iniItem();
    void updateItem();
    void showRequirement();
    void getBonus();
    void ask(int answer, const char* vietnamese, const char* english);
    void deliver();
    void cancelMission();
    void finishBonus();
    /// Takes the icon out of the box and clears its cells.
    void unbox(ItemObject& item);
    bool backToBag(ItemObject& item);
    void returnBoxedItem();
    bool fits(int cell, const ItemObject& item) const;
    void markCells(const ItemObject& item, bool taken);
    BagItemObject* dress(BagItemObject* icon, ItemObject* item);
    BagItemObject* iconOf(const ItemObject& item) const;
    bool checksHold() const;
    void storeCheckWords();
    std::string text(int id) const;
    bool isVietnamese() const;

    BoxGrid grid_;
    engine::RefVector<BagBoxObject> cells_;
    engine::RefVector<BagItemObject> icons_;
    engine::MenuItemSprite* deliver_ = nullptr;
    bool bonusPanel_ = false;
    bool returned_ = false;
};

}  // namespace game
