#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class PlayerClass;

/// The least form of a popup view the city opens: a full-screen panel that shows which
/// view it stands for (its class name in the scene dump) and, for the full views, one
/// close button that reports (tag, 0, 0, 0) to its host.
class CityPopup : public engine::Sprite {
public:
    static constexpr int kMenuTag = 222;

    static CityPopup* create(const std::string& viewName, int tag, bool closeButton);
    bool init() override;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    /// Switches its button (the host's wait lock).
    void setEnable(bool enabled);

    std::string getDescription() const override { return viewName_; }

    CityPopup() = default;

private:
    void menuCloseCallback();

    std::string viewName_;
    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
