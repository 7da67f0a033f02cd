#pragma once

#include <cstdint>

#include "core/GameConstants.h"

namespace game {

/// Heroes and items rebuilt from a ranked opponent's team hold plain cells, so their
/// check words are not the record checksums: the second word follows from the first by
/// one fixed relation. Every builder of an opponent's team and every checker uses this.
constexpr std::uint32_t rankedCheckWord4(std::uint32_t ck) {
    return constants::kRankedCheck[0] * ck + constants::kRankedCheck[1];
}

constexpr bool holdsRankedRelation(std::uint32_t ck, std::uint32_t ck4) { return ck4 == rankedCheckWord4(ck); }

}  // namespace game
