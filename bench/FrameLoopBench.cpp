/*
 * Times one Director tick at a 1/60 s step, once with no scene built after a reset and once over a
 * tree of 10,000 nodes that carry repeating actions and visibility timers. Both cases use the one
 * shared director, so each resets it before its own set-up, and the busy case resets it again at
 * the end so its tree does not reach a later benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBranches = 100;
constexpr int kLeavesPerBranch = 99;  // with the branches: 10,000 nodes below the scene
constexpr int kEveryNthRunsAnAction = 10;
constexpr int kEveryNthHasATimer = 50;

// The move pair cancels out and the fade and scale pairs end on fixed values, so endless repeats
// do not drift; only the rotation keeps adding 90 degrees.
engine::FiniteTimeAction* cycleFor(int index) {
    using namespace engine;
    switch (index % 4) {
        case 0: return Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)));
        case 1: return Sequence::create(FadeTo::create(0.4f, 64), FadeTo::create(0.4f, 255));
        case 2: return RotateBy::create(1.0f, 90.0f);
        default:
            return Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f), DelayTime::create(0.1f),
                                    CallFunc::create([] {}));
    }
}

/// Gives every tenth node a repeating action and every fiftieth a timer (half on the
/// one-second clock, half on the battle's 0.0165 s step).
void animate(engine::Node* node, int index, int& actions) {
    if (index % kEveryNthRunsAnAction == 0) {
        // Dividing by ten first makes all four cycles occur: indices 0, 10, 20, 30 give cases 0 to
        // 3. The raw index would give only cases 0 and 2.
        node->runAction(engine::RepeatForever::create(cycleFor(index / kEveryNthRunsAnAction)));
        ++actions;
    }
    if (index % kEveryNthHasATimer == 0) {
        // Index 0 gets 1 s, 50 gets 0.0165 s, 100 gets 1 s again. The short interval lies just
        // under one 0.01667 s tick.
        const float interval = (index / kEveryNthHasATimer) % 2 == 0 ? 1.0f : 0.0165f;
        node->schedule([node](float) { node->setVisible(!node->isVisible()); }, interval, "tick");
    }
}

/// A scene of 10,000 nodes in two levels; returns how many actions run.
int buildBusyScene() {
    engine::Director::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    int index = 0;
    int actions = 0;
    for (int b = 0; b < kBranches; ++b) {
        engine::Node* branch = engine::Node::create();
        scene->addChild(branch, b % 3);
        // Branch b has index 100 * b, so every branch gets an action and a one-second timer; the
        // short timers all fall on leaves.
        animate(branch, index++, actions);
        for (int l = 0; l < kLeavesPerBranch; ++l) {
            engine::Node* leaf = engine::Node::create();
            leaf->setPosition(static_cast<float>(l * 8), static_cast<float>(b * 5));
            branch->addChild(leaf, l % 5);
            animate(leaf, index++, actions);
        }
    }
    engine::Director::getInstance()->tick(kFrame);  // settle the pool before timing
    return actions;
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Director::reset();
    for (auto _ : state) engine::Director::getInstance()->tick(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_BusyFrame(benchmark::State& state) {
    const int actions = buildBusyScene();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->tick(kFrame);
    state.counters["actions"] = actions;
    engine::Director::reset();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
