#pragma once

#include <bitset>
#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
}  // namespace engine

namespace game {

class BagBoxObject;
class CardBagView;
class ItemObjectOpen;
class SaveBatch;

/// The storage chests: one of four chests at a time as a 10 x 11 grid beside the bag
/// panel. Items move by the host's drag between the bag and the shown chest, and inside
/// it; every change rewrites the chest's file in one save with the files it must agree
/// with. Chests 2 and 3 open once for keys.
class CubeView : public PopupView, public ItemDragView {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 11;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kMenuTag = 222;
    static constexpr int kTitleTag = 1;
    static constexpr int kCaptionTag = 10;
    static constexpr int kIconZ = 100;
    /// Left of this x (in the popup's space) lies the chest, right of it the bag panel.
    static constexpr float kSplitX = 425.0f;
    static constexpr int kChestKey = 652;

    static CubeView* create();
    bool init() override;
    ~CubeView() override;

    /// Builds the popup and shows chest 1; the owner comes back with the close report.
    void setPlayer(PlayerClass* player, int ownerTag, int ownerArg);

    // --- from the host
    void setEnable(bool enabled) override;
    /// The answer to the unlock question; 1 is yes.
    void buttonDelegate(int answer) override;

    // --- the drag (points in the host's space)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    void updateItemTouchBegin(ItemObject* item) override;
    ItemObject* getItemByIdrd(int serial) override;
    void addItemIn(ItemObject* item) override;
    void removeItemIn(ItemObject* item) override;
    void saveItemIn() override;

    /// Empties the chest's list and reads the shown chest's file; false when refused.
    bool loadItemIn();
    /// Chest 1 to 4 as its tab shows it.
    void showChest(int number);

    // --- what the popup shows
    int chestCode() const { return chestCode_.get(); }
    bool isOccupied(int cell) const { return cell >= 0 && cell < kCells && occupied_.test(static_cast<std::size_t>(cell)); }
    const engine::RefVector<ItemObject>& chestItems() const { return items_; }
    const engine::RefVector<BagItemObject>& icons() const { return icons_; }
    CardBagView* bagPanel() const;

    std::string getDescription() const override { return "CubeView"; }

    CubeView() = default;

private:
    void buildContent() override;
    void addPanels();
    void addButtons();
    void addCells();
    void tabPressed(int number);
    void unlockPressed();
    void closePressed();

    /// The chest is shown and its file accepted, and a write of it would go through.
    bool canWriteChest() const;
    /// The save-all that joins the chest's open unit, then the unit's commit.
    void commitWithSaveAll(SaveBatch& unit);
    bool charactersWordsHold();
    bool codeWordHolds() const;
    /// Marks the chest as refused: nothing fits, nothing is written until it is shown again.
    void refuse(const std::string& pattern);
    void showItems();
    bool isInShownChest(const ItemObject* item) const;
    /// Whether the item's block from this top-left cell lies inside the 10 x 11 grid.
    static bool inGrid(int topLeft, const ItemObjectOpen& definition);
    template <class Visit>
    static void forEachCell(int topLeft, const ItemObjectOpen& definition, Visit visit);
    bool fits(int topLeft, const ItemObjectOpen& definition) const;
    void markItem(const ItemObject& item, bool mark);
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int cell);
    ItemObjectOpen* definitionOf(const ItemObject& item) const;
    int countKeys() const;
    /// One of a pair of texts by the keys needed (1 or 2) and the language, the key's name in it.
    std::string keyText(const char* const (&texts)[2][2], int need) const;
    /// Too few keys in the bag: the toast, and true.
    bool keysMissing(int need);
    void setTabsEnabled(bool enabled);
    engine::MenuItemSprite* menuButton(int tag) const;
    int lockedNeed(int number) const;

    Cell<int> ownerTag_;
    Cell<int> ownerArg_;
    Cell<int> chestCode_;
    Cell<int> chestCodeCheck_;
    int shownNumber_ = 0;
    /// Set by a refused file until the chest is shown again.
    bool refused_ = true;
    std::bitset<kCells> occupied_;
    engine::RefVector<ItemObject> items_;
    engine::RefVector<BagBoxObject> cells_;
    engine::RefVector<BagItemObject> icons_;
};

}  // namespace game
