/*
 * Carries calls from Java to the game's root. Each exported C function passes its arguments to the
 * bridge, and registerJavaEntryPoints() gives the bridge the closures that do the work. Each
 * closure looks the root up afresh, so no pointer to it is kept between calls; without a root the
 * call ends after restarting the frame loop.
 */
#include "app/JavaExports.h"

#include <string>

#include "app/GameControl.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Scene.h"

namespace game {
namespace {

/// The root, after the stop and restart of the frame loop the Java side has always made.
GameControl* restartAndFindRoot() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->startAnimation();
    engine::Scene* scene = director->getRunningScene();
    // The cast gives null both for a missing child and for a child of another type, so callers
    // need just one test.
    return scene ? dynamic_cast<GameControl*>(scene->getChildByTag(0)) : nullptr;
}

}  // namespace

void registerJavaEntryPoints() {
    engine::JavaEntryPoints entryPoints;
    entryPoints.addSave = [] {
        if (GameControl* root = restartAndFindRoot()) root->updateSave();
    };
    entryPoints.addFacebook = [](int result) {
        if (GameControl* root = restartAndFindRoot()) root->updateFacebook(result);
    };
    entryPoints.addFacebookLogin = [](int result, const std::string& first, const std::string& second) {
        if (GameControl* root = restartAndFindRoot()) root->updateFacebookLogin(result, first, second);
    };
    engine::JavaBridge::setEntryPoints(std::move(entryPoints));
}

}  // namespace game

extern "C" {

void Java_com_qelvo_korathune_mirek_korathunemirek_addSaveCppFunction() { engine::JavaBridge::invokeAddSave(); }

void Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookCppFunction(int result) {
    engine::JavaBridge::invokeAddFacebook(result);
}

void Java_com_qelvo_korathune_mirek_korathunemirek_addFacebookLoginCppFunction(int result, const char* first,
                                                                               const char* second) {
    // Null becomes empty text because the registered closure takes std::string, which must not be
    // built from a null pointer.
    engine::JavaBridge::invokeAddFacebookLogin(result, first ? first : "", second ? second : "");
}
}
