#pragma once

#include <cmath>
#include <cstdint>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ItemObject.h"
#include "support/GuardedRecords.h"

namespace testsupport {

/// Turns an owned item of definition 666 into a score stack of `kind` holding `amount`,
/// written as the game writes an option line and sealed with fresh check words.
inline game::ItemObject* makeScoreStack(game::ItemObject* item, game::CharObject& character, int kind, int amount) {
    game::takeOutItemLineTerm(*item, 0);
    writeItem(*item, &character, 31, kind);
    writeItem(*item, &character, 11, amount);
    game::putBackItemLineTerm(*item, 0);
    game::storeCheckWords(*item);
    return item;
}
inline int scoreAmount(game::ItemObject* item, game::CharObject& character) { return readItem(*item, &character, 11); }

/// A raw generator value whose fraction is `x` (1 gives the largest raw values, read as 1).
inline int rawFor(double x) {
    return x >= 1.0 ? 2147483647 - 63 : static_cast<int>(std::floor(x * 2147483648.0));
}

}  // namespace testsupport
