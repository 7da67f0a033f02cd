#pragma once

#include <array>
#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/RefVector.h"
#include "views/items/ItemClockViews.h"
#include "views/PopupView.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ControlObject;
class ItemObject;

/// The quick-use panel: eight consumables with their bag counts and use buttons, the
/// time left on the five buffs, and a second page listing the pieces of a monster- or
/// map-bound item one by one.
class UsingItem : public PopupView, public QuickUseClockView {
public:
    static constexpr int kItemMenuTag = 111;
    static constexpr int kUseMenuTag = 20;
    static constexpr int kCountTag = 10;
    static constexpr int kSecondTag = 11;
    static constexpr int kMostRows = 6;
    /// The first page's items, in their order: five timed, then the monster- and map-bound.
    static constexpr std::array<int, 8> kItems{609, 610, 611, 612, 613, 908, 906, 907};

    static UsingItem* create();
    bool init() override;
    ~UsingItem() override;

    /// The flag is not used; the map and the three use counts come from the battle screen
    /// (all 0 in the city).
    void setPlayer(PlayerClass* player, bool flag, int currentMap, int uses906, int uses907, int uses908);
    /// Builds the first page; both numbers are not used.
    void openUsing(int group, int value);
    /// The second page of a monster- or map-bound item: one row per bag piece, six at most.
    void openItemList(int itemId);
    void updateSecond() override;

    /// How many of an item the bag holds (stacks count their size).
    int countOf(int itemId) const;
    const engine::RefVector<ControlObject>& itemButtons() const { return itemButtons_; }
    const engine::RefVector<engine::MenuItemSprite>& useButtons() const { return useButtons_; }
    bool isRefreshing() const { return refresh_; }

    std::string getDescription() const override { return "UsingItem"; }

    UsingItem() = default;

private:
    void buildContent() override;
    void clearPage();
    void addFirstPageItem(std::size_t index, int count);
    /// One second-page row; false when building must stop (a failed verification).
    bool addRow(ItemObject& piece, int itemId, int row, bool& shown);
    void addMenus();
    /// An item button keeping the item id, its key and its uses left, added to the list.
    ControlObject* addItemButton(int tag, int itemId, int key, int uses, engine::Vec2 at);
    void addUseButton(engine::Vec2 at, bool enabled, engine::MenuItem::Callback pressed);
    void itemPressed(ControlObject* button);
    void usePressed(ControlObject* button);
    int usesLeft(int itemId) const;
    bool isStackable(int itemId) const;
    bool isCounted(ItemObject& piece, int itemId) const;

    int currentMap_ = 0;
    Cell<int> uses906_;
    Cell<int> uses907_;
    Cell<int> uses908_;
    bool refresh_ = true;
    engine::RefVector<ControlObject> itemButtons_;
    engine::RefVector<engine::MenuItemSprite> useButtons_;
};

}  // namespace game
