#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// A frame's worth of nodes coming and going (shots, floating numbers, impact effects)
// while other nodes keep their actions running, against the same churn with no action
// running at all: entering, leaving and being destroyed must not cost more because
// other nodes have actions.
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBusyNodes = 1000;
constexpr int kChurnPerFrame = 50;

/// A running scene with kBusyNodes still nodes, each running an endless action when asked.
engine::Node* buildScene(bool withActions) {
    engine::Director::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    for (int k = 0; k < kBusyNodes; ++k) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        if (withActions)
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.5f, engine::Vec2(10, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)))));
    }
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    engine::Director::getInstance()->tick(kFrame);  // settle the pool before timing
    return holder;
}

/// Nodes made, added under a running parent, taken off with cleanup and destroyed.
void churn(engine::Node& holder) {
    engine::Node* made[kChurnPerFrame];
    for (engine::Node*& node : made) {
        node = engine::Node::create();
        holder.addChild(node);
    }
    for (engine::Node* node : made) node->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::instance().drain();
}

void runChurn(benchmark::State& state, bool withActions) {
    engine::Node* holder = buildScene(withActions);
    for (auto _ : state) churn(*holder);
    state.counters["running_actions"] = withActions ? kBusyNodes : 0;
    engine::Director::reset();
}

void BM_NodeChurnUnderActions(benchmark::State& state) { runChurn(state, true); }
BENCHMARK(BM_NodeChurnUnderActions)->Unit(benchmark::kMicrosecond);

void BM_NodeChurnUnderActions_Floor(benchmark::State& state) { runChurn(state, false); }
BENCHMARK(BM_NodeChurnUnderActions_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
