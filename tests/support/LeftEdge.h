#pragma once

#include "engine/Node.h"

namespace testsupport {

/// Where a node's box begins on the x axis of its parent, whatever its anchor.
inline float leftEdgeOf(const engine::Node& node) {
    return node.getPositionX() - node.getContentSize().width * node.getScaleX() * node.getAnchorPoint().x;
}

}  // namespace testsupport
