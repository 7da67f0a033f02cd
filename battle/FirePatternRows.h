#pragma once

#include <vector>

namespace game::fire {

// The pattern table of attack skills as data: the rows made of plain extra shots, the
// bursts of kind-3 rows, and the skills whose origin moves. Rows with their own rules
// are FireVolley's.

/// Bonus: damage C, no status, no drain. BonusDrain: the same with the drain kept.
/// BonusKeep: damage C with status chance and drain kept.
enum class Damage { D, DC, DCWithC, Bonus, BonusDrain, BonusKeep, DZero, DCZero, G, GZero };
enum class Gate { Always, WithC, Level };

/// One shot after the base, made from the base's defaults; random parts are added in
/// the order delay, speed, life, angle, each a fresh draw scaled to its width (a
/// negative width subtracts).
struct Extra {
    int angle = 0;
    float angleRandom = 0.0f;
    int lateral = 0;  ///< pixels to the right (+) or left (-) of the line of fire
    int delay = 0;
    float delayRandom = 0.0f;
    float speedRandom = 0.0f;
    int lifeAdd = 0;
    float lifeRandom = 0.0f;
    Damage damage = Damage::D;
    Gate gate = Gate::Always;
    int level = 0;  ///< Gate::Level: from this skill level
    bool flag = false;
};

struct Row {
    int id;
    int kind;
    bool needsBase = false;      ///< the extras only when the base shot was made
    bool baseFlag = false;
    int baseLateral = 0;
    bool baseDCWithC = false;    ///< with C the base carries DC
    std::vector<Extra> extras;
};

enum class BurstDamage { D, TwoD, DC, C, G, DPlusDraw, TwiceDPlusDraw, DCPlusDrawElseD };
struct BurstStep {
    BurstDamage damage;
    int radius;
    Gate gate = Gate::Always;
    bool zeroStatus = false;
};
struct BurstRow {
    std::vector<int> ids;
    std::vector<BurstStep> steps;
};

/// Kind-1 skills that fall from above: their origin moves before A is taken.
struct OriginMove {
    int id;
    float dx;  ///< for the skills that come from the aim's side, the move away from it
    float dy;
    bool fromSide;
};
inline constexpr OriginMove kOriginMoves[] = {
    {10084, -30.0f, 200.0f, false}, {10087, -30.0f, 200.0f, false}, {10375, 0.0f, 200.0f, false},
    {10532, 0.0f, 300.0f, false},   {10562, 70.0f, 300.0f, true},   {32300, 70.0f, 300.0f, true},
};

/// Kind-3 skills whose burst goes off where the attacker stands.
inline constexpr int kBurstAtOrigin[] = {10162, 10201, 10205, 10208, 10617};

/// The rows of extra shots, by skill id and kind.
const std::vector<Row>& patternRows();
/// The bursts that follow the first one of kind-3 rows.
const std::vector<BurstRow>& burstRows();

}  // namespace game::fire
