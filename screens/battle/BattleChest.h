#pragma once

#include "engine/Geometry.h"

namespace game {

class ItemObject;
class play;

/// What an ancient chest gives as its main reward: an item made with the factory's two
/// parameters, or on map 34 sometimes a monster instead.
struct ChestPrize {
    int item = 0;  ///< 0: no item
    int contentChoice = 0;
    int rollMode = 0;
    bool monster = false;
};

/// The ancient chest of a battle map, opened when the five-second bar runs out: the map
/// scroll is used up, the tapped chest figure goes, and the reward of the map is laid on
/// the ground with four extra gear draws.
class BattleChest {
public:
    static constexpr int kChestKind = 1004;
    static constexpr int kMapScroll = 927;
    static constexpr int kRewardSource = 74;
    static constexpr int kChestNpc = 15;
    static constexpr int kExtraDraws = 4;

    explicit BattleChest(play& screen) : screen_(screen) {}

    /// Steps after the check words: the scroll for `mapId`, the chest and its rewards.
    /// Without a scroll for this map only text 70 shows.
    void open(int mapId);

    /// The main reward of the map from the three fractions drawn for it; `faction` 0 none.
    static ChestPrize prizeFor(int mapId, float r, float r2, float r3, int faction, int level);

private:
    /// The bag's first scroll for `mapId`; none when there is none.
    ItemObject* findScroll(int mapId) const;
    /// Takes the tapped chest figure off the map; answers the drop base.
    engine::Vec2 removeChestFigure();
    void giveMonster();
    void giveItem(const ChestPrize& prize, int mapId, engine::Vec2 base);
    void extraDraws(engine::Vec2 base);
    /// The base plus two fresh fractions of 100, one per axis.
    engine::Vec2 scatter(engine::Vec2 base) const;
    /// Outside the bag, stamped with source 74; none when the factory refuses.
    ItemObject* make(int definitionId, int contentChoice, int rollMode);

    play& screen_;
};

}  // namespace game
