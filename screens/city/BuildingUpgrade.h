#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "screens/city/BuildingRule.h"

namespace game {

class ActionDelegate;
class CharObject;
class PlayerClass;

/// Where a building stands and what the character holds against its next level, every
/// guarded value read and verified.
struct BuildingState {
    int building = 0;
    int level = 0;
    int requirementValue = 0;  ///< the value of BuildingRule::requirementStat
    std::int64_t silver = 0;
    int honour = 0;            ///< stat 34
    BuildingCost cost;         ///< of the next level; empty at the cap
    std::array<int, BuildingCost::kMaterialSlots> owned{};

    bool isRaisable() const { return BuildingRule::isRaisable(level); }
    bool meetsRequirement() const { return requirementValue >= level + 1; }
    bool hasSilver() const { return silver >= cost.silver; }
    bool hasHonour() const { return honour >= cost.honour; }
    bool hasMaterial(std::size_t slot) const { return owned[slot] >= cost.materials[slot].count; }
    bool hasMaterials() const;
    bool canPay() const { return isRaisable() && meetsRequirement() && hasSilver() && hasHonour() && hasMaterials(); }
};

/// Raising a building one level: everything is checked before anything is taken, then
/// silver, honour and materials are taken, the next level is written and read back.
class BuildingUpgrade {
public:
    enum class Outcome {
        Upgraded,
        NotRead,           ///< a guarded read failed its verification; nothing taken
        NotRaisable,       ///< no such building, or at the cap
        RequirementUnmet,  ///< character or master building too low
        SilverShort,
        HonourShort,
        MaterialsShort,
        IntegrityFailure,  ///< a change was refused or read back wrong after taking began
    };

    BuildingUpgrade(ActionDelegate& delegate, PlayerClass& player) : delegate_(delegate), player_(player) {}

    /// The state of `building`; numbers outside 1-5 stand at level 0. None when a read
    /// fails its verification.
    std::optional<BuildingState> readState(int building) const;
    Outcome run(int building);

    /// Bag items (lying in the bag) of that definition, one per record.
    static int countInBag(const PlayerClass& player, int itemId);

private:
    std::optional<int> readVerified(int code) const;
    bool takeSilver(std::int64_t amount);
    bool takeHonour(int amount, int before);
    void takeMaterial(const MaterialNeed& need);
    bool writeLevel(int building, int level);

    CharObject& character() const;

    ActionDelegate& delegate_;
    PlayerClass& player_;
};

}  // namespace game
