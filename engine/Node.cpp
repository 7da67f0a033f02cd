/*
 * Keeps the scene tree and what flows through it: child ownership, drawing order, geometry, colour
 * and running state. A parent retains its children in a list sorted by z order; addChild and
 * detachChild also start and stop a child when the tree is running. Displayed colour and opacity
 * are pushed from parent to child at each change, while transforms are cached per node and
 * combined along the parent chain on request. Actions and timers live in the Director's managers
 * under the node as target, and follow its running state.
 */
#include "engine/Node.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// The managers refer to this node as a target, so they must drop it before it is gone.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getScheduler().unscheduleAllForTarget(this);
    director->getActionManager().forgetTarget(this);
    director->getTouchDispatcher().removeListenersForNode(this);
    std::vector<Node*> children;
    // The list is emptied first, and each child loses its parent pointer before the release, so a
    // child that someone else still holds does not point at a dead parent.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- tree

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

// The parent's retain is balanced by the release in detachChild. A child that already has a parent
// is refused, not moved; the caller has to remove it first.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        logTagged("node", "addChild: child already has a parent");
        return;
    }
    child->retain();
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // The child's displayed values depend on its new parent, so they are computed again here,
    // before onEnter can read them.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    if (running_) child->onEnter();
}

// upper_bound puts the child after siblings of equal z: with z values 0, 0, 1, a new child of z 0
// goes to index 2. Equal children thus stay in the order they were added.
void Node::insertChild(Node* child) {
    const auto position = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                                           [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Climbs to the root of the tree; the result is null when that root is not a Scene, as in a
// detached subtree.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// onExit and cleanup run while the child is still linked, so they can reach the parent. The
// release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Searched only now: the calls above may change the list, and an earlier iterator could be
    // stale.
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children = children_;
    // The extra retain keeps each pointer valid while exit callbacks run. A child that such a
    // callback has already detached fails the parent check below and just loses this retain.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) detachChild(child, cleanup);
        child->release();
    }
}

// The parent's reference may be the last one, so this node may be gone when the call returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Stops actions and timers for the whole subtree but leaves the tree itself as it is.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely([](Node* child) { child->cleanup(); });
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Taken out before the new insert, so that the list searched by insertChild is sorted. The
    // node lands in front of siblings that already have the new z.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this);
}

template <typename F>
void Node::forEachChildSafely(F&& f) {
    if (children_.empty()) return;
    // Callbacks may change the child list; walk a retained copy.
    std::vector<Node*> children = children_;
    for (Node* child : children) child->retain();
    for (Node* child : children) f(child);
    for (Node* child : children) child->release();
}

// --- geometry

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_) return false;
    return true;
}

// Rebuilds the cached transform and bounding box. For size 100 by 50, anchor (0.5, 0.5), position
// (10, 20), scale 2 and no rotation, the anchor is (50, 25), tx is 10 - 100 = -90 and ty is 20 -
// 50 = -30, so the box starts at (-90, -30) and measures 200 by 100.
void Node::refreshGeometry() const {
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // The added anchor cancels the one subtracted below when there is no scale or turn, which puts
    // the lower-left corner at the position. Scale and rotation still pivot about the anchor.
    if (ignoreAnchorPointForPosition_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Nodes move far more often than they turn: the turn's cosine and sine are kept.
    // Compared bit for bit, so -0 keeps the sine of -0.
    if (std::bit_cast<std::uint32_t>(rotation_) != std::bit_cast<std::uint32_t>(turnRotation_)) {
        const double radians = rotation_ * std::numbers::pi / 180.0;
        turnCos_ = static_cast<float>(std::cos(radians));
        turnSin_ = static_cast<float>(std::sin(radians));
        turnRotation_ = rotation_;
    }
    const float cosR = turnCos_;
    const float sinR = turnSin_;
    // translate(x, y) * rotate(clockwise) * scale * translate(-anchor)
    AffineTransform t;
    // At 90 degrees a is 0 and b is -1, so (1, 0) maps to (0, -1): clockwise with y pointing up.
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    toParent_ = t;
    boundingBox_ = t.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
    geometryDirty_ = false;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is wrapped around the result so far, so a point passes through
    // this node's transform first and the root's last.
    for (const Node* node = parent_; node; node = node->parent_) t = node->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// --- colour and opacity

void Node::setColor(const Color3B& color) {
    color_ = color;
    const Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white();
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    const std::uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is an int, so it can't overflow the byte before the division, which rounds down:
    // 128 under a parent at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading, children get 255, the neutral value, and show their own opacity in full.
    const std::uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    const Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // Setting the unchanged value again sends the new cascade choice down to the children.
    setOpacity(opacity_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    setColor(color_);
}

// --- lifecycle

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters through addChild; the copied list
    // does not hold it.
    running_ = true;
    forEachChildSafely([](Node* child) {
        if (!child->running_) child->onEnter();
    });
    // Last, so this node's timers and actions start after its children have entered.
    resume();
}

void Node::onExit() {
    pause();
    // Cleared before the walk, so a child added by an exit callback is not entered.
    running_ = false;
    forEachChildSafely([](Node* child) {
        if (child->running_) child->onExit();
    });
}

// Covers this node alone; its children are paused and resumed by their own onExit and onEnter.
void Node::pause() {
    Director::getInstance()->getScheduler().pauseTarget(this);
    Director::getInstance()->getActionManager().pauseTarget(this);
}

void Node::resume() {
    Director::getInstance()->getScheduler().resumeTarget(this);
    Director::getInstance()->getActionManager().resumeTarget(this);
}

// --- actions

Action* Node::runAction(Action* action) {
    // Outside a running tree the action is added paused, and resume in onEnter sets it going. The
    // timers below do the same.
    Director::getInstance()->getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), interval, repeat, delay,
                                                     !running_);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, and the wait lies wholly in the delay.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The lambda holds a bare this; the destructor's unscheduleAllForTarget keeps it from being
    // called on a dead node.
    Director::getInstance()->getScheduler().scheduleUpdate(this, [this](float dt) { update(dt); }, 0, !running_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler().unscheduleUpdate(this); }

}  // namespace engine
