#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class HeroClass;
class HeroObject;
class ItemObject;
class MonterObject;
class PlayerClass;
class WorldObject;

/// What a screen lends the line-up rules: its AI heroes, its texts and its travel.
class LineupHost {
public:
    virtual ~LineupHost() = default;
    /// True for the city's builder, which places nothing and differs on a few maps.
    virtual bool forCity() const = 0;
    virtual void addAIToPhoban(int count, int heroType, int kind, int level) = 0;
    virtual void lineupFeed(int kind, const std::string& text) = 0;
    virtual void lineupToast(const std::string& text) = 0;
    virtual void lineupTravel(int mapId) = 0;
    /// Lays an item on the map's ground; the city has no ground.
    virtual void lineupGroundItem(ItemObject*, engine::Vec2) {}
    /// How many extra guards may still join the map; the city keeps no count.
    virtual void lineupGuards(int) {}
    /// The unit lists buildHero checks slots against (none allowed).
    virtual engine::RefVector<MonterObject>* lineupPlayerUnits() = 0;
    virtual engine::RefVector<MonterObject>* lineupEnemyUnits() = 0;
};

/// The enemy line-up of a world map, built into the player record's enemy and ally lists
/// by the map's id; both the city (before travel) and the battle screen (on a map change)
/// use it.
class LineupBuilder {
public:
    static constexpr int kFallbackMap = 1;
    static constexpr int kBracketSize = 120;

    LineupBuilder(PlayerClass& player, ActionDelegate& actions, HeroClass& heroes, LineupHost& host)
        : player_(player), actions_(actions), heroes_(heroes), host_(host) {}

    /// Empties the lists and builds for `world` at wave `wave`; false when nothing may be
    /// placed (a failed map or level check).
    bool build(WorldObject& world, int wave);

    /// The squad's team level: max - (max - mean) / 2, 0 for an empty squad.
    int teamLevel() const;
    /// How many AI heroes join on a map at wave `wave` for a character of `characterLevel`.
    int aiCount(int wave, int characterLevel) const;
    /// The line-up level L for a map of level `mapLevel` and team level `team` (one draw).
    static int lineupLevel(int mapLevel, int team);

private:
    /// False when the map may place nothing (a siege without its stage map).
    bool buildMap(WorldObject& world, int wave, int characterLevel, int level);
    bool buildSiege(int wave, int characterLevel);
    void dropTreasure();
    void dropItem(int definitionId);
    void buildTournament(WorldObject& world, int characterLevel, int level);
    void buildTower(WorldObject& world);
    void enemy(int heroType, int level, int kind, int slot = 0);
    void ally(int heroType, int level, int kind, int slot);
    /// Each type in turn as an enemy of `kind`, its level drawn afresh.
    void enemies(const std::vector<int>& types, int kind, const std::function<int()>& level);
    /// `count` picks from the class pool, with repetition or distinct.
    static std::vector<int> classes(int count, bool distinct);
    int anyHeroType() const;
    int bracket(std::size_t index) const;
    std::string name(const WorldObject& world) const;
    bool vietnamese() const;

    PlayerClass& player_;
    ActionDelegate& actions_;
    HeroClass& heroes_;
    LineupHost& host_;
};

}  // namespace game
