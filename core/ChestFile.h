#pragma once

#include <cstdint>
#include <string>

#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class ItemObject;
class PlayerClass;

/// Why a chest file was refused, in the order the reader tests; None when accepted.
enum class ChestFault { None, CheckValue, NoMark, OtherCharacter, Sum, Backup };

/// What a read gives: the records accepted until the end or the first refusal.
struct ChestRead {
    engine::RefVector<ItemObject> items;
    ChestFault fault = ChestFault::None;

    bool accepted() const { return fault == ChestFault::None; }
};

/// One storage chest's file: its items as the item file writes them (with the chest's own
/// stored `a`), closed by `a2` with the check sum, the `idr` and the chest's write counter.
/// A write advances the counter; a read accepts only the file the last write left.
class ChestFile {
public:
    ChestFile(PlayerClass& player, ActionDelegate& services) : player_(player), services_(services) {}

    /// The refusal's message pattern ("[DATAIT013] %s" and the like); "" for None.
    static const char* messageOf(ChestFault fault);

    /// Whether a write of this chest would go through: its code is a chest's and the
    /// counters' check value holds.
    bool canWrite(int chestCode) const;
    /// Stages the file from the items in their order into the open save batch, whose unit
    /// must hold the item file that stores the new counter; false, with nothing changed,
    /// when the write is refused, no batch is open or the file could not be staged. The
    /// counter moves with the staged file and goes back when the unit keeps the old files.
    bool write(int chestCode, const engine::RefVector<ItemObject>& items);
    /// Reads the file; an absent file is an empty chest.
    ChestRead read(int chestCode);

private:
    std::string path(int chestCode) const;
    /// The rules of one record after it is built; false refuses the file with `fault`.
    bool acceptItem(ItemObject& item, std::uint32_t& sum, ChestFault& fault);

    PlayerClass& player_;
    ActionDelegate& services_;
};

}  // namespace game
