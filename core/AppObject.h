#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;

/// One row of a ListApp: a framed node with at most one button and three values. The
/// owner adds its own labels and sprites as children.
class AppObject : public engine::Sprite {
public:
    static constexpr int kMenuTag = 2;
    static constexpr int kCaptionTag = 55;

    static AppObject* create();
    bool init() override;
    ~AppObject() override;

    /// Shows the frame and puts the row's lower-left corner at (x, y) in its cell.
    void setPro(const std::string& frameName, float x, float y);
    /// Comes before addButton when the button has a caption.
    void setDelegate(ActionDelegate* delegate, int actionCode);
    /// The row's one button, centred at (x, y); a text id above 0 gives it a caption.
    void addButton(const std::string& normalFrame, const std::string& disabledFrame, int textId, float x, float y,
                   bool enabled);
    /// Ignored by a row without a button.
    void setEnable(bool enabled);
    engine::MenuItemSprite* getButton() const { return button_.get(); }

    std::string getDescription() const override { return "AppObject"; }

    // --- values, all 0 at creation
    IntCell rowId;        ///< reported by a touch on the row and by the button
    IntCell secondValue;  ///< free for the owner; never reported
    IntCell thirdValue;   ///< reported by the button as its third argument
    IntCell actionCode;   ///< first argument of the button's report

    AppObject() = default;

private:
    void menuButtonCallback();

    ActionDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::MenuItemSprite> button_;
};

}  // namespace game
