#pragma once

#include <vector>

namespace game {

class HeroObject;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;
class SummonObject;

/// Rolls the details of the server's summon results once, on the device, and keeps the
/// finished values as SummonObject records at the end of the player's summon result list.
/// The rolled hero or item itself is not kept: only its numbers survive in the result.
class SummonRolls {
public:
    /// What became of one result of a reply.
    enum class Outcome {
        Added,    ///< one result appended
        Skipped,  ///< nothing could be built; the reply goes on
        Stop,     ///< a candidate definition failed its static check: the reply ends here
    };

    // Special item codes the server sends in place of a definition id.
    static constexpr int kGoldSetCode = -851;
    static constexpr int kPlainWeaponCode = -1;
    static constexpr int kBeastCode = -231;
    static constexpr int kBeastId = 231;
    static constexpr int kFallbackId = 615;
    static constexpr int kPlainSource = 130;
    static constexpr int kGoldSetSource = 131;
    static constexpr int kGoldSetTopSource = 132;
    static constexpr int kTopRoll = 10;

    explicit SummonRolls(PlayerClass& player) : player_(player) {}

    /// Result "t" 1: hero type, newHero's grade and mode arguments ("i", "p", "l").
    Outcome rollHero(int heroType, int grade, int mode);
    /// Result "t" 2: a definition id or special code, the tier argument and the narrowing
    /// value of the beast's skill draws ("i", "p", "l").
    Outcome rollItem(int code, int tier, int narrow);

    /// Definitions a special code draws from, in id order; false when one fails its static check.
    bool gather(int code, std::vector<ItemObjectOpen*>& candidates) const;

private:
    void rollPlainWeapon(ItemObject& item) const;
    void rollBeast(ItemObject& item, int narrow) const;
    void append(SummonObject* result) const;

    PlayerClass& player_;
};

}  // namespace game
