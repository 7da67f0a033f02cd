#pragma once

#include "engine/Application.h"

namespace game {

class GameControl;

/// The game's application: builds the one scene with the root controller under tag 0.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kWindowName = "tolvarenquistade";

    void initGLContextAttrs() override;
    /// False, with nothing run, when the root cannot be initialised.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

protected:
    /// The root, constructed and initialised; null when its init fails.
    virtual GameControl* createRoot();
};

}  // namespace game
