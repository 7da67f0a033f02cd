#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class MenuItemSprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class ControlObject;
class HeroObject;
class NaptheDelegate;
class PlayerClass;
class RuneClass;

/// The hero screen's cultivation tab: the star item (614) raises star experience and
/// with it the stars (0-7), the experience item (615) gives experience up to the
/// character's level; above the rows, what the stars give on four star values.
class HeroViewTab10 : public engine::Sprite {
public:
    static constexpr int kStarItem = 614;
    static constexpr int kExperienceItem = 615;
    static constexpr int kRowMenuTag = 111;
    static constexpr int kButtonMenuTag = 20;
    static constexpr int kCountTag = 10;
    static constexpr int kBarTag = 11;
    static constexpr int kMarkTag = 12;
    static constexpr int kCaptionTag = 111;
    static constexpr int kMaxStars = 7;

    static HeroViewTab10* create();
    bool init() override;
    ~HeroViewTab10() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player);
    void setHeroInfoView(HeroObject* hero);

    // --- the rows
    void openItem(int, int);
    void menuItemExpClickCallback(ControlObject* row);
    void menuItemBtClickCallback(engine::MenuItemSprite* button);
    /// One item's effect on the hero; true when the row's maximum is now reached. A
    /// guard other than cultivationGuard(item id, hero type) does nothing.
    bool beginItem(ControlObject* row, engine::MenuItemSprite* button, int itemId, int guard);
    void reUpStarPhamchat();

    /// Stars 0-7 and the bar (maximum, value) of the star row at star experience s.
    struct StarBar {
        int stars = 0;
        int maximum = 0;
        int value = 0;
    };
    static StarBar starBar(int grade, int starExperience);

    ControlObject* row(int index) const;
    engine::MenuItemSprite* useButton(int index) const;
    bool isReady() const { return ready_; }

    std::string getDescription() const override { return "HeroViewTab10"; }

    HeroViewTab10() = default;

private:
    engine::Sprite* getSprite(int tag, const std::string& frame, float x, float y);
    void addRow(int index, int itemId, int count, float y);
    bool finishStarRow(ControlObject* row, engine::MenuItemSprite* button);
    bool finishExperienceRow(ControlObject* row, engine::MenuItemSprite* button, int level, int characterLevel);
    void showLevel(ControlObject* row, int level, int characterLevel);
    void showAtMaximum(ControlObject* row, engine::MenuItemSprite* button);
    void addStarTable();
    bool beginExperience(ControlObject* row, engine::MenuItemSprite* button, bool& gained);
    bool beginStar(ControlObject* row, engine::MenuItemSprite* button, bool& gained);
    void setCount(ControlObject* row, int count);
    RuneClass* barOf(ControlObject* row) const;
    bool isVietnamese() const;

    bool ready_ = true;
    HeroObject* hero_ = nullptr;
    engine::RefVector<ControlObject> rows_;
    engine::RefVector<engine::MenuItemSprite> buttons_;
    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
