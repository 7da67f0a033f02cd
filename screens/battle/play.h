#pragma once

#include <string>

#include "screens/common/HostScreen.h"

namespace game {

class CaseDelegate;

/// The battle screen (screen model 3).
class play : public HostScreen {
public:
    static constexpr int kBattleModel = 3;
    static constexpr int kCityModel = 2;

    static play* create();
    bool init() override;

    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    void setCaseDelegate(CaseDelegate* cases) { caseDelegate_ = cases; }
    /// Builds the battle screen; comes after the two delegates.
    void setPlayer(PlayerClass* player) { setPlayerRecord(player); }
    /// Ignored: the view to reopen travels in the player record.
    void setOpenView(int) {}
    /// The back key leaves the map for the city.
    void onKeyReleased(int keyCode) override;

    std::string getDescription() const override { return "play"; }

    play() = default;

private:
    CaseDelegate* caseDelegate_ = nullptr;
};

}  // namespace game
