/*
 * Brings the game up on the engine: a view is made if there is none yet, the Java entry points are
 * registered, and one scene is run around the root controller. Going to the background stops
 * animation and music together, and coming back starts both again. The root is made through a
 * virtual call, so a subclass can supply its own.
 */
#include "app/AppDelegate.h"

#include "app/GameControl.h"
#include "app/JavaExports.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace game {

void AppDelegate::initGLContextAttrs() {
    engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
}

GameControl* AppDelegate::createRoot() { return GameControl::create(); }

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create(kWindowName));
    // The interval is in seconds per frame, so this asks for sixty frames a second.
    director->setAnimationInterval(1.0 / 60.0);
    engine::GLView* view = director->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    // Design points equal window points; the root does the game's own scaling.
    view->setDesignResolutionSize(frame.width, frame.height, engine::ResolutionPolicy::NoBorder);
    registerJavaEntryPoints();

    engine::Scene* scene = engine::Scene::create();
    // Must follow the view setup above, because the root's init reads the window size to work out
    // its scale.
    GameControl* root = createRoot();
    // A root that could not be initialised is gone already; there is nothing to show.
    if (!root) {
        engine::logTagged("game", "the root controller could not be initialised");
        return false;
    }
    scene->addChild(root, 0, 0);
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

}  // namespace game
