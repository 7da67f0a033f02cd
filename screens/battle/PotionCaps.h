#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

class ActionDelegate;
class CharObject;
class ItemObject;
class PlayerClass;

/// How many of the five battle consumables a map lets the player use, and the check word
/// kept beside the uses left so that a changed count is noticed.
class PotionCaps {
public:
    enum Kind { kHp, kMp, kChallenge, kPortal, kAlly, kKinds };
    using Counts = std::array<int, kKinds>;
    /// Definition ids by kind: HP and MP potions, tokens 906, 907 and 908.
    static constexpr Counts kItemIds{601, 602, 906, 907, 908};

    /// The caps of a map of `worldType`; the HP cap is also the cap the counters show.
    static Counts capsFor(int worldType, int mapId);
    /// Over the five uses left and two scramble cells of the character (32-bit wrapping).
    static std::uint32_t check(const Counts& usesLeft, const CharObject& character);
    /// Bag totals of the five ids; none when an item's check words or count do not verify.
    static std::optional<Counts> bagTotals(const PlayerClass& player, ActionDelegate& reads);
    /// The stack count of a bag item; none when its check words or count do not verify.
    static std::optional<int> verifiedCount(ItemObject& item, CharObject& character, ActionDelegate& reads);
};

}  // namespace game
