#pragma once

#include <functional>
#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/RefMap.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SkeletonData;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class HeroObject;
class MapObject;
class MonterObject;
class PlayerClass;

/// The city's scrollable map: one background picture the player drags around, and on it
/// the buildings, decorations, NPCs on a 3 x 3 grid, the standing squad figures with
/// their plates and buffs, and short effects. Everything is a child of the background;
/// depth is int(3000 - y), given once when a thing is added. A plain object owned by
/// the city.
class MapClassCity {
public:
    static constexpr int kMaxFigures = 5;
    /// Squad figures carry this monster code.
    static constexpr int kFigureCode = -789;
    /// The one decoration laid flat on the ground, under everything else.
    static constexpr int kGroundDecoration = 20;

    MapClassCity();
    ~MapClassCity();
    MapClassCity(const MapClassCity&) = delete;
    MapClassCity& operator=(const MapClassCity&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }

    // --- picture and panning
    /// Makes the background, centred on the screen, and adds it to the parent at z 0.
    void iniMap(engine::Node* parent, const std::string& image);
    engine::Sprite* getBackground() const { return background_.get(); }
    /// Proposes a background position; each axis moves only strictly inside its bounds.
    void panTo(int x, int y);
    /// A design-space point in map coordinates.
    engine::Vec2 toMapPoint(engine::Vec2 designPoint) const;

    // --- things on the map
    /// A building with its level plate; none when its level fails verification.
    MapObject* addBuildToMap(int type, float x, float y);
    /// A looping decoration; none for an index beyond the decoration list.
    engine::SkeletonAnimation* addObjToMap(int index, float x, float y, float scale);
    /// An NPC in a grid slot, 0 picking a free one; none without a definition.
    MapObject* addNPCToMap(int npcId, int slot);
    /// Every NPC with that id leaves the map.
    void removeNPCFromMap(int npcId);
    /// Removes this one NPC figure with its children.
    void removeNpc(MapObject* npc);

    // --- squad figures
    /// A standing figure for the hero (or the given figure's hero); none on an id
    /// collision or a failed grade check. The point is not used.
    MonterObject* addHeroEp(MonterObject* existing, HeroObject* hero, engine::Vec2 point);
    /// Takes the figure off the map; `keepLists` leaves it in the figure lists.
    void removeHeroEp(MonterObject* figure, bool keepLists);
    /// Rewrites the name, grade and star plates of the figures of the hero with that serial.
    void updatePhamchar(int heroSerial);
    /// A looping buff on a figure; nothing for an effect without a look. Tag 0 means the
    /// effect's default tag.
    void addBuff2(MonterObject* figure, int effectId, int tag, bool mounted);

    // --- one-shot effects
    void addEffChar(int index, float x, float y);
    void addEffMain(engine::Node* parent, int index, float x, float y);
    /// Frame effects by id; no id has one yet, so nothing shows.
    void addSkillNo2(int effectId, float x, float y, bool once);

    // --- hit tests, in map coordinates
    bool checkOpen(engine::Vec2 mapPoint);
    bool checkBuilding(engine::Vec2 mapPoint);
    bool checkHero(engine::Vec2 mapPoint);
    MapObject* getLastHit() const { return lastHit_.get(); }
    void clearLastHit();
    MonterObject* getLastHitFigure() const { return lastHitFigure_.get(); }

    // --- helpers shared by the parts above
    engine::Sprite* getSprite(int tag, const std::string& frameName, float x, float y) const;
    /// Frames "<prefix>1.png" .. "<prefix><count>.png", `delay` s each, once (then the
    /// callback) or forever.
    void playerRun(const std::string& prefix, int count, engine::Sprite* sprite, bool loop,
                   std::function<void(engine::Node*)> callback, float delay) const;

    // --- lists the city's touch handling searches
    const engine::RefVector<MapObject>& getBuildings() const { return buildings_; }
    const engine::RefVector<MapObject>& getNpcs() const { return npcs_; }
    const engine::RefVector<MonterObject>& getFigures() const { return figures_; }
    const engine::RefVector<HeroObject>& getFigureHeroes() const { return figureHeroes_; }
    MonterObject* figureById(int figureId) const { return figureIndex_.objectForKey(figureId); }

    // --- cells the city's touch input writes and reads
    bool isRainAdded() const { return rainAdded_.get(); }
    void setRainAdded() { rainAdded_.set(true); }
    int getMinX() const { return minX_.get(); }
    int getMaxX() const { return maxX_.get(); }
    int getMinY() const { return minY_.get(); }
    int getMaxY() const { return maxY_.get(); }
    IntCell panCandidateX;
    IntCell panCandidateY;
    engine::Vec2 lastPoint;
    engine::Vec2 lastTouchDownPoint;

private:
    const engine::SkeletonData* decoration(int index) const;
    engine::SkeletonAnimation* oneShot(int index, float x, float y) const;
    bool addPlates(MonterObject* figure, HeroObject* hero);
    void placeStars(MonterObject* figure, int grade, int stars) const;
    std::string nameLine(HeroObject* hero) const;
    void addQuestMarker(MapObject* npc);
    int pickFreeSlot() const;
    int newFigureId(int heroType) const;
    int figureElement(int heroType) const;

    PlayerClass* player_ = nullptr;
    ActionDelegate* delegate_ = nullptr;
    FlagCell rainAdded_{false};
    IntCell maxX_;
    IntCell maxY_;
    IntCell minX_;
    IntCell minY_;
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<MapObject> lastHit_;
    engine::RefPtr<MonterObject> lastHitFigure_;
    engine::RefVector<MapObject> buildings_;
    engine::RefVector<HeroObject> figureHeroes_;
    engine::RefMap<MonterObject> figureIndex_;
    engine::RefVector<MapObject> npcs_;
    engine::RefVector<MonterObject> figures_;
};

}  // namespace game
