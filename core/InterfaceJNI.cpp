/*
 * Forwards the game's requests to static void methods of the Java activity through the bridge.
 * Most wrappers go through callActivity, which logs after the call; removeAds makes its bridge
 * call and log entries itself.
 */
#include "core/InterfaceJNI.h"

#include "engine/JavaBridge.h"
#include "engine/Log.h"

namespace game {

void InterfaceJNI::removeAds() {
    engine::log("Static addAds");
    engine::JavaBridge::callStaticVoidMethod(kActivityClass, "removeAds", "()V");
    engine::log("Finish");
}

// The signature is a JNI descriptor and must match the arguments in number and type: "(IIII)V"
// means four ints and no result. JNI looks a method up by name and descriptor together, so a
// changed parameter list has to change on the Java side too.
void InterfaceJNI::callActivity(const char* method, const char* signature,
                                const std::vector<engine::JavaArgument>& arguments) {
    engine::JavaBridge::callStaticVoidMethod(kActivityClass, method, signature, arguments);
    // Marks the return of control, not the success of the call.
    engine::log("Finish");
}

void InterfaceJNI::openDialogShare(int a, int b, int level, int language) {
    callActivity("openDialogShare", "(IIII)V", {a, b, level, language});
}

void InterfaceJNI::openDialogInvite() { callActivity("openDialogInvite", "()V"); }

void InterfaceJNI::openAuto(int enabled) { callActivity("openAuto", "(I)V", {enabled}); }

void InterfaceJNI::openPrivacy() { callActivity("openPrivacy", "()V"); }

void InterfaceJNI::addInterstitialAd() { callActivity("addInterstitialAd", "()V"); }

void InterfaceJNI::showVideoAd() { callActivity("showVideoAd", "()V"); }

void InterfaceJNI::showInterstitialAd() { callActivity("showInterstitialAd", "()V"); }

void InterfaceJNI::postMessageToFB(int f1, int f2, int f3, int f4, int f5) {
    callActivity("postMessageToFB", "(IIIII)V", {f1, f2, f3, f4, f5});
}

void InterfaceJNI::exitGame() {
    engine::log("Static Exit game");
    callActivity("addExit", "()V");
}

void InterfaceJNI::addAds() { callActivity("addAds", "()V"); }

}  // namespace game
