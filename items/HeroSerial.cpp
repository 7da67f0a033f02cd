/*
 * Draws a candidate serial, tests it against the owned heroes and falls back to a computed one
 * when every try is taken.
 */
#include "items/HeroSerial.h"

#include <algorithm>

#include "core/HeroObject.h"
#include "core/RandomDraws.h"
#include "core/ScrambleForm.h"

namespace game {

bool HeroSerial::isTaken(const engine::RefVector<HeroObject>& owned, int serial) {
    return std::any_of(owned.begin(), owned.end(), [serial](const HeroObject* hero) { return hero->b.get() == serial; });
}

int HeroSerial::draw(const engine::RefVector<HeroObject>& owned, int heroType, bool add) {
    int serial = 0;
    for (int n = 0; n < kMostDraws; ++n) {
        const float r1 = RandomDraws::fraction();
        const float r2 = RandomDraws::fraction();
        // Two fractions of 0.5 give 50500000; at that size single precision holds only every
        // fourth integer.
        serial = RandomDraws::truncate(r1 * 100000000.0f + 1.0f + r2 * 999999.0f);
        if (!isTaken(owned, serial)) return serial;
    }
    if (add) {
        // Starting from 0 leaves negative serials out of the maximum.
        int largest = 0;
        for (const HeroObject* hero : owned) largest = std::max(largest, hero->b.get());
        return wrapAdd(largest, 1);
    }
    const float r = RandomDraws::fraction();
    // A last serial of 500, type 12 and a fraction of 0.5 give -6500.
    return RandomDraws::truncate(-static_cast<float>(serial) - r * static_cast<float>(wrapMul(heroType, 1000)));
}

}  // namespace game
