#pragma once

#include <vector>

namespace game {

class ActionDelegate;
class ItemObject;
class PlayerClass;

/// The score stacks of the bag: owned items of definition 666 in state 0 whose first option
/// line holds the score kind (code 31) and the amount (code 11). Only stacks whose two check
/// words hold count, and they are always met in bag order.
class ScoreStacks {
public:
    static constexpr int kDefinition = 666;

    /// What a payment does with a stack it empties.
    enum class Emptied {
        LeavesBag,    ///< its cells are freed and it leaves the bag list
        StaysAtZero,  ///< it stays in the bag holding 0
    };

    static constexpr int kMostPerStack = 9999;
    static constexpr int kMadeSource = 91;

    /// What an add did: a stack grew, a new stack was made (`stack` names it), or nothing.
    struct Added {
        enum class Kind { None, Grew, Made } kind = Kind::None;
        ItemObject* stack = nullptr;
    };

    explicit ScoreStacks(PlayerClass& player) : player_(player) {}

    /// Adds `count` points of `kind`: the first valid stack below kMostPerStack grows (to at
    /// most kMostPerStack), else `host` makes a new one in the bag (nothing when the bag is
    /// full). A failed verification of the growing stack adds nothing.
    Added add(ActionDelegate& host, int kind, int count);

    /// The points of `kind` held over all valid stacks.
    int count(int kind) const;
    /// Takes `stake` points of `kind` across the stacks in bag order. Every guarded value the
    /// payment reads is verified and the stacks must cover the stake before anything is
    /// taken: false takes nothing.
    bool pay(int kind, int stake, Emptied emptied);

private:
    struct Share {
        ItemObject* stack;
        int amount;
    };
    /// The valid stacks of `kind` with their amounts; false when a guarded value fails its
    /// verification (the kind of any score stack, the amount of a stack of `kind`).
    bool collect(int kind, std::vector<Share>& shares) const;
    void setAmount(ItemObject& stack, int amount) const;

    PlayerClass& player_;
};

}  // namespace game
