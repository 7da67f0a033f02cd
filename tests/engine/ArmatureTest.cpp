/*
 * Checks how armature export files are registered and how their movements play, by recording each
 * movement event with the director frame it arrived on. The fixture registers one armature with
 * two movements and starts a scene; tests then add an armature, call `play` or `playWithIndex`,
 * and run counted frames. Events come from the frame update, so none are expected until frames
 * have run. At the default 60 frames a second, 0.5 s of pictures is 30 frames, which the expected
 * frame numbers are built on.
 */
#include <string>
#include <vector>

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "support/EngineTest.h"

namespace {

using engine::Armature;
using engine::ArmatureDataManager;
using engine::MovementEventType;

const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/media/";

// Looks for a fragment anywhere in a captured text, so a test can give just the start of a long
// message.
bool logHas(const engine::LogCapture& log, const std::string& fragment) {
    for (const auto& text : log.texts())
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

// The defaulted comparison covers all three fields, so the right event on the wrong frame still
// fails a test.
struct MovementEvent {
    MovementEventType type;
    std::string movement;
    unsigned long frame;
    bool operator==(const MovementEvent&) const = default;
};

/// "guangquan" registered from the fixtures: "loading" 12 frames at 24 fps looping (0.5 s),
/// then "flash" 6 frames at 12 fps once (0.5 s) with 3 blend frames (0.25 s).
class ArmatureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        // A fatal failure in `SetUp` keeps the test body from running, so the tests can rely on
        // "guangquan" being registered.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
            kFixtures + "guangquan0.png", kFixtures + "guangquan0.plist", kFixtures + "guangquan.ExportJson"));
    }

    /// An armature on the scene that records its movement events.
    Armature* addArmature() {
        // Relies on the registration made in `SetUp`; the result of `create` is used without a
        // null check.
        Armature* armature = Armature::create("guangquan");
        armature->setMovementEventCallback([this](Armature*, MovementEventType type, const std::string& movement) {
            events_.push_back({type, movement, director().getTotalFrames()});
        });
        scene_->addChild(armature);
        return armature;
    }

    engine::Scene* scene_ = nullptr;
    std::vector<MovementEvent> events_;
};

TEST_F(ArmatureTest, RegistersTheArmatureUnderItsDeclaredName) {
    const auto data = ArmatureDataManager::getInstance()->getArmatureData("guangquan");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->movements.size(), 2u);
    // The order is checked too, because `playWithIndex` picks a movement by its position in this
    // list.
    EXPECT_EQ(data->movements[0].name, "loading");
    EXPECT_EQ(data->movements[0].frames, 12);
    EXPECT_TRUE(data->movements[0].loop);
    EXPECT_EQ(data->movements[1].name, "flash");
    EXPECT_FALSE(data->movements[1].loop);
    EXPECT_EQ(data->movements[1].durationTo, 3);
    EXPECT_EQ(data->plistFile, kFixtures + "guangquan0.plist");

    engine::LogCapture log;
    EXPECT_EQ(Armature::create("ui_dachenggong"), nullptr);
    EXPECT_TRUE(log.contains("no armature named ui_dachenggong"));
    // Once the data is removed, the name that worked before is as unknown as one never registered.
    ArmatureDataManager::getInstance()->removeArmatureData("guangquan");
    EXPECT_EQ(Armature::create("guangquan"), nullptr);
}

TEST_F(ArmatureTest, MalformedOrMissingExportFilesAreRefusedWithALogLine) {
    // `logged` is only the beginning of the expected message; the loop puts the file name in front
    // of it.
    struct Case { const char* json; const char* logged; };
    constexpr Case kCases[] = {
        {R"({"name":)", "malformed JSON"},
        {R"({"movements":{}})", R"(needs a "name" and a "movements" object)"},
        {R"({"name":"","movements":{}})", R"(needs a "name" and a "movements" object)"},
        {R"({"name":"x","movements":[]})", R"(needs a "name" and a "movements" object)"},
        {R"({"name":"x","movements":{"m":1}})", R"(movement "m" is not an object)"},
        {R"({"name":"x","movements":{"m":{"frames":0,"fps":24}}})", R"(movement "m" needs "frames")"},
        {R"({"name":"x","movements":{"m":{"frames":3,"fps":0}}})", R"(movement "m" needs "frames")"},
        {R"({"name":"x","movements":{"m":{"frames":3,"fps":9,"loop":1}}})", R"(movement "m": "loop" must be)"},
        {R"({"name":"x","movements":{"m":{"frames":3,"fps":9,"durationTo":-2}}})",
         R"(movement "m": "durationTo" must)"},
        {R"({"name":"x","movements":{"m":{"frames":3,"fps":9},"m":{"frames":3,"fps":9}}})",
         R"(movement "m" appears twice)"},
    };
    auto* manager = ArmatureDataManager::getInstance();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_FALSE(manager->addArmatureJson(c.json, "bad.ExportJson"));
        EXPECT_TRUE(logHas(log, std::string("bad.ExportJson: ") + c.logged));
        // A refused file must leave nothing behind, even when its "name" was valid and only a
        // movement was wrong.
        EXPECT_EQ(manager->getArmatureData("x"), nullptr);
    }
    engine::LogCapture log;
    EXPECT_FALSE(manager->addArmatureFileInfo("a.png", "a.plist", kFixtures + "none.ExportJson"));
    EXPECT_TRUE(log.contains("armature file not found: " + kFixtures + "none.ExportJson"));
    // Only the fixture's own armature is left after all the refusals.
    EXPECT_EQ(manager->getArmatureCount(), 1u);
}

