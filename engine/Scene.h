#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of the tree the director runs.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override { return "Scene"; }

    Scene() = default;
};

}  // namespace engine
