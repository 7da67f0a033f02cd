#pragma once

namespace engine {

/// The game's side of the application: the host calls these as the activity would.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    /// Before the first frame: the game states the surface attributes it needs.
    virtual void initGLContextAttrs() {}
    /// Builds the first scene; false stops the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
