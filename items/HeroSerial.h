#pragma once

#include "engine/RefVector.h"

namespace game {

class HeroObject;

/// Serials of new heroes: random, unique among the owned heroes.
class HeroSerial {
public:
    static constexpr int kMostDraws = 5;

    /// truncate(r1 x 100000000 + 1 + r2 x 999999), drawn again while an owned hero has
    /// it, at most five times. Still taken after that: 1 + the largest owned serial when
    /// the hero will be added, else a negative serial from one more draw.
    static int draw(const engine::RefVector<HeroObject>& owned, int heroType, bool add);

private:
    static bool isTaken(const engine::RefVector<HeroObject>& owned, int serial);
};

}  // namespace game
