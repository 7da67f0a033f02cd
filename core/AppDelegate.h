#pragma once

#include "engine/Application.h"

namespace game {

/// The game's application: builds the one scene with the root controller under tag 0.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kWindowName = "tolvarenquistade";

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace game
