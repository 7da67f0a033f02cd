#pragma once

#include <array>
#include <string>

#include "core/ControlObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

/// The daily check-in: the character's counters, when the next check-in may be asked,
/// the milestone gifts with their chances, what every check-in brings, and four buttons:
/// the check-in and three shortcuts of the host. The server decides the check-in; the
/// popup only asks its host.
class AdsGifttime : public PopupView {
public:
    static constexpr int kTag = tags::kAdsGifttime;
    static constexpr int kZ = 500;
    static constexpr int kMenuTag = 222;
    static constexpr int kCellMenuTag = 21;
    static constexpr int kTitleTag = 1;
    static constexpr int kIconTag = 10;
    static constexpr int kButtons = 4;
    /// The check-in's question when the character is not saved to the logged-in account.
    static constexpr int kAccountQuestion = -5555;

    static AdsGifttime* create();
    bool init() override;
    ~AdsGifttime() override;

    /// Both menus (the host calls it with true when its question is dismissed).
    void setEnable(bool enabled) override;

    // --- button callbacks
    void menuNap1Callback();
    void menuNapCallback(int button);
    void menuCloseCallback();
    void menuItemCallback(ControlObject* cell);

    /// Button 1 to 4.
    engine::MenuItemSprite* getButton(int number) const;
    const engine::RefVector<ControlObject>& getCells() const { return cells_; }
    /// The x positions of buttons 1 to 4 for that local time and draw (0-99).
    static std::array<int, kButtons> buttonPlaces(int hour, int minute, int draw);

    std::string getDescription() const override { return "AdsGifttime"; }

    AdsGifttime() = default;

protected:
    void buildContent() override;

private:
    void addFigure();
    void addButtons();
    void iniView();
    void addLine(const std::string& text, float left, float y, engine::Color3B colour);
    void addCells();
    bool isVietnamese() const;

    engine::RefVector<engine::MenuItemSprite> buttons_;
    engine::RefVector<ControlObject> cells_;
};

}  // namespace game
