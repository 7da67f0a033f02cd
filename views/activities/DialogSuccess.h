#pragma once

#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

class ArchiObjectOpen;
class GameplayDelegate;
class PlayerClass;

/// The achievement toast: a message bar with a looping halo, a badge and the
/// achievement's name slides up from below, stays five seconds and removes itself.
class DialogSuccess : public engine::Sprite {
public:
    static constexpr int kMaskTag = 0;
    static constexpr int kBarTag = 1;
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kShownSeconds = 5.0f;
    static constexpr const char* kHaloArmature = "guangquan";

    static DialogSuccess* create();
    bool init() override;
    ~DialogSuccess() override;

    void setDelegate(GameplayDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    /// Builds and shows the toast for that achievement at once.
    void setDialog(ArchiObjectOpen* achievement);

    std::string getDescription() const override { return "DialogSuccess"; }

    DialogSuccess() = default;

private:
    void finish();

    GameplayDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<engine::Sprite> bar_;
};

}  // namespace game
