#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/JavaHost.h"

namespace engine {

/// The game's three functions that the Java side calls.
struct JavaEntryPoints {
    std::function<void()> addSave;
    std::function<void(int result)> addFacebook;
    std::function<void(int result, const std::string& first, const std::string& second)> addFacebookLogin;
};

/// Both directions between the game and the Java activity.
///
/// Game to Java: callStaticVoidMethod hands the call to the installed JavaHost; with none
/// installed (or when the host lacks the class or method) it logs the miss and does nothing.
///
/// Java to game: the host calls the invoke* functions from its own thread. The game's state
/// belongs to the main thread, so a call from any other thread is posted with Director::post
/// and runs at the start of the next frame; a call made on the main thread (the thread that
/// registered the entry points) runs at once. A call with no entry point registered is
/// logged and dropped.
class JavaBridge {
public:
    // --- game to Java (main thread)
    /// Not owned; null uninstalls.
    static void setHost(JavaHost* host);
    static JavaHost* getHost();
    static JavaCallResult callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                               const std::string& signature,
                                               const std::vector<JavaArgument>& arguments = {});
    /// Whether "(ILjava/lang/String;)V" takes exactly these arguments and returns void.
    static bool signatureMatches(const std::string& signature, const std::vector<JavaArgument>& arguments);

    // --- Java to game
    /// Called by the game on its main thread, which it thereby names as the main thread.
    static void setEntryPoints(JavaEntryPoints entryPoints);
    static void clearEntryPoints();
    /// Any thread.
    static void invokeAddSave();
    static void invokeAddFacebook(int result);
    static void invokeAddFacebookLogin(int result, std::string first, std::string second);

    /// Forgets the host, the entry points and the main thread; for tests.
    static void reset();
};

}  // namespace engine
