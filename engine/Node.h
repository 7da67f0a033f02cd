#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class ActionManager;
struct ActionEntry;
class Scene;

/// A node of the scene tree. Children are kept in draw order: ascending z, and equal
/// z in the order they were added. A parent holds one reference to each child.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    using TimerCallback = std::function<void(float)>;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    /// Stops every action and timer of this node and of its whole subtree.
    virtual void cleanup();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    // --- geometry
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position) { position_ = position; geometryDirty_ = true; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; geometryDirty_ = true; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the lower-left corner; scale and rotation still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; geometryDirty_ = true; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; geometryDirty_ = true; }

    float getScale() const { return scaleX_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; geometryDirty_ = true; }
    void setScale(float scaleX, float scaleY) { scaleX_ = scaleX; scaleY_ = scaleY; geometryDirty_ = true; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float scaleX) { scaleX_ = scaleX; geometryDirty_ = true; }
    virtual void setScaleY(float scaleY) { scaleY_ = scaleY; geometryDirty_ = true; }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; geometryDirty_ = true; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible itself and through every ancestor.
    bool isVisibleInTree() const;

    AffineTransform getNodeToParentTransform() const {
        if (geometryDirty_) refreshGeometry();
        return toParent_;
    }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const {
        if (geometryDirty_) refreshGeometry();
        return boundingBox_;
    }

    // --- colour and opacity
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- lifecycle
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers; scheduling a key again replaces the old timer
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    /// Pauses or resumes this node's own timers and actions.
    void pause();
    void resume();

    // --- scene dump
    /// Class name shown in the scene dump.
    virtual std::string getDescription() const { return "Node"; }
    /// Appends " key=value" attributes particular to the node type.
    virtual void appendDumpAttributes(std::string& line) const {}

    Node();

protected:
    void setParent(Node* parent) { parent_ = parent; }

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    template <typename F> void forEachChildSafely(F&& f);
    void refreshGeometry() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    // Hit scans read the box far more often than a node moves: both are worked out again
    // only after a geometry setter ran.
    mutable bool geometryDirty_ = true;
    mutable AffineTransform toParent_;
    mutable Rect boundingBox_;
    // cos and sin of the rotation the transform was last worked out for (0 at first).
    mutable float turnRotation_ = 0.0f;
    mutable float turnCos_ = 1.0f;
    mutable float turnSin_ = 0.0f;

    Color3B color_;
    Color3B displayedColor_;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;

    // The node's running actions in start order, linked by the action manager, so
    // finding them needs no look-up however many actions run elsewhere.
    friend class ActionManager;
    ActionEntry* firstAction_ = nullptr;
    ActionEntry* lastAction_ = nullptr;
    std::size_t actionCount_ = 0;
};

}  // namespace engine
