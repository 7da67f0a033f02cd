#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"

namespace game {

/// The gold sets as the catalogue knows them: which hero type owns a set group, the
/// sets' names and the equipment figure's fifteen piece slots.
class GoldSets {
public:
    static constexpr int kCommonSets = 0;  ///< owner of groups 1-6, the "..." button
    static constexpr int kLastGroup = 159;
    static constexpr int kSlots = 15;
    static constexpr int kNoSlot = -1;

    struct Slot {
        int type;
        const char* frame;
        engine::Size size;
        engine::Vec2 centre;
    };

    /// The hero type owning set group `group` (1-159); -1 outside.
    static int ownerOf(int group);
    /// The set's name; a group without one gets "Bộ %d".
    static std::string nameOf(int group);
    static const std::array<Slot, kSlots>& slots();
    /// The figure's slot for a piece of definition type `type`; the second ring (type 3)
    /// takes slot 3. kNoSlot for a type the figure has no place for or a third ring.
    static int slotFor(int type, int ringsBefore);
};

}  // namespace game
