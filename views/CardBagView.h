#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class BagBoxObject;
class BagItemObject;
class HeroObject;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;

/// The bag panel every item popup embeds: the 11 x 9 bag grid with the icons of the bag
/// items, and the storage-chest and destroy buttons under it. It owns no items; every cell
/// change goes through the host's bag-grid services. Points handed to it are in its
/// owner's space (the owner's children space); it maps them with its own node transform.
class CardBagView : public engine::Sprite {
public:
    static constexpr int kTag = 190;
    static constexpr int kMenuTag = 222;
    static constexpr int kChestButtonTag = 1;
    static constexpr int kDestroyButtonTag = 2;
    static constexpr int kIconZ = 100;
    static constexpr float kWidth = 360.0f;
    static constexpr float kHeight = 390.0f;
    /// Where every owner places the panel; its left edge is the owner's x = 425.
    static constexpr float kX = 605.0f;
    static constexpr float kY = 220.0f;

    static CardBagView* create();
    bool init() override;
    ~CardBagView() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    /// The hero whose use of the items colours their backgrounds; none by default.
    void setHeroOpen(HeroObject* hero) { hero_ = hero; }
    /// Builds the panel at its fixed place; the owner tag and argument come back with the
    /// chest button's report.
    void setPlayer(PlayerClass* player, bool hideChest, bool hideDestroy, int ownerTag, int ownerArg);
    void updateTag(int ownerTag, int ownerArg);

    // --- the owner's drag entry points (points in the owner's space)
    BagItemObject* setTouchBegin(engine::Vec2 point);
    /// Places the item with the finger over `point`; false leaves everything as it was.
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point);
    void resetTouch(BagItemObject* icon, ItemObject* item);
    void removeTouch(BagItemObject* icon, ItemObject* item);

    // --- keeping in step with the bag list
    void addItemToBag(int serial);
    void addItemToBagCount(int serial, int count);
    void removeItemFromBag(int serial);

    /// The top-left cell of a w x h item dropped with the finger over `fingerCell`,
    /// clamped to the grid's last column and row; it may still overrun the grid.
    static int targetCell(int fingerCell, int width, int height);

    const engine::RefVector<BagItemObject>& itemViews() const { return itemViews_; }
    BagBoxObject* cellAt(int cell) const;
    int ownerTag() const { return ownerTag_.get(); }
    int ownerArg() const { return ownerArg_.get(); }

    std::string getDescription() const override { return "CardBagView"; }

    CardBagView() = default;

private:
    void addButtons(bool hideChest, bool hideDestroy);
    void addCells();
    void addIcons();
    /// The icon of `item` re-dressed (or made) for its bag cell and added to the panel.
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int cell);
    /// The first cell whose box holds the point in the panel's space; -1 for none.
    int cellUnder(engine::Vec2 local) const;
    BagItemObject* viewOf(int serial) const;
    ItemObjectOpen* definitionOf(const ItemObject& item) const;
    void chestPressed();
    void destroyPressed();

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
    Cell<int> ownerTag_;
    Cell<int> ownerArg_;
    engine::RefVector<BagBoxObject> cells_;
    engine::RefVector<BagItemObject> itemViews_;
};

}  // namespace game
