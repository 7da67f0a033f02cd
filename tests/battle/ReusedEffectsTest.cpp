// Floating numbers and impact effects shown again once they have finished: every frame
// of a reused one matches a newly made one, and one that is still held, changed or out
// of date with the sprite-frame cache is never reused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FireLooks.h"
#include "battle/FloatingNumbers.h"
#include "battle/ImpactEffects.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/SceneTest.h"

namespace {

constexpr const char* kFont = "blood.fnt";  // absent: the fallback metrics
constexpr int kEffect = 100001;
constexpr int kFrames = 60;  // a second: both kinds have finished well within it

/// What the player sees of a node, and what still runs on it.
std::string stateOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return std::to_string(node.getPositionX()) + "," + std::to_string(node.getPositionY()) + " z" +
           std::to_string(node.getLocalZOrder()) + " s" + std::to_string(node.getScaleX()) + "/" +
           std::to_string(node.getScaleY()) + " o" + std::to_string(node.getOpacity()) + " r" +
           std::to_string(node.getRotation()) + " w" + std::to_string(node.getContentSize().width) + " a" +
           std::to_string(node.getNumberOfRunningActions()) + (node.getParent() ? " on" : " off") +
           (sprite ? " " + sprite->getFrameName() : "") + (label ? " " + label->getString() : "");
}

class ReusedEffectsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        addEffectFrames(10);
    }
    static void finish(engine::Node* node) {
        node->stopAllActions();
        node->removeFromParentAndCleanup(true);
    }
    /// The effect's frames, each `base` + its number wide, so the width tells the frame.
    static void addEffectFrames(int base) {
        const game::EffectLook look = *game::effectLook(kEffect);
        for (int i = 1; i <= look.frames; ++i)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("effects.png", engine::Rect(0, 0, static_cast<float>(base + i), 20)),
                "fireno" + std::to_string(look.picture) + "_" + std::to_string(i) + ".png");
    }
    /// Each frame's state of the two nodes until both are done, side by side.
    void expectAlike(const engine::Node& reused, const engine::Node& fresh) {
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_EQ(stateOf(reused), stateOf(fresh));
            runFrames(1);
        }
        EXPECT_EQ(reused.getParent(), nullptr);
    }
    engine::Sprite* showEffect(game::ImpactEffects& effects, engine::Vec2 at) {
        return effects.show(*scene_, kEffect, *game::effectLook(kEffect), at, 3500);
    }

    game::FloatingNumbers numbers_{finish};
    game::ImpactEffects effects_{finish};
};

TEST_F(ReusedEffectsTest, AFinishedNumberRisesAgainJustAsANewOneUnlessSomethingHoldsIt) {
    const engine::RefPtr<engine::Label> held = numbers_.show(*scene_, kFont, "120", {100, 100}, 4000);
    numbers_.show(*scene_, kFont, "5", {100, 100}, 4000);
    EXPECT_EQ(numbers_.made(), 2u) << "one still rising is not shown again";
    runFrames(kFrames);
    EXPECT_EQ(held->getParent(), nullptr);

    game::FloatingNumbers fresh{finish};
    engine::Label* again = numbers_.show(*scene_, kFont, "Né", {300, 50}, 4000);
    EXPECT_EQ(numbers_.made(), 2u);
    EXPECT_NE(again, held.get()) << "one the test still holds is not shown again";
    expectAlike(*again, *fresh.show(*scene_, kFont, "Né", {300, 50}, 4000));
}

TEST_F(ReusedEffectsTest, AFinishedEffectPlaysAgainJustAsANewOneUnlessTurnedOrOutOfDate) {
    engine::Sprite* turned = showEffect(effects_, {10, 10});
    turned->setRotation(30.0f);  // as a caller may
    showEffect(effects_, {20, 20});
    runFrames(kFrames);

    game::ImpactEffects fresh{finish};
    engine::Sprite* again = showEffect(effects_, {200, 120});
    EXPECT_EQ(effects_.made(), 2u);
    EXPECT_NE(again, turned);
    expectAlike(*again, *showEffect(fresh, {200, 120}));

    // New frames under the same names: what the kept effects looked up is out of date.
    addEffectFrames(30);
    const engine::Sprite* redrawn = showEffect(effects_, {0, 0});
    EXPECT_NE(redrawn, again);
    EXPECT_FLOAT_EQ(redrawn->getContentSize().width, 31.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(redrawn->getContentSize().width, 31.0f);
}

TEST_F(ReusedEffectsTest, KeptEffectsThatCanNoLongerPlayAgainAreLetGoSoALongBattleKeepsFew) {
    // Effects a caller turned can never be shown again; standing oldest, they must not make
    // every later hit keep one more: the list holds no more than were ever in play at once.
    for (int i = 0; i < 6; ++i) showEffect(effects_, {10, 10})->setRotation(30.0f);
    runFrames(kFrames);
    for (int hit = 0; hit < 40; ++hit) {
        showEffect(effects_, {200, 120});
        runFrames(kFrames);
    }
    EXPECT_LE(effects_.made(), 6u);
}

}  // namespace
