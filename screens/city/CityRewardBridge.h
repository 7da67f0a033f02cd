#pragma once

#include <string_view>

#include "core/CurrencyGuard.h"
#include "screens/city/CityRewards.h"
#include "screens/city/MapChestRewards.h"
#include "screens/common/ItemUse.h"

namespace game {

class city;

/// The city as its rewards, its consumables and its map chests see it: toasts, feed
/// lines, the top bar, saving, the leave path and the chest figures on the map.
class CityRewardBridge : public CityRewardHost, public ItemUseHost, public MapChestHost {
public:
    explicit CityRewardBridge(city& owner) : city_(owner) {}

    /// The guard the honour and silver rewards pay through; it keeps nothing between calls.
    CurrencyGuard& guard() { return guard_; }

    /// An activity view once its condition held: the other views go (every one when
    /// `closeEverything`, else as removeHeroForm(1)), the city locks and the view opens.
    void openActivity(int tag, bool closeEverything);

    // --- CityRewardHost
    void leave() override;
    void feedLine(int kind, std::string_view text) override;
    void toast(std::string_view text) override;
    void postItem(ItemObject* item) override;
    void refreshHonourLabels() override;
    void saveAll() override;
    void postExp(int gain) override;
    void showExp(int exp) override;
    void levelUp(int level, int gain) override;
    void checkArchi(int id) override;
    void postSilver(int silver) override;

    // --- ItemUseHost
    void buffStarted() override;
    void updateCardBag(ItemObject* item, int countLeft) override;

    // --- MapChestHost
    void closeProgress() override;
    void toast(int textId) override;
    void removeChestFigure(int npcId) override;
    void removeSisterChests(int npcId) override;

private:
    void playPowerUp();

    city& city_;
    CurrencyGuard guard_;
};

}  // namespace game
