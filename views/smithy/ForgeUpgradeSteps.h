#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "views/smithy/ForgeMode.h"

namespace game {

class ItemObject;
class SmithyView0;

/// What the upgrade modes share: their cost line, their chance line, the guarded writes of
/// an item's fields and the toast of a failed roll.
class ForgeUpgradeSteps {
public:
    static constexpr int kCost = 1'000'000;
    static constexpr engine::Color3B kGreen{0, 255, 0};
    static constexpr engine::Color3B kRed{255, 0, 0};
    static constexpr engine::Color3B kMagenta{255, 0, 255};
    static constexpr int kRequiresText = 96;
    static constexpr int kUpgradeText = 343;
    static constexpr int kMaximumText = 250;
    static constexpr int kPointsText = 192;

    /// Cost 1,000,000 and its line.
    static void writeMillionCost(SmithyView0& forge);
    /// Too few materials or the last step reached: the price still shows, coloured by the
    /// silver test, and the mode is not valid. Always false.
    static bool refuseWithCost(SmithyView0& forge);
    /// Chance `chance` and its line ("Tỉ lệ: n%").
    static void writeChance(SmithyView0& forge, int chance);
    /// 100 x points / divisor in single precision, 0 for a divisor of 0 or below (a
    /// division by it would give an infinite or undefined chance), never past `cap`.
    static int chanceOf(std::int64_t points, std::int64_t divisor, int cap);
    /// "Requires <name>" in green or red.
    static void writeRequires(SmithyView0& forge, int definitionId, bool present);
    /// "<name> held/needed" on a note line, red while short; true when enough are held.
    static bool writeCount(SmithyView0& forge, int tag, int definitionId, int held, int needed);

    /// A field written through the host with the item's third word kept: an option line's
    /// share goes out before the write and the new share comes back after it.
    static void write(SmithyView0& forge, ItemObject& item, int code, int value);
    /// Both check words stored anew after the writes.
    static void seal(SmithyView0& forge, ItemObject& item);
    /// A value and whether it agrees with its stored cell.
    static bool read(SmithyView0& forge, ItemObject& item, int code, int& value);
    /// A value read where the rules do not verify it.
    static int value(SmithyView0& forge, ItemObject& item, int code);

    /// The first material of the definition lying in the slot; null when none.
    static ItemObject* materialIn(const std::vector<ItemObject*>& materials, int definitionId, int slot);

    /// The shared roll; a failed one ends in the close after "Nâng cấp thất bại".
    static bool rolls(SmithyView0& forge);
    static ForgeGrant failed(SmithyView0& forge);
    /// "Nâng cấp <name>: n điểm".
    static void toastPoints(SmithyView0& forge, int definitionId, int points);
};

}  // namespace game
