#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class BagBoxObject;
class BagItemObject;
class CardBagView;
class ItemObject;
class PlayerClass;

/// The bag half of the popups whose slots take items from the embedded bag panel: the
/// panel itself, the side of the line a point falls on, and slot icons made by the host.
class BagPanelSide {
public:
    /// Left of it the popup's slots, from it on the bag panel (as in the city's drop table).
    static constexpr float kLine = 425.0f;

    /// The side picture and the bag panel (tag 190, z 500) of `popup`, reporting `ownerTag`
    /// and `ownerArg` with its chest button.
    static void build(engine::Sprite& popup, ActionDelegate* host, PlayerClass* player, int ownerTag, int ownerArg = 0);
    static CardBagView* of(const engine::Node& popup);
    /// A point of the host in the popup's space, through the popup's own transform.
    static engine::Vec2 local(const engine::Node& popup, engine::Vec2 point);
    /// The host's icon of `item` dressed for `box`, placed on it and held by `popup`.
    static BagItemObject* dress(engine::Node& popup, ActionDelegate& host, PlayerClass& player, BagItemObject* icon,
                                ItemObject* item, BagBoxObject* box);
};

}  // namespace game
