#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/FireHieuungObject.h"
#include "battle/FireObject.h"
#include "battle/FloatingNumbers.h"
#include "battle/GroundItem.h"
#include "battle/ImpactEffects.h"
#include "battle/MapObject.h"
#include "battle/SquadAverages.h"
#include "core/Cell.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/RefMap.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "engine/TMXTiledMap.h"

namespace engine {
class SkeletonData;
}  // namespace engine

namespace game {

class ActionDelegate;
class ItemObjectOpen;
class PlayerClass;
class PlayProcess;

/// The battle map: the tile map under one root node, the physics world and its bounds,
/// every list of things standing on the map and the counters the battle clock runs
/// down. A plain object owned by the battle screen; the screen removes the nodes.
class MapClass {
public:
    /// Battle maps are laid out on this grid whatever the file says.
    static constexpr int kTilePixels = 64;
    /// Decor ids the map knows; a larger id on "Object" empties its cell.
    static constexpr int kLastDecorId = 25;
    /// Seconds between two map changes made by portals.
    static constexpr int kMapChangeCooldown = 5;
    static constexpr std::size_t kMostGroundItems = 10;

    MapClass() = default;
    ~MapClass();
    MapClass(const MapClass&) = delete;
    MapClass& operator=(const MapClass&) = delete;

    void setDelegate(ActionDelegate* delegate) { actions_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }

    // --- loading
    /// First load: the root on `parent` and the tile map under it.
    void iniMap(engine::Node* parent, const std::string& tmxPath, bool unused);
    /// Empties every list and body of the map and loads another tile map.
    void updateMap(const std::string& tmxPath);
    /// The world (made when asked, else kept) with its four edges, and the pan bounds.
    void physicWorld(bool create);
    /// Decor from "Object" and buildings from "Bui".
    void createFixturesObject(bool unused1, int unused2);

    // --- entities
    /// A building; none when its level does not verify.
    MapObject* addBuildToMap(int building, int unused);
    /// An NPC figure in `slot`, or in a random free slot when `slot` is 0; none for an
    /// unknown NPC or when its quest marker's level check fails.
    MapObject* addNPCToMap(int npcId, int slot);
    /// Removes every figure of that NPC.
    void removeNPCFromMap(int npcId);
    /// A portal to a map, placed as NPC figures are; none for an unknown map.
    MapObject* addPlaceToMap(int mapId, int slot);
    /// A formation slot 1-9 that no enemy unit and no handed-over enemy hero uses; 0 none.
    int freeSlot() const;
    /// Where an entity of `slot` stands; slot 0 the middle of the map.
    engine::Vec2 entityPosition(int slot) const;

    // --- touch tests, in the root's space; the entity or unit found is kept
    bool checkPress(engine::Vec2 point, int radius) const;
    bool checkKhc(engine::Vec2, int) const { return true; }
    bool checkOpen(engine::Vec2 point);
    bool checkPlace(engine::Vec2 point);
    bool checkHero(engine::Vec2 point);
    bool checkMonter(engine::Vec2 point);

    // --- units (MapClass_units.cpp)
    /// A unit for `hero` on its side; none when the side is full, the hero has no slot or
    /// the drawn id is taken. Callers pass no unit.
    MonterObject* addMonter(MonterObject* unit, HeroObject* hero, bool enemySide);
    /// One of the player's squad heroes, always on the player's side.
    MonterObject* addHeroEp(MonterObject* unit, HeroObject* hero, engine::Vec2 unused);
    /// Takes a unit off the map and out of every list.
    void removeHeroEp(MonterObject* unit, bool enemySide);
    /// The looping picture of a buff or skill effect on a unit; tag 0 names it by the effect.
    void addBuff2(MonterObject* unit, int effectId, int tag, bool raised);
    void removeBuff(MonterObject* unit, int effectId);
    /// Starts the unit walking toward `target`, or stops it.
    void heroMoveTo(MonterObject* unit, engine::Vec2 target, bool stop, bool unused);
    /// After a physics step: a unit walking by impulse takes its body's place; every
    /// other body moves to its unit, so collisions act where units are drawn.
    void syncBodies();
    void changeArmatureEp(engine::Node* figure, const std::string& animation, bool loop, int track);
    /// Where a unit in formation `slot` (1-9, 11 behind the grid) stands on a side.
    engine::Vec2 slotPosition(int slot, bool enemySide) const;