TEST_F(ArmatureTest, OneShotMovementStartsThenCompletesFromTheFrameUpdate) {
    Armature* armature = addArmature();
    armature->play("flash");
    EXPECT_TRUE(events_.empty()) << "never from inside play";
    runFrames(1);
    EXPECT_EQ(events_, (std::vector<MovementEvent>{{MovementEventType::Start, "flash", 1}}));
    // Brings the total to 44 frames, one short of the end: 0.25 s of blend is 15 frames and 0.5 s
    // of pictures is 30, so completion falls on frame 45.
    runFrames(43);
    EXPECT_EQ(events_.size(), 1u);
    runFrames(1);  // 0.25 s of blend from the data, then 0.5 s of pictures
    EXPECT_EQ(events_.back(), (MovementEvent{MovementEventType::Complete, "flash", 45}));
    EXPECT_TRUE(armature->isComplete());
    // "flash" has 6 frames, so a finished one-shot rests on index 5, the last.
    EXPECT_EQ(armature->getCurrentFrameIndex(), 5);
    // Another second must bring no repeat of Complete.
    runFrames(60);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(ArmatureTest, FirstMovementLoopsAsItsDataSaysAndReportsEveryCycle) {
    Armature* armature = addArmature();
    armature->playWithIndex(0);
    // One frame past the third cycle, which shows that a new cycle does not send Start again.
    runFrames(91);
    const std::vector<MovementEvent> expected = {{MovementEventType::Start, "loading", 1},
                                                 {MovementEventType::LoopComplete, "loading", 30},
                                                 {MovementEventType::LoopComplete, "loading", 60},
                                                 {MovementEventType::LoopComplete, "loading", 90}};
    EXPECT_EQ(events_, expected);
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_EQ(armature->getCurrentMovementID(), "loading");

    events_.clear();
    armature->play("loading", 0, 0);  // the caller's looping wins over the data's
    // Two seconds would hold four cycles of 0.5 s, yet just Start and Complete may arrive.
    runFrames(120);
    EXPECT_EQ(events_.back().type, MovementEventType::Complete);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(ArmatureTest, CompletionHandlerMayReplayOrRemoveTheArmature) {
    Armature* armature = Armature::create("guangquan");
    armature->setMovementEventCallback([this](Armature* self, MovementEventType type, const std::string& movement) {
        events_.push_back({type, movement, director().getTotalFrames()});
        // Starts another movement from inside the callback that reports the end of the last one,
        // so the armature must not overwrite the new state when the handler returns.
        if (type == MovementEventType::Complete) self->play("loading", 0, 1);
    });
    scene_->addChild(armature);
    // The explicit 0 replaces the 3 blend frames in the data, so "flash" completes on frame 30
    // instead of 45.
    armature->play("flash", 0);
    runFrames(61);
    // The replay requested on frame 30 sends its Start on the next update, frame 31, and its first
    // cycle ends 30 frames after the request, on frame 60.
    const std::vector<MovementEvent> expected = {{MovementEventType::Start, "flash", 1},
                                                 {MovementEventType::Complete, "flash", 30},
                                                 {MovementEventType::Start, "loading", 31},
                                                 {MovementEventType::LoopComplete, "loading", 60}};
    EXPECT_EQ(events_, expected);

    int calls = 0;
    // Replaces the recording callback while "loading" is still looping; its next cycle end
    // triggers this one.
    armature->setMovementEventCallback([&calls](Armature* self, MovementEventType, const std::string&) {
        ++calls;
        self->removeFromParent();
        self->play("flash");  // still alive while its callback runs
    });
    // Long enough for the next cycle end and for all of "flash". The count stays at 1 because the
    // armature is off the scene and gets no more updates. The checks below avoid `armature`, which
    // may no longer exist.
    runFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, UnknownMovementIsLoggedAndChangesNothing) {
    Armature* armature = addArmature();
    armature->play("loading");
    engine::LogCapture log;
    armature->play("spin");
    // The fixture has movements 0 and 1, so 2 is the first index out of range.
    armature->playWithIndex(2);
    EXPECT_TRUE(log.contains("guangquan: movement not found: spin"));
    EXPECT_TRUE(log.contains("guangquan: no movement at index 2"));
    // Both failed requests must leave the movement already playing in place, and the tree dump
    // must report that same one.
    EXPECT_EQ(armature->getCurrentMovementID(), "loading");
    EXPECT_NE(engine::dumpTree(armature).find("armature=\"guangquan\" movement=\"loading\""), std::string::npos);
}

}  // namespace
