#pragma once

#include <span>

namespace game {

/// One step of a drop table: an item when the roll w lies below `below`.
struct DropStep {
    float below;
    int item;  ///< 0 nothing; kAnyOf701To707 one of items 701-707 drawn afresh
};

/// The extra drops of elites and bosses, by the roll w = r x (1 - 0.002 x the killer's luck).
class DropTables {
public:
    static constexpr int kAnyOf701To707 = -707;
    /// Hero types 13-22 on other maps make item 851 with the victim's type as its parameter.
    static constexpr int kBossBookItem = 851;

    /// Table A: elites (unit kind 2).
    static std::span<const DropStep> elite();
    /// Table B: the timed boss, by map level.
    static std::span<const DropStep> timedBoss(int mapLevel);
    /// Table C: other bosses whose rows are plain by w; empty for the types with their own
    /// rule (126, 128, 129, 13-22) and for a table that gives nothing on this map.
    static std::span<const DropStep> boss(int heroType, int victimLevel, int mapId, int mapType);
    /// Hero types 13-22 on map 32, by the enemy units left.
    static std::span<const DropStep> gateBoss(int unitsLeft);

    /// The item of the first step whose bound lies above w; 0 when none.
    static int pick(std::span<const DropStep> table, float w);
};

}  // namespace game
