#pragma once

#include "engine/RefVector.h"

namespace game {

class CharObject;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;

/// Makes every owned item: finds its bag cell, draws a serial, gives it its element,
/// tier and option lines by category, stores its numbers in guarded form and seals it
/// with its check words. The order of random draws is part of the behaviour.
class ItemFactory {
public:
    /// Serials tried before newItem gives up.
    static constexpr int kSerialTries = 5;
    /// Acquisition source of an item nobody has stamped yet.
    static constexpr int kUnstamped = -1;

    explicit ItemFactory(PlayerClass& player) : player_(player) {}

    /// newItem: the new item, or null when it refuses (in this order: no definition,
    /// static check, first check, second check, no current character, bag full, five
    /// serials taken, a value that cannot be stored in guarded form). A refusal leaves
    /// the bag list, the grid and the character as they were. With `noBag` the item is
    /// neither placed nor listed and the caller must keep it. The third and fourth
    /// integers are not read.
    ItemObject* newItem(ItemObjectOpen* definition, int level, int, int, bool noBag, int contentChoice, int rollMode,
                        int firstCheck, int element, int secondCheck);

    /// addFridx: stamps the acquisition source once, on an item whose check words hold
    /// and with the matching check argument; anything else is ignored silently.
    void addFridx(ItemObject* item, int source, int check);

    /// updateIdrd: draws new serials (at most `tries`) while the item's serial is taken
    /// in `list`, then refreshes `ck` and `ck4`.
    void updateIdrd(int tries, ItemObject* item, const engine::RefVector<ItemObject>* list);

private:
    bool isSerialTaken(int serial) const;
    void rollCategory(ItemObject& item, const ItemObjectOpen& definition, int contentChoice, int rollMode, int element);
    bool seal(ItemObject& item, CharObject& character) const;

    PlayerClass& player_;
};

}  // namespace game
