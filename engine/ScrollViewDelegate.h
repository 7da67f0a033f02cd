#pragma once

namespace engine {

class ScrollView;

/// Told when a scroll view's content moves. Nothing zooms in our engine; the slot exists
/// for owners that keep the platform's callback order.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

}  // namespace engine
