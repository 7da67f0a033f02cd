#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

/// A button of a Menu. The menu shows it selected while the finger that pressed it is on
/// it, and activates it when that finger lifts on it. A disabled or hidden item never
/// fires. Anchored at its centre.
class MenuItem : public Node {
public:
    /// Receives the item itself.
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    std::string getDescription() const override { return "MenuItem"; }
    /// ` enabled=0` while disabled, ` selected=1` while pressed.
    void appendDumpAttributes(std::string& line) const override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback when enabled. The item stays alive until the frame ends, so a
    /// callback may remove the item or its whole menu.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Whether the world point lies on the item's content rectangle.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
