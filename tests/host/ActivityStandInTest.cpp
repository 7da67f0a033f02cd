#include "host/ActivityStandIn.h"

#include <gtest/gtest.h>

#include "engine/JavaBridge.h"
#include "engine/Log.h"

namespace {

using engine::JavaArgument;
using engine::JavaCallResult;
using host::ActivityStandIn;

/// Installs a stand-in as the bridge's host for one test.
class ActivityStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::JavaBridge::reset();
        engine::JavaBridge::setHost(&activity_);
    }
    // Runs before activity_ is destroyed, so the bridge is not left pointing at it.
    void TearDown() override { engine::JavaBridge::reset(); }

    ActivityStandIn activity_;
};

TEST_F(ActivityStandInTest, LogsEveryActivityMethodItReceivesAndEndsTheRunOnlyOnExit) {
    struct Case {
        const char* method;
        const char* signature;
        std::vector<JavaArgument> args;
        const char* line;
    };
    const Case cases[] = {
        {"openDialogShare", "(IIII)V", {0, 0, 35, 1}, "activity: openDialogShare(0, 0, 35, 1)"},
        {"openDialogInvite", "()V", {}, "activity: openDialogInvite()"},
        {"openAuto", "(I)V", {0}, "activity: openAuto(0)"},
        {"openPrivacy", "()V", {}, "activity: openPrivacy()"},
        {"addInterstitialAd", "()V", {}, "activity: addInterstitialAd()"},
        {"showVideoAd", "()V", {}, "activity: showVideoAd()"},
        {"showInterstitialAd", "()V", {}, "activity: showInterstitialAd()"},
        {"postMessageToFB", "(IIIII)V", {1, -2, 3, 4, 5}, "activity: postMessageToFB(1, -2, 3, 4, 5)"},
        {"addExit", "()V", {}, "activity: addExit()"},
        {"addAds", "()V", {}, "activity: addAds()"},
        {"removeAds", "()V", {}, "activity: removeAds()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ActivityStandIn activity;
        engine::JavaBridge::setHost(&activity);
        const engine::LogCapture log;
        EXPECT_EQ(engine::JavaBridge::callStaticVoidMethod(ActivityStandIn::kActivityClass, c.method, c.signature,
                                                           c.args),
                  JavaCallResult::Called);
        EXPECT_EQ(log.count(c.line), 1);
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(activity.isExitRequested(), std::string_view(c.method) == "addExit");
        engine::JavaBridge::setHost(&activity_);
    }
}

TEST_F(ActivityStandInTest, AnswersOnlyWhatTheActivityClassDeclares) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        std::vector<JavaArgument> args;
        JavaCallResult result;
    };
    // The signature counts as well as the name: openAuto exists as (I)V, so asking for ()V gives
    // MethodNotFound.
    const Case cases[] = {
        {"com.example.Other", "removeAds", "()V", {}, JavaCallResult::ClassNotFound},
        {ActivityStandIn::kActivityClass, "exitGame", "()V", {}, JavaCallResult::MethodNotFound},
        {ActivityStandIn::kActivityClass, "openAuto", "()V", {}, JavaCallResult::MethodNotFound},
        {ActivityStandIn::kActivityClass, "share", "(Ljava/lang/String;)V", {std::string("hi")},
         JavaCallResult::MethodNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.className << "." << c.method << c.signature);
        const engine::LogCapture log;
        EXPECT_EQ(activity_.callStaticVoidMethod(c.className, c.method, c.signature, c.args), c.result);
        // Other log lines are allowed on a refusal, but none that reads like a received call.
        for (const std::string& text : log.texts()) EXPECT_FALSE(text.starts_with("activity:")) << text;
    }
}

}  // namespace
