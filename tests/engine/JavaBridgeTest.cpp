/*
 * Checks both directions of JavaBridge: static void calls going out to a host activity, and entry
 * points that Java code invokes. An outgoing call has its arguments matched against the JNI
 * signature and then goes to the host that was set, here a recorder. An incoming call from another
 * thread is posted to the director and runs in the next frame, while one made on the main thread
 * runs at once. A call that finds no target leaves a log line.
 */
#include <string>
#include <thread>
#include <vector>

#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::JavaArgument;
using engine::JavaBridge;
using engine::JavaCallResult;

constexpr const char* kActivity = "com.qelvo.korathune.mirek.korathunemirek";

/// An activity that has a fixed set of static methods and records every call it receives.
class RecordingActivity : public engine::JavaHost {
public:
    struct Call {
        std::string className, methodName, signature;
        std::vector<JavaArgument> arguments;
    };

    // Looks at the class first and the method second, and records a call only when both are found,
    // so the size of calls tells how many got through. The name removeAds plays the missing
    // method; other names are accepted.
    JavaCallResult callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature,
                                        const std::vector<JavaArgument>& arguments) override {
        if (className != kActivity) return JavaCallResult::ClassNotFound;
        if (methodName == "removeAds") return JavaCallResult::MethodNotFound;
        calls.push_back({className, methodName, signature, arguments});
        return JavaCallResult::Called;
    }

    std::vector<Call> calls;
};

class JavaBridgeTest : public testsupport::EngineTest {};

// With no host set, the bridge gives the same result as for a host that lacks the class.
TEST_F(JavaBridgeTest, WithoutAnActivityTheCallIsLoggedAsClassNotFound) {
    engine::LogCapture log;
    EXPECT_EQ(JavaBridge::callStaticVoidMethod(kActivity, "openDialogInvite", "()V"), JavaCallResult::ClassNotFound);
    EXPECT_TRUE(log.contains(std::string("class not found: ") + kActivity));
}

TEST_F(JavaBridgeTest, ActivityReceivesClassMethodSignatureAndArgumentsOrReportsTheMiss) {
    RecordingActivity activity;
    JavaBridge::setHost(&activity);
    EXPECT_EQ(JavaBridge::callStaticVoidMethod(kActivity, "openDialogShare", "(IIII)V", {0, 0, 45, 1}),
              JavaCallResult::Called);
    ASSERT_EQ(activity.calls.size(), 1u);
    EXPECT_EQ(activity.calls[0].methodName, "openDialogShare");
    EXPECT_EQ(activity.calls[0].signature, "(IIII)V");
    EXPECT_EQ(activity.calls[0].arguments, (std::vector<JavaArgument>{0, 0, 45, 1}));

    engine::LogCapture log;
    EXPECT_EQ(JavaBridge::callStaticVoidMethod(kActivity, "removeAds", "()V"), JavaCallResult::MethodNotFound);
    EXPECT_TRUE(log.contains(std::string("static method not found: ") + kActivity + ".removeAds()V"));
    EXPECT_EQ(JavaBridge::callStaticVoidMethod("com.other.Activity", "addExit", "()V"),
              JavaCallResult::ClassNotFound);
    // Neither miss was recorded, so the count is still the one from openDialogShare.
    EXPECT_EQ(activity.calls.size(), 1u);
}

// A signature fits when it is well formed, returns void and names an int or String for each
// argument in order. So (I)V refuses no argument, two arguments or a string, and (J)V refuses even
// a single integer.
TEST_F(JavaBridgeTest, ArgumentsMustFitTheSignature) {
    struct Case { const char* signature; std::vector<JavaArgument> arguments; bool fits; };
    const std::vector<Case> cases = {
        {"()V", {}, true},
        {"(IIIII)V", {1, 2, 3, 4, 5}, true},
        {"(ILjava/lang/String;Ljava/lang/String;)V", {1, std::string("a"), std::string("b")}, true},
        {"(I)V", {}, false},
        {"(I)V", {1, 2}, false},
        {"(I)V", {std::string("1")}, false},
        {"(Ljava/lang/String;)V", {1}, false},
        {"(I)I", {1}, false},
        {"I)V", {1}, false},
        {"(J)V", {1}, false},
        {"", {}, false},
    };
    RecordingActivity activity;
    JavaBridge::setHost(&activity);
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signature);
        EXPECT_EQ(JavaBridge::signatureMatches(c.signature, c.arguments), c.fits);
        const JavaCallResult result = JavaBridge::callStaticVoidMethod(kActivity, "openAuto", c.signature, c.arguments);
        EXPECT_EQ(result, c.fits ? JavaCallResult::Called : JavaCallResult::BadArguments);
    }
    EXPECT_EQ(activity.calls.size(), 3u) << "a call that does not fit never reaches the activity";
    EXPECT_TRUE(log.contains(std::string(kActivity) + ".openAuto(I)I: the arguments do not fit the signature"));
}

TEST_F(JavaBridgeTest, EntryPointsCalledFromTheJavaThreadRunOnTheMainThreadAtTheNextFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    // Writes to plain vectors without a lock, which relies on the entry points running on the main
    // thread; the recorded ids prove that they did.
    const auto record = [&](const std::string& call) {
        calls.push_back(call);
        threads.push_back(std::this_thread::get_id());
    };
    // Filled by position: save, then the callback with one int, then the login callback.
    JavaBridge::setEntryPoints({
        [&] { record("save"); },
        [&](int result) { record("facebook " + std::to_string(result)); },
        [&](int result, const std::string& first, const std::string& second) {
            record("login " + std::to_string(result) + " " + first + " " + second);
        },
    });

    std::thread javaThread([] {
        JavaBridge::invokeAddSave();
        JavaBridge::invokeAddFacebook(7);
        JavaBridge::invokeAddFacebookLogin(1, "user", "token");
    });
    javaThread.join();
    EXPECT_TRUE(calls.empty()) << "nothing runs on the Java thread";
    // The Java thread has ended, and its three calls wait in the director for the next frame,
    // which runs them in the order they were made.
    EXPECT_EQ(director().pendingPostCount(), 3u);

    runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "facebook 7", "login 1 user token"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(3, mainThread)));

    JavaBridge::invokeAddFacebook(9);
    EXPECT_EQ(calls.back(), "facebook 9") << "a call on the main thread runs at once";
}

// The entry point is looked up when the posted call runs, not when it is posted, so clearing it in
// between leaves nothing to call.
TEST_F(JavaBridgeTest, PostedCallWhoseEntryPointWasClearedIsDroppedWithALogLine) {
    int saves = 0;
    JavaBridge::setEntryPoints({[&] { ++saves; }, {}, {}});
    std::thread([] { JavaBridge::invokeAddSave(); }).join();
    JavaBridge::clearEntryPoints();
    engine::LogCapture log;
    runFrames(1);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.contains("addSave: no entry point registered"));

    // On the main thread the lookup happens right away, so the log line is there without another
    // frame.
    JavaBridge::invokeAddFacebook(1);
    EXPECT_TRUE(log.contains("addFacebook: no entry point registered"));
}

}  // namespace
