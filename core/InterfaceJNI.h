#pragma once

#include <vector>

#include "engine/JavaHost.h"

namespace game {

/// The game's calls into the Java activity (static methods of its one class).
class InterfaceJNI {
public:
    static constexpr const char* kActivityClass = "com.qelvo.korathune.mirek.korathunemirek";

    /// Removes the activity's banner advertisement.
    static void removeAds();

    // --- each calls the static void method of the same name, except exitGame ("addExit")
    /// The share dialog: 0, 0, the character's level, the language setting.
    static void openDialogShare(int a, int b, int level, int language);
    static void openDialogInvite();
    /// 1 when automatic skill casting is on, 0 when off.
    static void openAuto(int enabled);
    static void openPrivacy();
    static void addInterstitialAd();
    static void showVideoAd();
    static void showInterstitialAd();
    /// The five integers "f1" to "f5" of the fan-page reply.
    static void postMessageToFB(int f1, int f2, int f3, int f4, int f5);
    static void exitGame();
    /// Shows a banner advertisement.
    static void addAds();

private:
    /// One call into the activity; a missing class or method only leaves log lines.
    static void callActivity(const char* method, const char* signature,
                             const std::vector<engine::JavaArgument>& arguments = {});
};

}  // namespace game