    // --- ground items and the map shake (MapClass_ground.cpp)
    /// Lays an item on the ground at `position` (map space) with its name; the eleventh
    /// pushes out the oldest. Nothing for an item whose check words or definition fail.
    void addItemToMap(ItemObject* item, engine::Vec2 position);
    /// The drop bounce, also replayed when a pick-up is refused.
    void getItemEff(engine::Node* node);
    void movefinish(engine::Node* node);
    /// One battle-clock tick: every 20-29 ticks the oldest ground item vanishes.
    void updateSecondItem();
    /// Picks up the oldest ground item under `tap` (map space) into the bag, its stack or
    /// the purse; false when none was taken.
    bool checkGetItem(engine::Vec2 tap);
    /// Takes the ground node holding `item` off the map; false when none holds it.
    bool removeGroundItemOf(const ItemObject* item);
    /// Shakes the root for 1.35 s and puts it back where it stood; the argument is unused.
    void addRungchuyen(int unused);

    // --- squad averages
    /// Recomputed at map entry from the squad heroes on the map.
    void updateTrungbinh2();
    /// Weakens an enemy hero toward the squad averages.
    void canculatorTrungbinh(HeroObject* hero);

    // --- projectiles and effects (MapClass_fire.cpp)
    /// Shots on the map per side, tested before anything is made.
    static constexpr std::size_t kShotCap = 23;
    static constexpr std::size_t kEffectShotCap = 20;
    /// A projectile; none when its side already has kShotCap on the map. Owner ids -1..1
    /// make one that stands in no list.
    FireObject* addFire(int imageId, int skillId, int damage, int element, int statusChance, int drainPercent,
                        float speed, int delay, int life, engine::Vec2 position, int angle, int homingTargetId,
                        int hitCountdown, int hitsLeft, int hitMode, int ownerTag, int ownerId);
    /// An effect projectile; none when its list already has kEffectShotCap.
    FireHieuungObject* addFireHieuung(int imageId, int effectTag, int statusKind, int statusChance, float speed,
                                      int life, engine::Vec2 position, int angle, int hitsLeft,
                                      bool aimedAtPlayerSide);
    /// A one-shot frame animation; none for an id without an effect.
    engine::Sprite* addSkillNo2(int effectId, int x, int y, int order);
    void finishSkillNo2(engine::Node* node);
    /// A one-shot skeletal effect from the player's effect skeletons; nothing for an index
    /// outside them.
    void addEffChar(int index, int x, int y);
    /// Takes a projectile out of its list and off the map.
    void removeFire(FireObject* shot);

    // --- hits (MapClass_hits.cpp)
    /// Damage of one hit in single precision, 0 for a miss; a landed hit leaves the
    /// result minus `base` in the player's battleAccumulator. hitMode -99999 never misses.
    int getSatthuong(MonterObject* attacker, int base, int element, MonterObject* target, int hitMode);
    /// A floating number on the root: "%d" from 1, else "Né".
    void addHpView(int value, engine::Vec2 position);
    void hpfinish(engine::Node* node);
    static constexpr int kSureHit = -99999;
    static constexpr int kHpViewZ = 4000;

    // --- sprites shared by the map's code
    engine::Sprite* getSprite(int tag, const std::string& frameName, float x, float y) const;
    /// Frames "<prefix>1.png" .. "<prefix><count>.png", `delay` seconds each.
    void playerRun(const std::string& prefix, int count, engine::Sprite* target, bool loop,
                   std::function<void(engine::Node*)> callback, float delay) const;

    // --- what the map holds
    engine::Sprite* getRoot() const { return root_.get(); }
    engine::TMXTiledMap* getTileMap() const { return tileMap_.get(); }
    engine::PhysicsWorld* getWorld() const { return world_.get(); }
    /// Destroys every body, then the world itself.
    void destroyWorld();

