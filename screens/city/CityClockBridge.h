#pragma once

#include "screens/city/CityClockHost.h"

namespace game {

class city;

/// The city's side of its one-second clock.
class CityClockBridge : public CityClockHost {
public:
    explicit CityClockBridge(city& host) : city_(host) {}

    ActionDelegate& services() override;
    PlayerClass& player() const override;
    WorldObject* cityWorld() const override;
    const OpenViewList& openViews() const override;
    engine::Node* findChild(int tag) const override;
    ControlChatPlay* feed() const override;
    bool isQuickUseShown() const override;
    bool isProgressShown() const override;
    void leaveCity() override;
    void openGuide(int tab) override;
    void travel(int mapId) override;

private:
    city& city_;
};

}  // namespace game
