#include "screens/common/RacePoints.h"

#include <algorithm>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/RandomDraws.h"
#include "engine/Log.h"

namespace game {
namespace {


void writePoints(CharObject& character, int value) {
    gsxxxxxxxxxxxxt(CharacterWrite::RacePoints, &character, value, accessorCheck(CharacterWrite::RacePoints, value));
}
/// truncate(n x r) for r in [0, 1); a draw of exactly 1 counts as the top step.
int step(int n, float r) { return std::min(static_cast<int>(static_cast<float>(n) * r), n - 1); }

}  // namespace

int RacePoints::awarded(int points, int kind, float r) {
    switch (kind) {
        case 1: return points + 3 + step(3, r);
        case 2:
        case 3: return points + 1;
        case 30: return points + 10;
        default: return points + 2 + step(2, r);
    }
}

bool RacePoints::addTrocyeu(CharObject& character, int kind) {
    if (character.ck.get() != static_cast<std::uint32_t>(getData2Ck(&character)) ||
        character.ck4.get() != static_cast<std::uint32_t>(getData4Ck(&character))) {
        return false;
    }
    const int week = readStat(character, CharacterRead::RaceWeek);
    const int points = readStat(character, CharacterRead::RacePoints);
    if (!statIs(character, CharacterRead::RaceWeek, week) || !statIs(character, CharacterRead::RacePoints, points)) return false;
    // Only the kinds with a range draw.
    const bool draws = kind != 2 && kind != 3 && kind != 30;
    const float r = draws ? RandomDraws::fraction() : 0.0f;
    writePoints(character, awarded(points, kind, r));
    const int stored = readStat(character, CharacterRead::RacePoints);
    if (!statIs(character, CharacterRead::RacePoints, stored)) return false;
    if (stored > points + kMostPerAward) {
        // Refused: the points go back to what they were, not left at the refused value.
        engine::logTagged("city", "race award refused");
        writePoints(character, points);
    }
    storeCheckWords(character);
    return stored <= points + kMostPerAward;
}

}  // namespace game
