#pragma once

#include <string>

#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

namespace game {

/// The city's rename popup (tag 100): a name box on the account popups' panel. The first
/// rename is free, every later one takes 200 premium; a name follows the rule of a new
/// character's. It reports (100, 1) once renamed and (100, 0) when its close has run.
class OpenName : public PopupView, public engine::EditBoxDelegate {
public:
    static constexpr int kTag = tags::kOpenName;
    static constexpr int kZ = 1000;
    static constexpr int kPrice = 200;
    // --- on the panel
    static constexpr int kFormTag = 552;
    static constexpr int kTitleTag = 1;
    static constexpr int kNameBoxTag = 71;
    static constexpr int kPromptTag = 72;
    static constexpr int kMenuTag = 110;
    // --- reports
    static constexpr int kRenamed = 1;
    static constexpr int kClosed = 0;
    /// (1, 1): the currency labels changed.
    static constexpr int kCurrencyCode = 1;
    static constexpr const char* kBadName = "Tên nhân vật không hợp lệ (5-20 ký tự)";

    static OpenName* create();
    bool init() override;
    ~OpenName() override;

    /// The menu 110 and the name box together.
    void setEnable(bool enabled) override;
    static bool checkName(const std::string& name);
    /// Renames with the box's text, the premium taken first for a paid rename.
    void sendChangeName();

    // --- text box
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // --- buttons
    void menuNap1Callback();
    void menuCloseCallback();

    engine::EditBox* getNameBox() const { return nameBox_.get(); }
    engine::MenuItemSprite* getOkButton() const { return okButton_.get(); }
    engine::Menu* getMenu() const;
    engine::Label* getPrompt() const;

    std::string getDescription() const override { return "OpenName"; }

    OpenName() = default;

protected:
    void buildContent() override;

private:
    void addPriceLine();
    /// The premium read through the guarded accessors; -1 when it does not verify.
    int premium() const;
    bool payPrice();
    void refusePayment();

    engine::RefPtr<engine::Sprite> form_;
    engine::RefPtr<engine::EditBox> nameBox_;
    engine::RefPtr<engine::MenuItemSprite> okButton_;
};

}  // namespace game
