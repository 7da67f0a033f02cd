#pragma once

#include "engine/Node.h"

namespace engine {

/// A full-window node: content size of the window, anchored at its centre so that a
/// scale pivots about the window centre, positioned by its lower-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getDescription() const override { return "Layer"; }

    Layer() = default;
};

}  // namespace engine
