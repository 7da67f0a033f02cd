#pragma once

#include <string>

#include "engine/RefVector.h"

namespace engine {
class Node;
}

namespace game {

class HeroClass;
class MonterObject;
class OpenViewList;
class WorldObject;

/// What the NPC services ask of the city around them: its open views and lock, travel,
/// the view openers the services end in, and the pieces the escort set-up touches.
class CityNpcHost {
public:
    virtual ~CityNpcHost() = default;

    // --- views, lock and leaving
    virtual const OpenViewList& openViews() const = 0;
    /// Adds a full view under its tag and z and lists it.
    virtual void addView(engine::Node* view, int z, int tag) = 0;
    /// Removes a listed view, ends a drag, drops its entry and the map tap begun flag.
    virtual void closeView(int tag) = 0;
    /// The view-closing sequence.
    virtual void closeViews() = 0;
    virtual void removeHeroForm(int mode) = 0;
    /// Removes a child that is not a listed view (the dialog, the hero popup).
    virtual void removeChild(int tag) = 0;
    virtual void dropDraggedIcon() = 0;
    virtual void lockCity() = 0;
    virtual void unlockCity() = 0;
    /// The leave path: saves everything and returns to character select.
    virtual void leaveCity() = 0;
    virtual void playClick() = 0;
    /// The city world record.
    virtual WorldObject* cityWorld() const = 0;

    // --- where the services end
    /// Travel into battle on that world map (updateMap).
    virtual void travel(int mapId) = 0;
    virtual void openShop(int shop) = 0;
    virtual void openCube(int a, int b) = 0;
    virtual void openHoangkim() = 0;
    virtual void openMonphai(int heroType) = 0;
    virtual void openSatthu() = 0;
    virtual void openDatau() = 0;
    virtual void openEvent(int event, int levelNeeded) = 0;
    virtual void openSmithy0(int mode, int levelNeeded) = 0;
    virtual void openBatbao(int tag) = 0;
    virtual void openXinXam(int mode, int levelNeeded) = 0;
    virtual void openQuests() = 0;
    virtual void openArchi() = 0;
    virtual void viewAdsGifttime() = 0;

    // --- the escort set-up
    virtual void removeNpcFromMap(int npcId) = 0;
    virtual const engine::RefVector<MonterObject>* mapFigures() const = 0;
    virtual HeroClass* unitBuilder() = 0;
    virtual void feedLine(int kind, const std::string& text) = 0;
};

}  // namespace game
