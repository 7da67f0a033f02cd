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
class NaptheDelegate;
class PlayerClass;

/// The hero screen's equipment tab: the hero's figure, grade, stars and squad mark, and
/// the fifteen equipment slots with the worn items. Items come and go by the host's drag;
/// this tab only decides whether a dragged item fits the slot under the finger. Points
/// are in the hero screen's space; the tab maps them with its own node transform.
class HeroViewTab2 : public engine::Sprite {
public:
    static constexpr int kTag = 102;
    static constexpr int kSlots = 15;
    static constexpr int kFigureTag = 49;
    static constexpr int kStarTag = 48;
    static constexpr int kSquadTag = 47;
    static constexpr int kIconZ = 100;

    static HeroViewTab2* create();
    bool init() override;
    ~HeroViewTab2() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player, HeroObject* hero);
    void setEnable(bool) {}

    // --- the drag (points in the hero screen's space)
    BagItemObject* setTouchBegin(engine::Vec2 point);
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point);
    void resetTouch(BagItemObject* icon, ItemObject* item);
    void removeTouch(BagItemObject* icon, ItemObject* item);
    /// Unequip-all packed the item: its icon goes.
    void removeBagItem(ItemObject* item);

    // --- refreshes
    void updateHeroStarView();
    void updateHeroWepornView();

    /// Whether the hero may wear items of the definition at all (before any slot rule).
    bool checkValid(const ItemObjectOpen* definition) const;
    /// Stars 0-7 of grade g at star experience e: thresholds 3g x 1, 2, 4 ... 64.
    static int starCount(int grade, int starExperience);

    const engine::RefVector<BagItemObject>& wornIcons() const { return wornIcons_; }
    BagBoxObject* slotAt(int index) const;

    std::string getDescription() const override { return "HeroViewTab2"; }

    HeroViewTab2() = default;

private:
    void addFigure(int definitionId, float figureScale);
    void addSlots();
    void addWornItems();
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int slot);
    int slotUnder(engine::Vec2 local) const;
    bool slotTaken(int slot) const;
    ItemObjectOpen* definitionOf(const ItemObject& item) const;

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
    engine::RefVector<BagBoxObject> slots_;
    engine::RefVector<BagItemObject> wornIcons_;
    Cell<int> starExperience_;
};

}  // namespace game
