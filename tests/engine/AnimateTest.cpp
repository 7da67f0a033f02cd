/*
 * Steps sprite-frame animations forward in counted ticks and compares the picture, callback or
 * frame index reached with timings worked out by hand. The fixture loads an atlas and puts one
 * sprite on the scene; most tests run an action on that sprite, alone, followed by a callback or
 * repeated forever. The last two tests run no action and look only at how animations built by
 * number relate to the sprite frame cache and to each other.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "support/VisualsTest.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::CallFuncN;
using engine::Node;
using engine::RepeatForever;
using engine::Sequence;
using engine::Sprite;

// The sprite starts on panel.png, which is not one of the hero pictures, so a test can tell a
// sprite no animation has touched from one showing an animation frame.
class AnimateTest : public testsupport::VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        // The atlas is loaded first because the sprite on the next line is created by looking up a
        // frame name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist"));
        sprite_ = Sprite::createWithSpriteFrameName("panel.png");
        scene()->addChild(sprite_);
    }

    /// The frame name shown after each of `frames` ticks of `dt`.
    std::vector<std::string> shownPerFrame(int frames, float dt) {
        // Each entry is read after its tick, so entry 0 is the picture at time `dt`, not at time
        // zero. With 0.05 s ticks and 0.1 s per picture, entry 1 falls exactly on the first change
        // of picture.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            runFrames(1, dt);
            shown.push_back(sprite_->getFrameName());
        }
        return shown;
    }

    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, NumberedFramesComeFromTheCacheStartingAtOne) {
    const Animation* animation = Animation::createWithNumberedFrames("hero", 3, 0.08f);
    ASSERT_EQ(animation->getFrames().size(), 3u);
    const auto* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "hero" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(animation->getFrames()[i].name, name);
        // Compares addresses: the animation must hold the cache's own frame object, not an equal
        // copy.
        EXPECT_EQ(animation->getFrames()[i].frame.get(), cache->getSpriteFrameByName(name));
    }
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.24f);
    // A zero or negative count must give an animation with no frames rather than null, since the
    // result is dereferenced at once.
    EXPECT_TRUE(Animation::createWithNumberedFrames("hero", 0, 0.08f)->getFrames().empty());
    EXPECT_TRUE(Animation::createWithNumberedFrames("hero", -2, 0.08f)->getFrames().empty());
}

TEST_F(AnimateTest, PlaysEachFrameForItsDelayThenCallsBackOnce) {
    // Holds the director's frame number for each call, so one comparison checks both when the
    // callback ran and that it ran once.
    std::vector<unsigned long> calls;
    Node* calledWith = nullptr;
    sprite_->runAction(Sequence::create(Animate::create(Animation::createWithNumberedFrames("hero", 3, 0.1f)),
                                        CallFuncN::create([&](Node* node) {
                                            calls.push_back(director().getTotalFrames());
                                            calledWith = node;
                                        })));
    EXPECT_EQ(sprite_->getFrameName(), "hero1.png");  // the first frame shows at once

    // A tick that lands on a boundary already shows the next picture: 0.10 s gives hero2 and 0.20
    // s gives hero3. From 0.30 s the animation is over and hero3 stays.
    const std::vector<std::string> expected = {"hero1.png", "hero2.png", "hero2.png", "hero3.png",
                                               "hero3.png", "hero3.png", "hero3.png", "hero3.png"};
    EXPECT_EQ(shownPerFrame(8, 0.05f), expected);
    // 3 frames x 0.1 s: done on the sixth frame of 0.05 s, and only once.
    EXPECT_EQ(calls, std::vector<unsigned long>{6});
    EXPECT_EQ(calledWith, sprite_);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, OneShotAtSixtyFramesASecondCallsBackAfterTheWholeDuration) {
    // 3 frames of 0.08 s: 0.24 s is 14.4 frames, so the call comes on frame 15.
    int calls = 0;
    sprite_->runAction(Sequence::create(Animate::create(Animation::createWithNumberedFrames("hero", 3, 0.08f)),
                                        CallFuncN::create([&](Node*) { ++calls; })));
    // 14 frames are about 0.233 s, still short of 0.24 s; the 15th reaches 0.25 s.
    runFrames(14);
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    runFrames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimateTest, ForeverLoopsBackToTheFirstFrame) {
    sprite_->runAction(RepeatForever::create(Animate::create(Animation::createWithNumberedFrames("hero", 3, 0.1f))));
    // The sixth tick reaches 0.30 s, the end of the first pass, and must show hero1 rather than
    // hold hero3. The second pass wraps the same way on the twelfth tick, at 0.60 s.
    const std::vector<std::string> expected = {"hero1.png", "hero2.png", "hero2.png", "hero3.png",
                                               "hero3.png", "hero1.png", "hero1.png", "hero2.png",
                                               "hero2.png", "hero3.png", "hero3.png", "hero1.png"};
    EXPECT_EQ(shownPerFrame(12, 0.05f), expected);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
}

TEST_F(AnimateTest, StoppingLeavesTheFrameReached) {
    sprite_->runAction(Animate::create(Animation::createWithNumberedFrames("hero", 3, 0.1f)));
    // Three ticks reach 0.15 s, inside the slot of hero2. The ten ticks after the stop would have
    // carried a running action past its end.
    runFrames(3, 0.05f);
    sprite_->stopAllActions();
    runFrames(10, 0.05f);
    EXPECT_EQ(sprite_->getFrameName(), "hero2.png");
}

TEST_F(AnimateTest, MissingFrameKeepsItsTimeSlot) {
    engine::LogCapture log;
    // hero4.png is not in the atlas: one line when the animation is built, and four slots still.
    Animation* animation = Animation::createWithNumberedFrames("hero", 4, 0.1f);
    EXPECT_EQ(log.count("missing sprite frame hero4.png"), 1);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);

    int calls = 0;
    sprite_->runAction(Sequence::create(Animate::create(animation), CallFuncN::create([&](Node*) { ++calls; })));
    // Seven ticks reach 0.35 s, inside the empty fourth slot (0.3 to 0.4 s). The callback is still
    // due at 0.4 s, on the eighth tick, so the gap must not shorten the run.
    runFrames(7, 0.05f);
    EXPECT_EQ(sprite_->getFrameName(), "hero3.png");  // the missing slot shows nothing new
    EXPECT_EQ(calls, 0);
    runFrames(1, 0.05f);
    EXPECT_EQ(calls, 1);
    // Still the one line from building the animation: playing through the gap must not log again.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AnimateTest, EmptyAnimationCallsBackOnTheFirstFrame) {
    int calls = 0;
    sprite_->runAction(Sequence::create(Animate::create(Animation::createWithNumberedFrames("hero", 0, 0.08f)),
                                        CallFuncN::create([&](Node*) { ++calls; })));
    // With no frames the duration is zero, so the first tick is enough to pass through the
    // animation and reach the callback. The sprite keeps the picture it had.
    runFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite_->getFrameName(), "panel.png");
}

TEST_F(AnimateTest, LoopsOfTheAnimationPlayInOneRun) {
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : {"hero1.png", "hero2.png"})
        frames.push_back(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    // Held here: the action manager lets go of it when it is done.
    const engine::RefPtr<Animate> animate = Animate::create(Animation::create(frames, 0.1f, 2));
    // 2 frames x 0.1 s x 2 loops; the loops belong to the animation, so one action covers them
    // all.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite_->runAction(animate.get());
    std::vector<int> indices;
    for (int i = 0; i < 8; ++i) {
        runFrames(1, 0.05f);
        indices.push_back(animate->getCurrentFrameIndex());
    }
    // The index returns to 0 at 0.20 s, where the second loop begins, but at 0.40 s it stays at 1:
    // the end of the last loop rests on the last frame instead of wrapping.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 1}));
}

TEST_F(AnimateTest, NumberedFramesFollowEveryChangeOfTheFrameCache) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    // Builds a new animation on every call and returns the frame addresses it holds, with null for
    // a name the cache lacks.
    const auto framesOf = [](int count) {
        std::vector<const engine::SpriteFrame*> shown;
        for (const Animation::Frame& frame : Animation::createWithNumberedFrames("hero", count, 0.1f)->getFrames())
            shown.push_back(frame.frame.get());
        return shown;
    };
    ASSERT_EQ(framesOf(3).size(), 3u);
    ASSERT_EQ(framesOf(4).back(), nullptr);  // hero4.png is not in the atlas

    // `expected` is a function, not a stored list, because it reads the cache and must do so after
    // `apply` has run.
    struct Change {
        const char* what;
        std::function<void()> apply;
        int count;
        std::function<std::vector<const engine::SpriteFrame*>()> expected;
    };
    // Held for the whole test, so its address stays valid for comparison even after the cache has
    // dropped it.
    const engine::RefPtr<engine::SpriteFrame> replacement = engine::SpriteFrame::create("other.png", {0, 0, 8, 8});
    // The order matters, because each change acts on the cache the previous ones left. After the
    // removal of hero1, for example, hero2 is still `replacement`, and the reload then brings both
    // back from the atlas.
    const std::vector<Change> changes = {
        {"a frame replaced", [&] { cache->addSpriteFrame(replacement.get(), "hero2.png"); }, 3,
         [&] { return std::vector<const engine::SpriteFrame*>{cache->getSpriteFrameByName("hero1.png"), replacement.get(),
                                                            cache->getSpriteFrameByName("hero3.png")}; }},
        {"a missing frame added", [&] { cache->addSpriteFrame(replacement.get(), "hero4.png"); }, 4,
         [&] { return std::vector<const engine::SpriteFrame*>{cache->getSpriteFrameByName("hero1.png"), replacement.get(),
                                                            cache->getSpriteFrameByName("hero3.png"), replacement.get()}; }},
        {"a frame removed", [&] { cache->removeSpriteFrameByName("hero1.png"); }, 2,
         [&] { return std::vector<const engine::SpriteFrame*>{nullptr, replacement.get()}; }},
        {"the atlas reloaded", [&] { cache->addSpriteFramesWithFile(fixture("atlas.plist")); }, 2,
         [&] { return std::vector<const engine::SpriteFrame*>{cache->getSpriteFrameByName("hero1.png"),
                                                            cache->getSpriteFrameByName("hero2.png")}; }},
        {"the atlas unloaded", [&] { cache->removeSpriteFramesFromFile(fixture("atlas.plist")); }, 2,
         [&] { return std::vector<const engine::SpriteFrame*>{nullptr, nullptr}; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The result is dropped on purpose: a lookup remembered from this call would be out of
        // date after the change and fail the comparison below.
        framesOf(change.count);  // looked up before the change
        change.apply();
        const std::vector<const engine::SpriteFrame*> expected = change.expected();
        EXPECT_EQ(framesOf(change.count), expected);
    }
}

TEST_F(AnimateTest, ChangingOneNumberedAnimationLeavesItsLookAlikesAlone) {
    // Both animations use the same prefix and count and differ only in delay, so any frame list
    // shared between them would show the edits made to `changed`.
    Animation* changed = Animation::createWithNumberedFrames("hero", 2, 0.1f);
    const Animation* alike = Animation::createWithNumberedFrames("hero", 2, 0.2f);
    changed->addSpriteFrameWithName("hero3.png");
    changed->setDelayPerUnit(0.3f);
    EXPECT_EQ(changed->getFrames().size(), 3u);
    EXPECT_EQ(alike->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(alike->getDuration(), 0.4f);
    // Same arguments as `changed` had when it was built: a new request must give the two original
    // frames, not the edited three.
    EXPECT_EQ(Animation::createWithNumberedFrames("hero", 2, 0.1f)->getFrames().size(), 2u);
    // The lists are separate, but the sprite frames inside them are the same objects.
    EXPECT_EQ(changed->getFrames()[0].frame.get(), alike->getFrames()[0].frame.get());
}

}  // namespace
