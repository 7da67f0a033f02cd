#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

/// The city's extension menu (tag 2034): a side panel of image buttons leading to the
/// shops, rankings, quests, guide and the character exit. It acts on nothing itself:
/// every button reports (2034, code, 0, 0) and the city opens what the code names.
class ButtonView : public PopupView {
public:
    static constexpr int kTag = tags::kButtonView;
    static constexpr int kCloseMenuTag = 222;
    static constexpr int kButtonMenuTag = 111;
    static constexpr int kCloseCode = 0;
    /// The gold-set button, offered only to a client whose clock was never caught running fast.
    static constexpr int kGoldSetsCode = 4;

    static ButtonView* create();
    bool init() override;
    ~ButtonView() override;

    /// Switches the close button's menu.
    void setEnable(bool enabled) override;

    void menuCloseCallback();
    void menuItemCallback(ControlObject* button);

    const engine::RefVector<ControlObject>& getButtons() const { return buttons_; }

    std::string getDescription() const override { return "ButtonView"; }

    ButtonView() = default;

protected:
    /// The panel and its close button, then the buttons when the character passes its checks.
    void buildContent() override;

private:
    bool characterHolds() const;
    void addButtons();
    void report(int code);

    engine::RefVector<ControlObject> buttons_;
};

}  // namespace game
