/*
 * Plays a small fixture skeleton on a running scene and checks when its tracks complete, end and
 * change. SkeletonData supplies sizes and named durations, a SkeletonAnimation plays them on
 * numbered tracks, and its listeners are called from the frame update, never from the call that
 * changes a track. Durations turn into frame numbers at sixty frames per second, so 0.5 s means 30
 * frames. Further tests let listeners alter or remove the figure that is calling them, and feed in
 * malformed files and invalid requests.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "support/EngineTest.h"

namespace skeleton_animation_test {
namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;

const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/media/";

// Matches a fragment rather than a whole line, so a test fixes just the part of the message it
// cares about.
bool logHas(const engine::LogCapture& log, const std::string& fragment) {
    for (const auto& text : log.texts())
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

// One listener call together with the director's frame number when it came. The defaulted
// comparison lets whole lists be matched at once, covering order, loop count and timing.
struct Completion {
    int track;
    int loops;
    unsigned long frame;
    bool operator==(const Completion&) const = default;
};

/// A running scene and the fixture skeleton "hero": standby 1 s, attack 0.5 s, run 0.8 s, idle 0.25 s.
class SkeletonAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        data_ = SkeletonData::createWithFiles(kFixtures + "hero.json", kFixtures + "hero.atlas");
        // A failed load stops the set-up here, before a test body can use the null pointer.
        ASSERT_NE(data_, nullptr);
    }

    /// A figure on the scene that records its completions.
    SkeletonAnimation* addFigure() {
        SkeletonAnimation* figure = SkeletonAnimation::createWithData(data_.get());
        // The listener appends to a member shared by the figures of a test, so a test that makes
        // several has to clear it in between.
        figure->setCompleteListener([this](int track, int loops) {
            completions_.push_back({track, loops, director().getTotalFrames()});
        });
        scene_->addChild(figure);
        return figure;
    }

    engine::Scene* scene_ = nullptr;
    std::unique_ptr<SkeletonData> data_;
    std::vector<Completion> completions_;
};

TEST_F(SkeletonAnimationTest, DataGivesSizeAndAnimationsInFileOrder) {
    EXPECT_FLOAT_EQ(data_->getWidth(), 120.0f);
    EXPECT_FLOAT_EQ(data_->getHeight(), 160.0f);
    std::vector<std::pair<std::string, double>> animations;
    // The durations are compared exactly as doubles. 0.8 has no exact binary form, so a value
    // rounded to float on the way would not match.
    for (const auto& animation : data_->getAnimations()) animations.emplace_back(animation.name, animation.duration);
    const std::vector<std::pair<std::string, double>> expected = {
        {"standby", 1.0}, {"attack", 0.5}, {"run", 0.8}, {"idle", 0.25}};
    EXPECT_EQ(animations, expected);
    EXPECT_EQ(SkeletonAnimation::createWithData(data_.get())->getSkeletonSize(), engine::Size(120, 160));
}

TEST_F(SkeletonAnimationTest, MalformedOrMissingSkeletonFilesAreRefusedWithALogLine) {
    struct Case { const char* json; const char* logged; };
    // Each entry breaks one rule: syntax, the top-level type, the two sizes, the animations
    // object, or a single animation. A duration that is zero or absent and an entry that is no
    // object share one message. A repeated name is refused rather than letting the later entry
    // win.
    constexpr Case kCases[] = {
        {R"({"width":1,)", "malformed JSON"},
        {R"([1,2])", "not a JSON object"},
        {R"({"height":1,"animations":{}})", R"("width" and "height")"},
        {R"({"width":1,"height":-4,"animations":{}})", R"("width" and "height")"},
        {R"({"width":1,"height":1})", R"(no "animations" object)"},
        {R"({"width":1,"height":1,"animations":{"a":{"duration":0}}})", R"(animation "a" needs a positive)"},
        {R"({"width":1,"height":1,"animations":{"a":{}}})", R"(animation "a" needs a positive)"},
        {R"({"width":1,"height":1,"animations":{"a":3}})", R"(animation "a" needs a positive)"},
        {R"({"width":1,"height":1,"animations":{"a":{"duration":1},"a":{"duration":2}}})",
         R"(animation "a" appears twice)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        EXPECT_EQ(SkeletonData::createWithJson(c.json, "bad.json"), nullptr);
        // The log must name the source passed as the second argument, followed by the reason.
        EXPECT_TRUE(logHas(log, std::string("bad.json: ") + c.logged));
    }

    engine::LogCapture log;
    // Each call names one existing file and one absent file, so both paths are shown to be checked
    // and the message tells which one failed.
    EXPECT_EQ(SkeletonData::createWithFiles(kFixtures + "hero.json", kFixtures + "none.atlas"), nullptr);
    EXPECT_TRUE(logHas(log, "atlas file not found: " + kFixtures + "none.atlas"));
    EXPECT_EQ(SkeletonData::createWithFiles(kFixtures + "none.json", kFixtures + "hero.atlas"), nullptr);
    EXPECT_TRUE(logHas(log, "skeleton file not found: " + kFixtures + "none.json"));
}

TEST_F(SkeletonAnimationTest, OneShotCompletesOnceFromTheFrameUpdate) {
    SkeletonAnimation* figure = addFigure();
    // "attack" lasts 0.5 s, so frame 29 is the last one without a completion and frame 30 reports
    // it.
    ASSERT_TRUE(figure->setAnimation(2, "attack", false));
    EXPECT_TRUE(completions_.empty()) << "never from inside setAnimation";
    runFrames(29);
    EXPECT_TRUE(completions_.empty());
    runFrames(1);
    EXPECT_EQ(completions_, (std::vector<Completion>{{2, 1, 30}}));
    runFrames(60);
    // Another 60 frames would hold two more cycles, so a single entry shows that a one-shot does
    // not restart.
    EXPECT_EQ(completions_.size(), 1u);
    EXPECT_EQ(figure->getCurrentAnimationName(2), "attack") << "a finished one-shot holds its last pose";
}

TEST_F(SkeletonAnimationTest, LoopCompletesAtTheEndOfEveryCycle) {
    SkeletonAnimation* figure = addFigure();
    figure->setAnimation(0, "standby", true);
    runFrames(180);
    // The second field counts cycles since the animation started, and goes up by one every 60
    // frames.
    EXPECT_EQ(completions_, (std::vector<Completion>{{0, 1, 60}, {0, 2, 120}, {0, 3, 180}}));
}

TEST_F(SkeletonAnimationTest, TimeScaleAndPauseSetTheSpeed) {
    struct Case { float timeScale; int frames; int completions; };
    // "standby" needs 1 s of scaled time. At half speed 119 frames give 59.5/60 s, just short, and
    // frame 120 completes it. At double speed 60 frames cover two cycles, and at zero time never
    // advances.
    constexpr Case kCases[] = {{1.0f, 60, 1}, {2.0f, 60, 2}, {0.5f, 119, 0}, {0.5f, 120, 1}, {0.0f, 600, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " x " << c.frames);
        completions_.clear();
        SkeletonAnimation* figure = addFigure();
        figure->setTimeScale(c.timeScale);
        figure->setAnimation(0, "standby", true);
        runFrames(c.frames);
        EXPECT_EQ(static_cast<int>(completions_.size()), c.completions);
        figure->removeFromParent();
    }

    completions_.clear();
    SkeletonAnimation* figure = addFigure();
    figure->setAnimation(0, "standby", true);
    runFrames(30);
    figure->pause();
    runFrames(300);
    EXPECT_TRUE(completions_.empty()) << "a paused figure stands still";
    figure->resume();
    // The 30 frames before the pause and the 30 after it make up one cycle, so paused time is
    // neither counted nor caught up on resuming.
    runFrames(30);
    EXPECT_EQ(completions_.size(), 1u);
}

TEST_F(SkeletonAnimationTest, OneShotOnTrackTwoFallsBackToStandbyOnlyFromTrackTwo) {
    SkeletonAnimation* figure = SkeletonAnimation::createWithData(data_.get());
    figure->setAnimation(0, "standby", true);
    // The reaction is tied to track 2: it empties all tracks and starts "standby" again on track
    // 0. The later one-shot on track 1 passes through the same listener and must be ignored.
    figure->setCompleteListener([figure](int track, int) {
        if (track != 2) return;
        figure->clearTracks();
        figure->setAnimation(0, "standby", true);
    });
    scene_->addChild(figure);

    // Replaces the looping "standby" on track 0, so finding "standby" there after 30 frames proves
    // that the listener ran.
    figure->setAnimation(0, "run", true);
    figure->setAnimation(2, "attack", false);
    runFrames(30);
    EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");
    EXPECT_EQ(figure->getCurrentAnimationName(2), "");
    EXPECT_NE(engine::dumpTree(figure).find("anims=\"0:standby\""), std::string::npos);

    figure->setAnimation(1, "run", false);
    // "run" lasts 0.8 s, or 48 frames, so its completion falls within these 60.
    runFrames(60);
    EXPECT_EQ(figure->getCurrentAnimationName(1), "run") << "a completion on track 1 changes nothing";
    EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");
}

TEST_F(SkeletonAnimationTest, ListenerMayRemoveItsFigure) {
    SkeletonAnimation* figure = SkeletonAnimation::createWithData(data_.get());
    int calls = 0;
    // Both tracks finish on frame 30. The first call takes the figure off the scene, which drops
    // the parent's reference, and then uses the figure again, so the update has to hold it until
    // the listener returns. The second track's completion must not be delivered.
    figure->setCompleteListener([figure, &calls](int, int) {
        ++calls;
        figure->removeFromParent();
        figure->setAnimation(0, "standby", true);  // still alive while its listener runs
    });
    scene_->addChild(figure);
    figure->setAnimation(1, "attack", false);
    figure->setAnimation(2, "attack", false);
    runFrames(30);
    EXPECT_EQ(calls, 1) << "nothing more fires for a figure taken off the scene";
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    runFrames(60);
    // The animation started inside the listener would finish within these 60 frames if the
    // detached figure were still being updated.
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonAnimationTest, ListenerMayChangeTracksAndItself) {
    // Each reaction runs on every completion of track 0, where "attack" (30 frames) starts.
    struct Case {
        const char* name;
        std::function<void(SkeletonAnimation*)> react;
        const char* track0;
        const char* track3;
        int calls;  ///< completions on any track within 120 frames
    };
    // Over 120 frames, replaying completes on 30, 60, 90 and 120, making 4. The follower adds one
    // "idle" of 15 frames after another: one "attack" plus six from 45 to 120 makes 7. The added
    // track completes its first 60-frame cycle on frame 90, making 2 with the "attack".
    const std::vector<Case> cases = {
        {"replays", [](SkeletonAnimation* f) { f->setAnimation(0, "attack", false); }, "attack", "", 4},
        {"clears every track", [](SkeletonAnimation* f) { f->clearTracks(); }, "", "", 1},
        {"clears its own track", [](SkeletonAnimation* f) { f->clearTrack(0); }, "", "", 1},
        {"queues a follower", [](SkeletonAnimation* f) { f->addAnimation(0, "idle", false); }, "idle", "", 7},
        {"adds a track", [](SkeletonAnimation* f) { f->setAnimation(3, "standby", true); }, "attack", "standby", 2},
        {"drops its listener", [](SkeletonAnimation* f) { f->setCompleteListener(nullptr); }, "attack", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* figure = SkeletonAnimation::createWithData(data_.get());
        int calls = 0;
        // Every completion is counted, but the reaction is limited to track 0; otherwise the added
        // track would restart itself from its own completion. One reaction replaces this very
        // listener while it is running.
        figure->setCompleteListener([&calls, figure, &c](int track, int) {
            ++calls;
            if (track == 0) c.react(figure);
        });
        scene_->addChild(figure);
        figure->setAnimation(0, "attack", false);
        runFrames(120);
        // An empty name means the track is clear, which tells a cleared track from a finished
        // one-shot that still holds its animation.
        EXPECT_EQ(figure->getCurrentAnimationName(0), c.track0);
        EXPECT_EQ(figure->getCurrentAnimationName(3), c.track3);
        EXPECT_EQ(calls, c.calls);
        figure->removeFromParent();
    }
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsAndEndsAreReportedFromTheUpdate) {
    SkeletonAnimation* figure = addFigure();
    std::vector<std::pair<int, unsigned long>> ends;
    // An end is reported when an animation leaves its track, whether it gave way to a queued one,
    // was replaced or was cleared. A completion needs a full cycle.
    figure->setEndListener([&](int track) { ends.emplace_back(track, director().getTotalFrames()); });

    figure->setAnimation(0, "attack", false);
    // With no delay given, the queued animation takes over when the one before it completes, here
    // on frame 30.
    figure->addAnimation(0, "standby", true);
    runFrames(29);
    EXPECT_EQ(figure->getCurrentAnimationName(0), "attack");
    runFrames(1);
    EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");
    EXPECT_EQ(completions_, (std::vector<Completion>{{0, 1, 30}}));
    EXPECT_EQ(ends, (std::vector<std::pair<int, unsigned long>>{{0, 30}}));
    runFrames(60);
    EXPECT_EQ(completions_.back(), (Completion{0, 1, 90})) << "the follower counts its own cycles";

    // Cuts "standby" off on frame 90. Its end is held back until the next update, on frame 91, and
    // the end caused by clearing the tracks arrives the same way on frame 92.
    figure->setAnimation(0, "run", true);
    EXPECT_EQ(ends.size(), 1u) << "never from inside setAnimation";
    runFrames(1);
    EXPECT_EQ(ends.size(), 2u);
    figure->clearTracks();
    runFrames(1);
    EXPECT_EQ(ends.size(), 3u);

    // Queued on frame 92 with a delay of 30 frames, it starts at 122; 15 frames of "idle" then
    // bring the completion to 137.
    figure->addAnimation(1, "idle", false, 0.5f);
    runFrames(30);
    EXPECT_EQ(completions_.back().frame, 90u) << "a delayed start on an empty track waits";
    runFrames(15);
    EXPECT_EQ(completions_.back(), (Completion{1, 1, 137}));
}

TEST_F(SkeletonAnimationTest, UnknownAnimationOrTrackIsLoggedAndPlaysNothing) {
    SkeletonAnimation* figure = addFigure();
    figure->setAnimation(0, "standby", true);
    engine::LogCapture log;
    // A refused request must leave the track as it was, so "standby" is still playing when the
    // names are read below.
    EXPECT_FALSE(figure->setAnimation(0, "fly", true));
    EXPECT_FALSE(figure->addAnimation(1, "fly", true));
    EXPECT_FALSE(figure->setAnimation(-1, "standby", true));
    // kMaxTracks is itself refused: it is the first number past the valid range, just as -1 lies
    // right below it.
    EXPECT_FALSE(figure->setAnimation(SkeletonAnimation::kMaxTracks, "standby", true));
    EXPECT_TRUE(logHas(log, "hero.json: animation not found: fly"));
    EXPECT_TRUE(logHas(log, "track -1 is out of range"));
    EXPECT_EQ(figure->getCurrentAnimationName(0), "standby");
    EXPECT_EQ(figure->getCurrentAnimationName(1), "");
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
}

TEST_F(SkeletonAnimationTest, FigureOutlivingItsDisposedDataKeepsPlaying) {
    SkeletonAnimation* figure = addFigure();
    figure->setAnimation(0, "standby", true);
    // Gives up the test's ownership while the figure is playing. The figure must still be able to
    // look up "attack" by name later, not just finish what it had begun.
    data_.reset();
    runFrames(60);
    EXPECT_TRUE(figure->setAnimation(2, "attack", false));
    runFrames(30);
    // "standby" completes on frame 60 and the one-shot started there on frame 90; the second
    // "standby" cycle would not end before 120.
    EXPECT_EQ(completions_, (std::vector<Completion>{{0, 1, 60}, {2, 1, 90}}));
}

TEST_F(SkeletonAnimationTest, DumpNamesTheAnimationOfEveryBusyTrack) {
    SkeletonAnimation* figure = addFigure();
    // Track 2 is started before track 0, so the expected text shows that the dump goes by track
    // number and not by starting order.
    figure->setAnimation(2, "attack", false);
    figure->setAnimation(0, "standby", true);
    const std::string dump = engine::dumpTree(figure);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test.
    EXPECT_EQ(dump.rfind("SkeletonAnimation", 0), 0u) << dump;
    EXPECT_NE(dump.find("anims=\"0:standby,2:attack\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace skeleton_animation_test