    PlayProcess* turnBar = nullptr;  ///< set by the battle screen
    IntCell panMaxX;
    IntCell panMaxY;
    IntCell panMinX;
    IntCell panMinY;
    IntCell autoBattleOn;
    FlagCell bossPresent;
    IntCell bossUnitId;
    IntCell questMonsterUnitId;  ///< the quest monster now on the map, 0 none
    FlagCell raining;
    engine::Node* rainNode = nullptr;  ///< child of the screen
    IntCell reviveCountdown;
    IntCell spawnCountdown;  ///< ticks until the next reinforcement; kept across map entries
    IntCell mapChangeCooldown;
    engine::Vec2 pressPoint;  ///< where the current press began
    MapObject* touchedObject = nullptr;
    MonterObject* touchedUnit = nullptr;

    engine::RefVector<MapObject> buildings;
    engine::RefVector<MapObject> places;
    engine::RefVector<MapObject> decor;
    engine::RefVector<MapObject> npcs;
    engine::RefVector<GroundItem> groundItems;  ///< oldest first, at most kMostGroundItems
    IntCell groundItemSeconds;                   ///< ticks until the oldest ground item vanishes
    SquadAverages averages;
    engine::RefVector<HeroObject> playerHeroes;
    engine::RefVector<HeroObject> enemyHeroes;
    engine::RefVector<HeroObject> reviveQueue;
    engine::RefMap<MonterObject> unitsById;
    engine::RefVector<MonterObject> allUnits;
    engine::RefVector<MonterObject> enemyUnits;
    engine::RefVector<MonterObject> playerUnits;
    engine::RefVector<FireObject> enemyShots;
    engine::RefVector<FireObject> playerShots;
    engine::RefVector<FireHieuungObject> effectShotsA;  ///< aimed at the player's side
    engine::RefVector<FireHieuungObject> effectShotsB;  ///< aimed at the enemy side

private:
    /// Loads and attaches the tile map; the previous one must be gone.
    void attachTileMap(const std::string& tmxPath);
    void destroyBodies();
    void addDecor(int id, engine::Vec2 centre);
    void addTitle(MapObject& entity, const std::string& text, engine::Vec2 at, const engine::Color3B* colour);
    /// The NPC 11 marker; false when the character's level does not verify.
    bool addQuestMarker(MapObject& figure);
    /// How a unit is drawn: set by addMonter, and by addHeroEp for the squad.
    struct UnitLook {
        bool squad = false;
        bool enemySide = false;
    };
    /// Registers and dresses a unit for the hero; none when the drawn id is taken.
    MonterObject* placeUnit(HeroObject& hero, UnitLook look);
    /// The drawn id, or 0 when it is already on the map.
    int drawUnitId(const HeroObject& hero, bool enemySide) const;
    void dressUnit(MonterObject& unit, HeroObject& hero, UnitLook look);
    void addUnitBars(MonterObject& unit, int base, bool enemySide);
    void addUnitName(MonterObject& unit, const HeroObject& hero, int base, bool squad);
    void addUnitBody(MonterObject& unit, bool isStatic);
    void addTurnIcon(MonterObject& unit, int portrait, bool enemySide);
    const engine::SkeletonData* decorSkeleton(int id) const;
    void removeGroundItem(GroundItem* node);
    std::string groundLabelText(ItemObject& item, const ItemObjectOpen& definition) const;
    /// A stackable item joined to a bag stack of its definition; false when none fits.
    bool joinStack(ItemObject& item, const ItemObjectOpen& definition);

    PlayerClass* player_ = nullptr;
    ActionDelegate* actions_ = nullptr;
    engine::RefPtr<engine::Sprite> root_;
    engine::RefPtr<engine::TMXTiledMap> tileMap_;
    std::unique_ptr<engine::PhysicsWorld> world_;
    FloatingNumbers hpViews_{[this](engine::Node* node) { hpfinish(node); }};
    ImpactEffects impacts_{[this](engine::Node* node) { finishSkillNo2(node); }};
};

}  // namespace game
