#include "core/ExperienceCurve.h"

#include <array>

#include "core/ScrambleForm.h"

namespace game {
namespace {

/// First level of each band of the curve; the band 0-19 also takes every lower level.
constexpr std::array<int, 6> kBandStarts{0, 20, 60, 80, 90, 100};

int bandStart(int level) {
    int start = kBandStarts.front();
    for (const int s : kBandStarts) {
        if (level >= s) start = s;
    }
    return start;
}

/// The curve in 64-bit modular arithmetic: taken to 32 bits it is exactly the rule's
/// 32-bit result, with no signed overflow for any level.
int curve(int level) {
    const auto l = static_cast<std::uint64_t>(static_cast<std::int64_t>(level));
    const std::uint64_t e = (l + 1) * (7 * l + 29) + 17;
    std::uint64_t need = 0;
    if (level <= 19) {
        need = l * ((l + 1) * (5 * l + 20) + 12) + 200;
    } else if (level <= 59) {
        need = l * ((l + 1) * (5 * l + 22) + 15) + 250;
    } else if (level <= 79) {
        need = l * e + 250;
    } else if (level <= 89) {
        need = 2 * l * e + 500;
    } else if (level <= 99) {
        need = 3 * (l * e + 250);
    } else {
        need = 4 * (l * e + 250);
    }
    return wrap32(need);
}

}  // namespace

int getExp(int level, int check) {
    if (check != expCheck(level)) return -1;
    return curve(level);
}

int x9e(const CharObject* character, int level, int needed, int sum) {
    if (sum != wrapAdd(level, needed)) return -1;
    if (needed != curve(level) || needed < curve(bandStart(level))) return -1;
    return 0;
}

}  // namespace game
