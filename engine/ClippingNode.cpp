/*
 * Keeps a stencil's running state in step with the node it clips and works out which world points
 * that stencil hides. The stencil is held apart from the children, so enter, exit and cleanup are
 * passed on to it by hand. Any path that swaps or drops it must first let it exit if it is
 * running.
 */
#include "engine/ClippingNode.h"

#include "engine/SceneDump.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // The old stencil exits while stencil_ still refers to it; assigning first could destroy it
    // before its onExit ran.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

bool ClippingNode::clipsOut(const Vec2& worldPoint) const {
    if (!stencil_) return false;
    const Size& size = stencil_->getContentSize();
    // The stencil is not a child, so its path to the world is put together here from its own
    // transform and this node's.
    const AffineTransform stencilToWorld = getNodeToWorldTransform().concat(stencil_->getNodeToParentTransform());
    const bool inside = stencilToWorld.applyToRect(Rect(0, 0, size.width, size.height)).containsPoint(worldPoint);
    return inverted_ ? inside : !inside;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    // Mirrors onEnter: the stencil enters after the node and leaves before it.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::appendDumpAttributes(std::string& line) const {
    if (inverted_) line += " inverted=1";
    line += " alphaThreshold=" + formatDumpNumber(alphaThreshold_);
    if (!stencil_) return;
    line += " stencil=[" + stencil_->getDescription();
    const auto pair = [](float a, float b) { return "(" + formatDumpNumber(a) + "," + formatDumpNumber(b) + ")"; };
    line += " pos=" + pair(stencil_->getPositionX(), stencil_->getPositionY());
    line += " scale=" + pair(stencil_->getScaleX(), stencil_->getScaleY());
    stencil_->appendDumpAttributes(line);
    line += "]";
}

}  // namespace engine
