#pragma once

namespace game {

/// How many heroes a character may own: 35, plus 2 per level of building 2, never
/// more than 80. Every way of gaining a hero asks this before adding one.
class HeroCap {
public:
    static constexpr int kBase = 35;
    static constexpr int kPerBuildingLevel = 2;
    static constexpr int kMost = 80;

    /// The cap for a building-2 level (guarded character code 62); a negative level counts as 0.
    static int forBuilding2Level(int level);
    /// Whether `owned` heroes stay within the cap.
    static bool allows(int owned, int building2Level) { return owned <= forBuilding2Level(building2Level); }

    /// Summoning has its own, lower cap: 25 plus 2 per level, never more than 70.
    static constexpr int kSummonBase = 25;
    static constexpr int kSummonMost = 70;
    static int forSummon(int building2Level);
    /// A summon starts only while the owned heroes are below the cap; one summon may pass it.
    static bool allowsSummon(int owned, int building2Level) { return owned < forSummon(building2Level); }
};

}  // namespace game
