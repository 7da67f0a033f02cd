/*
 * Drives the static calls of InterfaceJNI from one table that pairs each call with the activity
 * line it should log. The first test gives JavaBridge an ActivityStandIn as host and expects that
 * line once. The second sets no host and expects the line to be absent. Both expect "Finish" once
 * per call.
 */
#include "core/InterfaceJNI.h"

#include <functional>

#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "host/ActivityStandIn.h"
#include "support/EngineTest.h"

namespace {

using game::InterfaceJNI;

class InterfaceJNITest : public testsupport::EngineTest {};

// activityLine is matched in the log and also labels a failure. It need not carry the name of the
// call: exitGame is expected to arrive as addExit().
struct BridgeCase {
    const char* activityLine;
    std::function<void()> call;
};

const std::vector<BridgeCase>& bridgeCases() {
    static const std::vector<BridgeCase> cases = {
        {"activity: openDialogShare(0, 0, 35, 1)", [] { InterfaceJNI::openDialogShare(0, 0, 35, 1); }},
        {"activity: openDialogInvite()", [] { InterfaceJNI::openDialogInvite(); }},
        {"activity: openAuto(1)", [] { InterfaceJNI::openAuto(1); }},
        {"activity: openPrivacy()", [] { InterfaceJNI::openPrivacy(); }},
        {"activity: addInterstitialAd()", [] { InterfaceJNI::addInterstitialAd(); }},
        {"activity: showVideoAd()", [] { InterfaceJNI::showVideoAd(); }},
        {"activity: showInterstitialAd()", [] { InterfaceJNI::showInterstitialAd(); }},
        {"activity: postMessageToFB(1, -2, 3, 4, 5)", [] { InterfaceJNI::postMessageToFB(1, -2, 3, 4, 5); }},
        {"activity: addExit()", [] { InterfaceJNI::exitGame(); }},
        {"activity: addAds()", [] { InterfaceJNI::addAds(); }},
        {"activity: removeAds()", [] { InterfaceJNI::removeAds(); }},
    };
    return cases;
}

TEST_F(InterfaceJNITest, EachCallReachesItsActivityMethodWithItsArguments) {
    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    for (const BridgeCase& c : bridgeCases()) {
        SCOPED_TRACE(c.activityLine);
        // A new capture for each case keeps the counts to a single call.
        const engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.count(c.activityLine), 1);
        EXPECT_EQ(log.count("Finish"), 1);
    }
    // Captured apart from the table, since here the order matters: exitGame has to log its own
    // line before any other.
    const engine::LogCapture log;
    InterfaceJNI::exitGame();
    EXPECT_EQ(log.texts().front(), "Static Exit game");
}

TEST_F(InterfaceJNITest, WithoutTheActivityEveryCallOnlyLogs) {
    for (const BridgeCase& c : bridgeCases()) {
        SCOPED_TRACE(c.activityLine);
        const engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.count(c.activityLine), 0);
        EXPECT_EQ(log.count("Finish"), 1);
    }
}

}  // namespace
