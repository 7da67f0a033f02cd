#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class ActionManager;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

/// Runs the one scene on a virtual clock. Each frame, in order: work posted from other
/// threads, actions, per-frame updates, timers, then the autorelease pool drains.
class Director {
public:
    static Director* getInstance();
    /// Ends the running scene and clears every frame service; for tests and a fresh start.
    static void reset();

    // --- view and sizes
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    /// Design-space size the game lays out in (the window size with our policy).
    const Size& getWinSize() const { return winSize_; }
    void setWinSize(const Size& size) { winSize_ = size; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return {}; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // --- scene and frame loop
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// One frame of dt seconds; does nothing while the frame loop is stopped.
    void tick(float dt);
    /// Releases the running scene (its nodes are destroyed) and drains the pool.
    void end();

    /// Thread-safe: runs `work` on the main thread at the start of the next frame.
    void post(std::function<void()> work);
    std::size_t pendingPostCount() const;
    /// Grows by one at each reset(); work posted for an earlier run compares it to know it is stale.
    unsigned long getResetCount() const { return resetCount_; }

    unsigned long getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }

private:
    Director();
    void runPosted();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    GLView* view_ = nullptr;  // one reference held
    Scene* runningScene_ = nullptr;  // one reference held
    Size winSize_{800, 480};
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    unsigned long totalFrames_ = 0;
    double totalTime_ = 0.0;
    unsigned long resetCount_ = 0;

    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
