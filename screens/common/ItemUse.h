#pragma once

namespace game {

class ItemObject;
class PlayerClass;

/// What using a consumable asks of the city.
class ItemUseHost {
public:
    virtual ~ItemUseHost() = default;
    /// UsingItem::updateSecond when the quick-use panel is up, and "sound/powerup.ogg".
    virtual void buffStarted() = 0;
    /// The hatching view's bag panel, when shown: the icon's new count, 0 removes it.
    virtual void updateCardBag(ItemObject* item, int countLeft) = 0;
};

/// `city::beginItem`: uses one piece of a consumable from the quick-use panel.
class ItemUse {
public:
    static constexpr int kFirstTimedItem = 609;
    static constexpr int kLastTimedItem = 613;
    static constexpr int kBuffSeconds = 1800;

    ItemUse(PlayerClass& player, ItemUseHost& host) : player_(player), host_(host) {}

    /// The stack loses one piece (the last piece leaves the bag); items 609-613 start
    /// their 30-minute timers. Nothing is saved.
    void beginItem(ItemObject* item);
    /// The 30-minute timer of a timed item (609-613); false when the timers' check fails.
    bool startBuff(int definitionId);

private:

    PlayerClass& player_;
    ItemUseHost& host_;
};

}  // namespace game
