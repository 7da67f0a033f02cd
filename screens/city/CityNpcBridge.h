#pragma once

#include "screens/city/CityNpcHost.h"

namespace game {

class city;

/// The city as its NPC services see it: each operation is the city's own opener, lock
/// or journey.
class CityNpcBridge : public CityNpcHost {
public:
    explicit CityNpcBridge(city& owner) : city_(owner) {}

    const OpenViewList& openViews() const override;
    void addView(engine::Node* view, int z, int tag) override;
    void closeView(int tag) override;
    void closeViews() override;
    void removeHeroForm(int mode) override;
    void removeChild(int tag) override;
    void dropDraggedIcon() override;
    void lockCity() override;
    void unlockCity() override;
    void leaveCity() override;
    void playClick() override;
    WorldObject* cityWorld() const override;

    void travel(int mapId) override;
    void openShop(int shop) override;
    void openCube(int a, int b) override;
    void openHoangkim() override;
    void openMonphai(int heroType) override;
    void openSatthu() override;
    void openDatau() override;
    void openEvent(int event, int levelNeeded) override;
    void openSmithy0(int mode, int levelNeeded) override;
    void openBatbao(int tag) override;
    void openXinXam(int kind, int levelNeeded) override;
    void openQuests() override;
    void openArchi() override;
    void viewAdsGifttime() override;

    void removeNpcFromMap(int npcId) override;
    const engine::RefVector<MonterObject>* mapFigures() const override;
    HeroClass* unitBuilder() override;
    void feedLine(int kind, const std::string& text) override;

private:
    city& city_;
};

}  // namespace game
