#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace testsupport {

/// An engine test with a running scene, for nodes that must be in the tree to tick.
class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    /// A bare node added to the running scene.
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }

    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
