#pragma once

#include "engine/RefPtr.h"

namespace game {

class ItemObject;
class PlayerClass;

/// One piece taken from a stack in the bag. The smaller stack (fresh serial, the same
/// cell and source mark) is made when the take is set up, before anything changes, so a
/// stack that cannot be replaced leaves bag, grid and stack as they were; the last piece
/// frees the stack's cells and leaves the bag list.
class BagStackTake {
public:
    /// `count` is the stack's verified count; counts below 1 are never ready.
    BagStackTake(PlayerClass& player, ItemObject* stack, int count);

    /// The piece can be taken: the stack is in the bag and, above one piece, its smaller
    /// stack was made.
    bool isReady() const { return ready_; }
    /// The smaller stack that take() puts in place; null for the last piece.
    ItemObject* rest() const { return rest_.get(); }
    /// Takes the piece; false (and no change) when not ready.
    bool take();
    /// After take(): the smaller stack reads back one less than the stack held.
    bool restHolds() const;

private:
    PlayerClass& player_;
    engine::RefPtr<ItemObject> stack_;
    engine::RefPtr<ItemObject> rest_;
    int count_ = 0;
    bool ready_ = false;
};

}  // namespace game
