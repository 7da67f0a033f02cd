/*
 * Owns the frame services and the running scene, and moves them all forward from tick(). A scene
 * leaves by one path in replaceScene() and end(): the pointer is cleared, then the scene exits, is
 * cleaned up and released. Only the posted work is guarded by a mutex, so other threads should
 * hand work in through post() and leave the rest to the main thread.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {}

Director* Director::getInstance() {
    // Never destroyed: nodes released during process exit still reach the scheduler.
    static Director* director = new Director();
    return director;
}

void Director::reset() {
    Director* director = getInstance();
    // Raised before the teardown, so code run by the scene's exit already reads the new count.
    ++director->resetCount_;
    director->end();
    director->scheduler_->unscheduleAll();
    director->scheduler_->update(0.0f);
    director->actionManager_->removeAllActions();
    director->actionManager_->update(0.0f);
    director->touchDispatcher_->reset();
    {
        std::lock_guard lock(director->postedMutex_);
        director->posted_.clear();
    }
    if (director->view_) {
        director->view_->release();
        director->view_ = nullptr;
    }
    // end() has drained once already; this frees what was autoreleased while the services were
    // being cleared.
    AutoreleasePool::instance().drain();
    director->winSize_ = Size(800, 480);
    director->animationInterval_ = 1.0 / 60.0;
    director->animating_ = true;
    director->totalFrames_ = 0;
    director->totalTime_ = 0.0;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    // Retained before the old view is released, in case the old one holds the last other reference
    // to it.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
    // Removing the view leaves the last window size in place.
    if (view_) winSize_ = view_->getDesignResolutionSize();
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == runningScene_) return;
    // Taken before the old scene goes, whose teardown might drop the only other reference.
    scene->retain();
    if (Scene* old = runningScene_) {
        // Cleared before the exit calls, so an end() made from inside them finds no scene and
        // cannot release it twice.
        runningScene_ = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    runningScene_ = scene;
    scene->onEnter();
}

void Director::tick(float dt) {
    if (!animating_) return;
    ++totalFrames_;
    totalTime_ += dt;
    // Moved on before any callback runs, so all work in this frame reads the same virtual time.
    Clock::advance(dt);
    runPosted();
    actionManager_->update(dt);
    scheduler_->update(dt);
    AutoreleasePool::instance().drain();
}

void Director::end() {
    if (Scene* scene = runningScene_) {
        runningScene_ = nullptr;
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    AutoreleasePool::instance().drain();
}

void Director::post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

std::size_t Director::pendingPostCount() const {
    std::lock_guard lock(postedMutex_);
    return posted_.size();
}

void Director::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // The list is taken out under the lock and run without it. An item may therefore call
        // post() without deadlock, and what it posts waits for the next frame.
        work.swap(posted_);
    }
    for (auto& item : work) item();
}

}  // namespace engine
