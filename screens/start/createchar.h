#pragma once

#include <string>

#include "core/GameLayer.h"
#include "engine/EditBoxDelegate.h"
#include "screens/start/CharacterCreator.h"

namespace engine {
class EditBox;
}

namespace game {

/// Character creation (screen model 11): a name box, a preview of what a new character
/// starts with, Create and Back. It sends no requests, so it has no CaseDelegate.
class createchar : public GameLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kBackgroundTag = 30;
    /// The screen's button menu.
    static constexpr int kButtonsTag = 6;
    static constexpr int kNameBoxTag = 71;
    static constexpr int kNameLabelTag = 11;
    static constexpr int kLevelLabelTag = 12;
    static constexpr int kFirstBuildingTag = 21;
    static constexpr const char* kBadNameToast = "Tên nhân vật không hợp lệ (5-20 ký tự)";

    static createchar* create();
    bool init() override;
    ~createchar() override;

    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    /// Builds the whole screen.
    void setPlayer(PlayerClass* player);
    void iniView();

    // --- buttons and keys
    void menuCreateCallback();
    void createcharCloseCallback();
    void onKeyReleased(int keyCode) override;

    /// Turns the name into the device's character (see CharacterCreator).
    void createHero(const std::string& name);
    void saveItemIn();

    // --- EditBoxDelegate
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override {}
    void editBoxReturn(engine::EditBox* box) override {}

    std::string getDescription() const override { return "createchar"; }

    createchar() = default;

private:
    void backToSelect();
    void setControlsEnabled(bool enabled);
    const std::string& text(int id) const;
    void click();

    CreationCells cells_;
};

}  // namespace game
