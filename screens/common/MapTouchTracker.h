#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Geometry.h"

namespace game {

/// Which way a drop carries an item across a popup's x = 425 line.
enum class DropSide {
    None,         ///< the item stays where it was (also exactly on the line)
    ToBag,        ///< an item of the view side dropped on the bag side
    ToView,       ///< a bag item dropped on the view side (equip, store, sell)
    InsideChest,  ///< a chest item dropped on the chest side: moved inside the chest
};

/// What a drag needs to know of the dragged item to discard or put it back.
struct DraggedItemFacts {
    int state = 0;     ///< location field: 0 bag, 1 worn, 2.. chest, 3 forge, 5, 11, 44, 777
    int mark = 0;      ///< acquisition source mark
    int setGroup = 0;  ///< set group of its definition, 0 when none
};

/// Everything the touch state machine asks of its screen, its map and its open views.
/// Points are design-space points (800 x 480).
class MapTouchHost {
public:
    virtual ~MapTouchHost() = default;

    // --- popups and views
    virtual void closeDetailPopups() = 0;
    virtual bool isItemPopupShown() const = 0;
    virtual bool isViewOpen(int tag) const = 0;
    virtual bool hasOpenViews() const = 0;
    virtual bool isInsideView(int tag, engine::Vec2 point) const = 0;
    virtual bool isInsideOpenView(engine::Vec2 point) const = 0;
    /// setTouchBegin of the view: true when it returned a bag icon, which the host keeps.
    virtual bool pickIcon(int tag, engine::Vec2 point) = 0;

    // --- the picked icon
    /// A tap on the picked icon: find and verify the item, open the item popup.
    virtual void tapPickedIcon(engine::Vec2 point, int sourceTag) = 0;
    /// Takes the picked icon off its view, finds and verifies the item, tells the view, shows
    /// the floating icon. Nothing when the item is missing or fails its check words.
    virtual std::optional<DraggedItemFacts> startDrag(engine::Vec2 point, int sourceTag) = 0;
    virtual void moveFloatingIcon(engine::Vec2 point) = 0;
    virtual void removeFloatingIcon() = 0;
    /// setTouchEnd of the view.
    virtual bool offerDrop(int tag, engine::Vec2 point) = 0;
    /// The accepting view's row of the drop table; called also with DropSide::None.
    virtual void applyDrop(int tag, DropSide side, engine::Vec2 point) = 0;
    virtual void resetTouch(int tag) = 0;
    /// A bag item dropped outside every view at `point`: the city discards it, the battle lays
    /// it on the ground there. False when it stayed in the bag, which puts its icon back.
    virtual bool discardFromBag(engine::Vec2 point) = 0;
    virtual void toast(std::string_view text) = 0;

    // --- the map
    virtual engine::Vec2 backgroundPosition() const = 0;
    /// Moves the background where the bounds allow (each axis strictly inside its bounds).
    virtual void panTo(int x, int y) = 0;
    virtual void noteMapPoint(engine::Vec2 point) = 0;
    virtual bool mapTapsEnabled() const = 0;
    /// A tap picks up what lies on the ground there first, wherever the press began.
    virtual bool tapGround(engine::Vec2) { return false; }
    /// Hit-tests the map's figures in the screen's order and opens the first hit.
    virtual bool tapMap(engine::Vec2 point) = 0;
};

/// Views that take an item of one location field back.
struct PutBackRow {
    int state;
    std::array<int, 9> views;
    int count;
};

/// What differs between the screens that share the touch machine.
struct TouchRules {
    std::span<const int> pickOrder;       ///< asked for a bag icon, first answer wins
    std::span<const int> dropOrder;       ///< offered a drop, first acceptance decides
    std::span<const PutBackRow> putBack;  ///< by location field, before the shared rows
    std::span<const int> protectedMarks;  ///< source marks never thrown away
    float tapRadius = 0.0f;               ///< a tap ends this close to its press; 0: anywhere
};

/// The touch state machine of a map screen: pans, map taps, item taps, pick-up after a move
/// of more than 7 points, drop routing by view and side, discard and put-back. Only the first
/// touch of each event reaches it; pick-ups, drags and pans follow touch id 0 only.
class MapTouchTracker {
public:
    /// Farther than this from where it started, a touch drags or pans instead of tapping.
    static constexpr float kTapSlop = 7.0f;
    /// Left of this x lies a popup's view side, right of it its bag side.
    static constexpr float kSideLine = 425.0f;
    static constexpr int kFollowedTouch = 0;

    MapTouchTracker(MapTouchHost& host, const TouchRules& rules) : host_(host), rules_(rules) {}

    void touchBegan(int touchId, engine::Vec2 point);
    void touchMoved(int touchId, engine::Vec2 point);
    void touchEnded(int touchId, engine::Vec2 point);

    /// A view closed: the map tap that began under it is forgotten.
    void clearMapTap() { mapTapBegun_ = false; }

    bool isDragging() const { return dragging_.has_value(); }
    bool isPanning() const { return panning_; }
    bool isMapTapBegun() const { return mapTapBegun_; }
    int dragSourceTag() const { return dragSourceTag_; }

    static DropSide dropSide(int tag, int state, float x);
    static std::span<const int> putBackViews(const TouchRules& rules, int state);
    /// The discard refusal for this item, or empty when it may be discarded.
    static std::string_view discardRefusal(const TouchRules& rules, const DraggedItemFacts& item);

private:
    /// The drop of the dragged item: the view that takes it, else the ground, else back.
    void removeItemMove(int touchId, engine::Vec2 point);
    void putBack(int state);

    MapTouchHost& host_;
    const TouchRules& rules_;
    int dragSourceTag_ = 0;
    std::optional<DraggedItemFacts> dragging_;
    bool panning_ = false;
    bool mapTapBegun_ = false;
    engine::Vec2 pressPoint_;
    engine::Vec2 pickUpPoint_;
    engine::Vec2 tapStartPoint_;
    engine::Vec2 panStartPosition_;
};

}  // namespace game
