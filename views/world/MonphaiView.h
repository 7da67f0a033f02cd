#pragma once

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

/// The read-only sect skill viewer: an element, then one of its hero types, then that
/// type's skills by level row, with the lines of its tree and its mirrored figure. A skill
/// icon opens the skill's definition popup through the host; nothing here changes the game.
class MonphaiView : public PopupView {
public:
    static constexpr int kTag = tags::kMonphaiView;
    static constexpr int kZ = 500;
    // --- children
    static constexpr int kTitleTag = 1;
    static constexpr int kLevelLabelTag = 10;
    static constexpr int kHeroTextTag = 51;
    static constexpr int kElementPictureTag = 52;
    static constexpr int kElementMenuTag = 110;
    static constexpr int kTypeMenuTag = 112;
    static constexpr int kSkillMenuTag = 21;
    static constexpr int kLinesTag = 22;
    static constexpr int kFigureTag = 49;
    static constexpr int kBackMenuTag = 222;
    /// Inside tag 51 and inside a skill icon.
    static constexpr int kPictureTag = 10;

    static MonphaiView* create();
    bool init() override;
    ~MonphaiView() override;

    /// Made, built, opened on `heroType` and scaled as every host shows it; the host adds it.
    static MonphaiView* make(ActionDelegate* host, PlayerClass* player, int heroType);

    /// Remembers the type for the next element change and presses its element's tab; a
    /// type without a definition chooses nothing.
    void openMonphai(int heroType);
    /// The skill table of one hero type; a type without a definition changes nothing.
    void updateMonphai(int heroType);

    void menuNguhanhCallback(ControlObject* tab);
    void menuTabCallback(ControlObject* button);
    void menuSkillCallback(ControlObject* icon);
    void menuCloseCallback();

    const engine::RefVector<ControlObject>& getElementTabs() const { return elementTabs_; }
    const engine::RefVector<ControlObject>& getTypeButtons() const { return typeButtons_; }
    const engine::RefVector<ControlObject>& getSkillIcons() const { return skillIcons_; }

    std::string getDescription() const override { return "MonphaiView"; }

    MonphaiView() = default;

protected:
    void buildContent() override;

private:
    void addFixedChildren();
    void addElementTabs();
    void addTypeButton(int heroType, int place);
    void chooseTypeButton();
    void clearTable();
    void addControlObject(int skillId, engine::Vec2 at);
    void drawTree(int heroType);
    void showFigure(int heroType, float displayScale);

    engine::RefVector<ControlObject> elementTabs_;
    engine::RefVector<ControlObject> typeButtons_;
    engine::RefVector<ControlObject> skillIcons_;
    /// Chosen once by the next element change, then forgotten; 0 none.
    int typeToSelect_ = 0;
};

}  // namespace game
