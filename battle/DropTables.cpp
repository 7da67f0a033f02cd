/*
 * Holds the drop tables and chooses among them. A caller gets a table by the enemy's type, level,
 * map or remaining units, then passes it with the roll to pick(), which walks the steps in order.
 * The spans view constants that live for the whole run, so they may be kept; an empty span makes
 * pick() return 0.
 */
#include "battle/DropTables.h"

#include <array>
#include <limits>

namespace game {
namespace {

// Lies above every finite roll, so a last step with this bound catches whatever is left; a table
// without one can give nothing.
constexpr float kRest = std::numeric_limits<float>::infinity();

// Bounds are cumulative and must rise: 609 takes rolls from 0.11 up to 0.21, a tenth, and from
// 0.31 nothing drops. As luck lowers w, it favours earlier steps: r 0.35 gives nothing, but with
// luck 100 w is 0.28 and gives 620.
constexpr std::array<DropStep, 4> kElite{{{0.005f, 632}, {0.11f, 610}, {0.21f, 609}, {0.31f, 620}}};
constexpr std::array<DropStep, 10> kTimedBoss90{{{0.04f, 673}, {0.2f, 615}, {0.24f, 672}, {0.3f, 212}, {0.4f, 213},
                                                 {0.5f, 214}, {0.51f, 553}, {0.6f, 215}, {0.61f, 552}, {kRest, 615}}};
constexpr std::array<DropStep, 5> kTimedBoss{{{0.01f, 673}, {0.2f, 615}, {0.22f, 672}, {0.3f, 212}, {kRest, 615}}};

constexpr std::array<DropStep, 1> kType112{{{0.4f, 661}}};
constexpr std::array<DropStep, 5> kType124{{{0.06f, 851}, {0.12f, 632}, {0.32f, 661}, {0.65f, 609}, {kRest, 610}}};
constexpr std::array<DropStep, 4> kType125{{{0.03f, 851}, {0.5f, 632}, {0.65f, 609}, {kRest, 610}}};
constexpr std::array<DropStep, 3> kType129{{{0.1f, 929}, {0.2f, 928}, {kRest, 664}}};
constexpr std::array<DropStep, 3> kType111{{{0.03f, 632}, {0.09f, 181}, {kRest, 661}}};
constexpr std::array<DropStep, 1> kGuardianMap31{{{0.4f, 661}}};
constexpr std::array<DropStep, 4> kGuardianElsewhere{
    {{0.03f, DropTables::kBossBookItem}, {0.06f, 552}, {0.09f, 553}, {0.39f, DropTables::kAnyOf701To707}}};
constexpr std::array<DropStep, 5> kGate4{{{0.03f, 851}, {0.05f, 632}, {0.1f, 661}, {0.55f, 609}, {kRest, 610}}};
constexpr std::array<DropStep, 5> kBossBelow80{{{0.005f, 552}, {0.03f, 632}, {0.255f, 610}, {0.755f, 609}, {kRest, 610}}};
constexpr std::array<DropStep, 5> kBossBelow100{{{0.01f, 552}, {0.04f, 632}, {0.26f, 610}, {0.76f, 609}, {kRest, 610}}};
constexpr std::array<DropStep, 6> kBossFrom100{
    {{0.01f, 552}, {0.015f, 851}, {0.045f, 632}, {0.265f, 610}, {0.765f, 609}, {kRest, 610}}};

constexpr int kGateMap = 32;
constexpr int kFloorMap = 31;
constexpr int kPoisonLake = 43;

}  // namespace

std::span<const DropStep> DropTables::elite() { return kElite; }

std::span<const DropStep> DropTables::timedBoss(int mapLevel) {
    if (mapLevel == 90) return kTimedBoss90;
    return kTimedBoss;
}

std::span<const DropStep> DropTables::boss(int heroType, int victimLevel, int mapId, int mapType) {
    switch (heroType) {
        case 112: return kType112;
        case 124: return kType124;
        case 125: return kType125;
        case 126:
        case 128: return {};
        // Both arms are spelled as spans because the conditional operator needs one common type.
        case 129: return mapId == kPoisonLake ? std::span<const DropStep>(kType129) : std::span<const DropStep>();
        case 111: return kType111;
        default: break;
    }
    if (heroType >= 13 && heroType <= 22) {
        // The map is tested before the map type, so map 31 has its table whatever its type, and
        // map 32 gives nothing here because gateBoss() serves it.
        if (mapId == kFloorMap) return kGuardianMap31;
        if (mapId == kGateMap) return {};
        return mapType == 3 ? std::span<const DropStep>(kGuardianElsewhere) : std::span<const DropStep>();
    }
    // The limits are exclusive: level 80 already uses the second table and level 100 the third.
    if (victimLevel < 80) return kBossBelow80;
    if (victimLevel < 100) return kBossBelow100;
    return kBossFrom100;
}

std::span<const DropStep> DropTables::gateBoss(int unitsLeft) {
    if (unitsLeft >= 4) return kGate4;
    return {};
}

int DropTables::pick(std::span<const DropStep> table, float w) {
    for (const DropStep& step : table)
        if (w < step.below) return step.item;
    return 0;
}

}  // namespace game
