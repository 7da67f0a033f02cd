#pragma once

#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace engine {
class EditBox;
}

namespace game {

class ActionDelegate;
class PlayerClass;

/// The server gift-code popup: checks the typed code's form and the cooldown between
/// sends, then reports the code to its host, which sends it. The server judges the code.
class OpenGiftcodeOnline : public engine::Sprite, public engine::EditBoxDelegate {
public:
    static constexpr int kTag = 2001;
    static constexpr int kFormTag = 552;
    static constexpr int kMenuTag = 110;
    static constexpr int kTitleTag = 1;
    static constexpr int kCodeBoxTag = 71;
    // --- reports: (kTag, kSend) send the code, (kTag, kClosed) closed
    static constexpr int kSend = 1;
    static constexpr int kClosed = 0;

    static OpenGiftcodeOnline* create();
    bool init() override;
    ~OpenGiftcodeOnline() override;

    void setDelegate(ActionDelegate* host) { host_ = host; }
    /// Builds the form and opens.
    void setPlayer(PlayerClass* player);
    std::string getCode() const;

    // --- text box
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // --- for tests
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::EditBox* getCodeBox() const { return codeBox_.get(); }
    engine::MenuItemSprite* getReceiveButton() const { return receiveButton_.get(); }
    engine::MenuItemSprite* getSupportButton() const { return supportButton_.get(); }
    engine::MenuItemSprite* getCloseButton() const { return closeButton_.get(); }

    std::string getDescription() const override { return "OpenGiftcodeOnline"; }

    OpenGiftcodeOnline() = default;

private:
    void setControlsEnabled(bool enabled);
    void refuse(const std::string& text);
    void menuNap1Callback();
    void menuNap2Callback();
    void menuGuideCallback();
    void menuCloseCallback();

    ActionDelegate* host_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<engine::Sprite> form_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::EditBox> codeBox_;
    engine::RefPtr<engine::MenuItemSprite> receiveButton_;
    engine::RefPtr<engine::MenuItemSprite> supportButton_;
    engine::RefPtr<engine::MenuItemSprite> guideButton_;
    engine::RefPtr<engine::MenuItemSprite> closeButton_;
};

}  // namespace game
