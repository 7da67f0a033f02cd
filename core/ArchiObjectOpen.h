#pragma once

#include <array>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// An achievement, keyed by achievement id; also carries the character's flags.
class ArchiObjectOpen : public engine::Ref, public PooledRecord<ArchiObjectOpen> {
public:
    static constexpr int kRewardSlots = 10;

    static ArchiObjectOpen* create();

    ArchiObjectOpen() = default;
    virtual bool init();

    IntCell i;  ///< achievement id
    TextBuffer<45> name;
    /// i1-i10: reward item ids; 0 empty; above 90000 the item id + 90000, shown with a glow ring.
    std::array<IntCell, kRewardSlots> rewards;
    IntCell valueCheck;  ///< id times a fixed weighted sum of the rewards
    FlagCell done;
    FlagCell claimed;
    IntCell staticCheck;  ///< getStaticCk kind 2; covers the flags
};

}  // namespace game
