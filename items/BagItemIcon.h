#pragma once

#include <string>

namespace game {

class BagBoxObject;
class BagItemObject;
class GameLayer;
class HeroObject;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;

/// Builds the picture of an item on a bag cell or item slot: its image sized to the
/// cells it covers, the background frame (disabled when the item cannot be used), the
/// stack count of stackable items and the glow ring of its tier.
class BagItemIcon {
public:
    static constexpr int kCellSize = 30;
    static constexpr float kRingFrameDelay = 0.08f;

    BagItemIcon(PlayerClass& player, const GameLayer& layer) : player_(player), layer_(layer) {}

    /// getBagItemObject. A reused icon (owned items only) moves to the new cell and
    /// trades its old decorations for fresh ones.
    BagItemObject* getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                    ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                    bool guardedRead, HeroObject* hero) const;

private:
    BagItemObject* newIcon(const ItemObjectOpen& definition, int value, const std::string& image) const;
    void addRing(BagItemObject& icon, const ItemObjectOpen& definition, bool fixedFrame, const char* prefix) const;
    int readCell(ItemObject& item, int code, bool guarded) const;

    PlayerClass& player_;
    const GameLayer& layer_;
};

}  // namespace game
