#pragma once

#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "views/PopupView.h"

namespace game {

/// What the battle and the tournament scoreboards share: the dim mask, the red lines,
/// the end-mode flag, and the menu with its reward or close button and the close image.
/// Both report under kTag: 0 closes, a reward code collects that reward.
class ScoreboardView : public PopupView {
public:
    static constexpr int kTag = 2031;
    static constexpr int kMenuTag = 222;
    static constexpr int kMenuZ = 50;
    static constexpr int kLinesZ = 50;

    void setEnable(bool enabled) override;
    /// In end mode the reward button, else the close button; the close image either way.
    void addMenuEnd(bool end);
    void menuCloseCallback();
    /// The map's reward code; a map without one reports 0 and closes, as the close button.
    void menuRewardCallback();

    bool isWon() const { return won_; }
    int getMapId() const { return mapId_; }

protected:
    void buildContent() override;
    /// The reward code of the shown map and outcome; 0 when the map has none.
    virtual int rewardCode() const = 0;
    /// Red lines of width 2 at opacity 155, all in one line node at `z`.
    void addLines(const std::vector<std::pair<engine::Vec2, engine::Vec2>>& lines, int z);
    /// "gochienthang.png" once won, else "gothatbai.png", at (400, 440).
    void showFlag(bool won);

    int mapId_ = 0;
    bool won_ = false;
};

}  // namespace game
