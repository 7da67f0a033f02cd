#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class ItemObject;
class ItemObjectOpen;
class NaptheDelegate;
class PlayerClass;

/// One slot cell of a battle-arrays tab: the item type it takes, the number an item in it
/// keeps in its bag-cell field, and its centre in the tab's 450 x 327 space.
struct BonusSlot {
    int itemType;
    int slotNumber;
    float x;
    float y;
};

/// What the three slot tabs of the battle arrays screen share: their cells, the icons of
/// the slot items they show, and the one drop rule (pick-up, drop, put-back, forget). The
/// tab never moves an item between lists; the host completes an accepted drop. Points are
/// in the battle arrays screen's space; the tab maps them with its own node transform.
class BonusSlotTab : public engine::Sprite {
public:
    static constexpr int kIconZ = 100;
    static constexpr int kSlotState = 11;
    static constexpr int kBagState = 0;

    ~BonusSlotTab() override;

    // --- set-up, in this order; setPlayer builds the tab
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    virtual void setPlayer(PlayerClass* player) = 0;
    virtual void setEnable(bool enabled) = 0;

    // --- the drag (points in the battle arrays screen's space)
    BagItemObject* setTouchBegin(engine::Vec2 point);
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point);
    void resetTouch(BagItemObject* icon, ItemObject* item);
    void removeTouch(BagItemObject* icon, ItemObject* item);

    const engine::RefVector<BagItemObject>& icons() const { return icons_; }
    BagBoxObject* cellAt(int index) const;
    /// The cell index of a slot number; -1 when no cell of the tab has it.
    int cellOfSlot(int slotNumber) const;
    int slotNumberOf(int cellIndex) const;
    /// The tab point over a cell's centre, in the battle arrays screen's space.
    engine::Vec2 screenPointOf(int cellIndex) const;

protected:
    BonusSlotTab(int firstType, int lastType) : firstType_(firstType), lastType_(lastType) {}

    // --- the tab's own part of the drop rule; nothing by default
    /// The item shows in the tab: built with it, or given its slot number by a drop.
    virtual void onPlaced(ItemObject&, const ItemObjectOpen&) {}
    /// A slot item is about to take another slot of this tab.
    virtual void onMoving(ItemObject&, const ItemObjectOpen&) {}
    /// The item leaves the tab.
    virtual void onLeaving(ItemObject&, const ItemObjectOpen&) {}
    /// A fitting item on a cell of another type.
    virtual void onWrongCell() {}

    /// The cells, in the tab's cell order, each centred with its type icon.
    void addCells(std::span<const BonusSlot> slots, const char* frame, float size);
    /// Icons of the verified slot items whose slot numbers lie in the tab, each then
    /// announced through onPlaced.
    void addPresentItems();
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int cellIndex);
    /// The tab's title: "mvtitle2.png" at (195, 385), its text from x 75 in cream, z 4.
    void addTitle(const std::string& text);
    /// A heading: "mvtitle.png" stretched by `scaleX`, its orange text at the same place.
    void addHeading(const std::string& text, engine::Vec2 at, float scaleX);
    bool takesType(int type) const { return type >= firstType_ && type <= lastType_; }
    ItemObjectOpen* definitionOf(const ItemObject& item) const;
    bool itemWordsHold(ItemObject* item) const;
    bool isVietnamese() const;

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;

private:
    int cellUnder(engine::Vec2 local) const;
    bool slotTaken(int slotNumber) const;
    bool passesItemRules(const ItemObjectOpen* definition) const;

    int firstType_;
    int lastType_;
    engine::RefVector<BagBoxObject> cells_;
    std::vector<int> slotNumbers_;
    engine::RefVector<BagItemObject> icons_;
};

}  // namespace game
