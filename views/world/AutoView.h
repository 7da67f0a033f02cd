#pragma once

#include <string>
#include <vector>

#include "core/Cell.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
}

namespace game {

/// The settings popup of the running game (tag 2022): the auto-battle switches, the
/// automatic potions with their thresholds, music and effects, the two clock lines and
/// the doors out (rename in the city, the guide, leaving). Settings change in the player
/// record at the press; music and effects save at once (report 23), the rest once when
/// the popup goes away.
class AutoView : public PopupView {
public:
    static constexpr int kTag = tags::kAutoView;
    static constexpr int kZ = 1500;
    /// The city; any other mode is the battle screen's.
    static constexpr int kCityMode = 1;
    static constexpr int kBattleMode = 0;
    // --- children
    static constexpr int kMenuTag = 222;
    static constexpr int kAutoLabelTag = 211;
    static constexpr int kHpValueTag = 78;
    static constexpr int kMpValueTag = 79;
    /// The name and the exit caption share it.
    static constexpr int kNameTag = 1;
    // --- reports: (kTag, a)
    static constexpr int kClosed = 0;
    static constexpr int kAutoSwitched = 1;
    static constexpr int kRename = -1000;
    static constexpr int kExit = -2000;
    static constexpr int kGuide = -3000;
    static constexpr int kSaveConfigCode = 23;
    // --- thresholds, in percent
    static constexpr int kThresholdStep = 5;
    static constexpr int kThresholdLowest = 20;
    static constexpr int kThresholdHighest = 80;

    static AutoView* create();
    bool init() override;
    ~AutoView() override;
    /// Leaving its host, by whatever path: a dirty popup has the config saved once.
    void onExit() override;

    /// Builds the popup for `mode`; the plain form from the popup factory builds nothing.
    void setPlayer(PlayerClass* player, int mode);
    using PopupView::setPlayer;

    // --- buttons
    void menuAutoSwitchCallback();
    void menuItem1Callback();
    void menuItem5Callback();
    void menuItem9Callback();
    void menuItem6Callback();
    void menuAddBom1Callback();
    void menuDownBom1Callback();
    void menuAddBom2Callback();
    void menuDownBom2Callback();
    void menuSoundCallback();
    void menuSoundEffCallback();
    void menuChangeNameCallback();
    void menuGuideCallback();
    void menuPlayExitCallback();
    void menuCloseCallback();

    bool isDirty() const { return dirty_; }
    engine::MenuItemSprite* getRenameButton() const { return rename_; }

    std::string getDescription() const override { return "AutoView"; }

    AutoView() = default;

protected:
    void buildContent() override;

private:
    /// A threshold's value label and its two buttons.
    struct Threshold {
        engine::MenuItemSprite* raise = nullptr;
        engine::MenuItemSprite* lower = nullptr;
        int labelTag = 0;
    };

    using Press = void (AutoView::*)();

    /// A checkbox button at (25, y) showing `setting`, and its label's left edge at x 50.
    engine::MenuItemSprite* addSwitch(const FlagCell& setting, float y, Press pressed, const std::string& label);
    engine::MenuItemSprite* addButton(const std::string& frame, const std::string& disabledFrame, float x, float y,
                                      Press pressed);
    void addThreshold(Threshold& threshold, int kindText, const IntCell& value, float y, Press raise, Press lower);
    void addClockLines();
    void addDoors();
    /// Flips a switch setting and shows its new image.
    void flip(FlagCell& setting, engine::MenuItemSprite* button);
    /// The same for a setting saved when the popup goes.
    void flipAutoSetting(FlagCell& setting, engine::MenuItemSprite* button);
    void step(const Threshold& threshold, IntCell& value, int change);
    void showThreshold(const Threshold& threshold, int value);
    void showAutoLabel();
    engine::Label* addLeftLabel(const std::string& text, float left, float y, int z = 0, int tag = -1);

    Threshold hp_;
    Threshold mp_;
    bool dirty_ = false;
    int mode_ = -1;
    engine::MenuItemSprite* autoSwitch_ = nullptr;
    engine::MenuItemSprite* item1_ = nullptr;
    engine::MenuItemSprite* item5_ = nullptr;
    engine::MenuItemSprite* item9_ = nullptr;
    engine::MenuItemSprite* item6_ = nullptr;
    engine::MenuItemSprite* sound_ = nullptr;
    engine::MenuItemSprite* effects_ = nullptr;
    engine::MenuItemSprite* rename_ = nullptr;
    /// Gathered while building, for the one menu.
    std::vector<engine::MenuItem*> buttons_;
};

}  // namespace game
