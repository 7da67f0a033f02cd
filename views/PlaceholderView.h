#pragma once

#include <string>

#include "views/PopupView.h"

namespace game {

/// The least form of a popup view that is not built yet: a full-screen panel that names
/// the view it stands for, in its caption and as its class name in the scene dump, and,
/// for the full views, one close button that reports (tag, 0, 0, 0) to its host.
class PlaceholderView : public PopupView {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kCaptionTag = 1;

    static PlaceholderView* create(const std::string& viewName, int tag, bool closeButton);
    /// Created, given its host and player record, as every popup is made.
    static PlaceholderView* make(const std::string& viewName, int tag, bool closeButton, ActionDelegate* host,
                                 PlayerClass* player);
    bool init() override;

    /// Switches its button (the host's wait lock).
    void setEnable(bool enabled) override;

    std::string getDescription() const override { return viewName_; }

    PlaceholderView() = default;

private:
    void menuCloseCallback();

    std::string viewName_;
};

}  // namespace game
