/*
 * Carries calls between the game and Java through one mutex-guarded state. Outgoing calls are
 * checked against their signature, passed to the host and logged by result. Incoming calls are
 * wrapped in a closure that runOnMainThread runs or posts, and callEntryPoint finds the target
 * function only when that closure runs. The lock is released before any host or entry point code
 * runs. setEntryPoints has to run on the main thread, because it records the calling thread as
 * such.
 */
#include "engine/JavaBridge.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The mutex guards the three other fields. mainThread is empty until setEntryPoints runs, and an
// empty optional equals no thread id, so until then every incoming call is posted.
struct BridgeState {
    std::mutex mutex;
    JavaHost* host = nullptr;
    JavaEntryPoints entryPoints;
    std::optional<std::thread::id> mainThread;
};

BridgeState& state() {
    static BridgeState bridge;
    return bridge;
}

/// Calls one entry point, copied under the lock so that the game may replace it meanwhile.
template <typename Member, typename... Args>
void callEntryPoint(const char* name, Member member, const Args&... args) {
    // The lambda returns a copy and its lock ends with it. The entry point therefore runs unlocked
    // and may itself call setEntryPoints or clearEntryPoints, which would otherwise deadlock on
    // this non-recursive mutex.
    std::function entry = [&] {
        std::lock_guard lock(state().mutex);
        return state().entryPoints.*member;
    }();
    if (!entry) {
        logTagged("java", "%s: no entry point registered", name);
        return;
    }
    entry(args...);
}

/// Runs `work` now on the main thread, or posts it there from any other thread.
void runOnMainThread(std::function<void()> work) {
    bool onMainThread = false;
    {
        // This lock must end before work runs, since callEntryPoint takes the same mutex.
        std::lock_guard lock(state().mutex);
        onMainThread = state().mainThread == std::this_thread::get_id();
    }
    if (onMainThread)
        work();
    else
        Director::getInstance()->post(std::move(work));
}

/// Reads one argument type of a JNI signature at `text`; 'I', 'S' (string) or 0 when unknown.
char takeArgumentType(std::string_view& text) {
    static constexpr std::string_view kString = "Ljava/lang/String;";
    if (!text.empty() && text.front() == 'I') {
        text.remove_prefix(1);
        return 'I';
    }
    // substr shortens itself to what is left, so a short or empty text compares unequal. When 0 is
    // returned, the text is left as it was.
    if (text.substr(0, kString.size()) == kString) {
        text.remove_prefix(kString.size());
        return 'S';
    }
    return 0;
}

}  // namespace

// --- game to Java

void JavaBridge::setHost(JavaHost* host) {
    std::lock_guard lock(state().mutex);
    state().host = host;
}

JavaHost* JavaBridge::getHost() {
    std::lock_guard lock(state().mutex);
    return state().host;
}

// Consumes one type per argument, then requires exactly the closing part to remain. For
// "(ILjava/lang/String;)V" with an int and a string, 'I' and then the string type are taken and
// ")V" is left. With the int alone, the string type is still there and the match fails; with a
// third argument, takeArgumentType returns 0, which fits neither type.
bool JavaBridge::signatureMatches(const std::string& signature, const std::vector<JavaArgument>& arguments) {
    std::string_view text = signature;
    if (text.empty() || text.front() != '(') return false;
    text.remove_prefix(1);
    for (const JavaArgument& argument : arguments) {
        const char type = takeArgumentType(text);
        if (type != (std::holds_alternative<int>(argument) ? 'I' : 'S')) return false;
    }
    return text == ")V";
}

JavaCallResult JavaBridge::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature,
                                                const std::vector<JavaArgument>& arguments) {
    if (!signatureMatches(signature, arguments)) {
        logError("java", "%s.%s%s: the arguments do not fit the signature", className.c_str(), methodName.c_str(),
                 signature.c_str());
        return JavaCallResult::BadArguments;
    }
    // getHost drops the lock before the host is called, so a host that calls back into an invoke
    // function on this thread does not deadlock. Having no host is reported as ClassNotFound.
    JavaHost* host = getHost();
    const JavaCallResult result = host ? host->callStaticVoidMethod(className, methodName, signature, arguments)
                                       : JavaCallResult::ClassNotFound;
    switch (result) {
        case JavaCallResult::Called:
            logDebug("java", "called %s.%s%s", className.c_str(), methodName.c_str(), signature.c_str());
            break;
        case JavaCallResult::ClassNotFound:
            logTagged("java", "class not found: %s", className.c_str());
            break;
        case JavaCallResult::MethodNotFound:
            logTagged("java", "static method not found: %s.%s%s", className.c_str(), methodName.c_str(),
                      signature.c_str());
            break;
        case JavaCallResult::BadArguments:
            logError("java", "%s.%s%s refused its arguments", className.c_str(), methodName.c_str(), signature.c_str());
            break;
    }
    return result;
}

// --- Java to game

void JavaBridge::setEntryPoints(JavaEntryPoints entryPoints) {
    std::lock_guard lock(state().mutex);
    state().entryPoints = std::move(entryPoints);
    state().mainThread = std::this_thread::get_id();
}

void JavaBridge::clearEntryPoints() {
    std::lock_guard lock(state().mutex);
    // mainThread is kept, so later calls on that thread still run at once and are logged as
    // unregistered.
    state().entryPoints = {};
}

// Each posted call looks its entry point up when it runs, so one cleared meanwhile is not called.
void JavaBridge::invokeAddSave() {
    runOnMainThread([] { callEntryPoint("addSave", &JavaEntryPoints::addSave); });
}

void JavaBridge::invokeAddFacebook(int result) {
    runOnMainThread([result] { callEntryPoint("addFacebook", &JavaEntryPoints::addFacebook, result); });
}

void JavaBridge::invokeAddFacebookLogin(int result, std::string first, std::string second) {
    // The closure owns both strings, as it may run after the caller has returned.
    runOnMainThread([result, first = std::move(first), second = std::move(second)] {
        callEntryPoint("addFacebookLogin", &JavaEntryPoints::addFacebookLogin, result, first, second);
    });
}

void JavaBridge::reset() {
    std::lock_guard lock(state().mutex);
    state().host = nullptr;
    state().entryPoints = {};
    state().mainThread.reset();
}

}  // namespace engine
