#pragma once

namespace engine {
class Node;
}

namespace game {

class ActionDelegate;
class ControlChatPlay;
class OpenViewList;
class PlayerClass;
class WorldObject;

/// What the city's one-second clock asks of the city around it.
class CityClockHost {
public:
    virtual ~CityClockHost() = default;

    /// Guarded reads, checksums and texts, as every popup reaches them.
    virtual ActionDelegate& services() = 0;
    virtual PlayerClass& player() const = 0;
    /// The city world record; null before the city is built.
    virtual WorldObject* cityWorld() const = 0;
    virtual const OpenViewList& openViews() const = 0;
    virtual engine::Node* findChild(int tag) const = 0;
    virtual ControlChatPlay* feed() const = 0;
    virtual bool isQuickUseShown() const = 0;
    virtual bool isProgressShown() const = 0;

    // --- where a guard or a timer ends
    /// The leave path: saves everything and returns to character select.
    virtual void leaveCity() = 0;
    virtual void openGuide(int tab) = 0;
    /// Travel into battle on that world map.
    virtual void travel(int mapId) = 0;
};

}  // namespace game
