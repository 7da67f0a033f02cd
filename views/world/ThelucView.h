#pragma once

#include "core/ControlObject.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

/// The faction popup: one of the four factions (world definitions 111-114) with its
/// picture, the character's points and rank, its skill, and the button that asks the host
/// to join or leave it. The host's answer does the joining; the popup changes nothing.
class ThelucView : public PopupView {
public:
    static constexpr int kTag = tags::kThelucView;
    static constexpr int kZ = 500;
    // --- children
    static constexpr int kMenuTag = 222;
    static constexpr int kSkillMenuTag = 221;
    static constexpr int kPictureTag = 10;
    static constexpr int kNameTag = 32;
    static constexpr int kPointsTag = 33;
    static constexpr int kRankTag = 34;
    /// The join-or-leave button inside the menu, and the skill picture inside its cell.
    static constexpr int kJoinButtonTag = 1;
    static constexpr int kIconTag = 10;
    // --- the bag items the host's answer takes
    static constexpr int kJoinItem = 666;
    static constexpr int kLeaveItem = 930;

    static ThelucView* create();
    bool init() override;
    ~ThelucView() override;

    /// Made, built, showing `faction` and scaled as every host shows it; the host adds it.
    static ThelucView* make(ActionDelegate* host, PlayerClass* player, int faction);

    /// Shows one faction; outside 111-114 or with broken check words only the frame, the
    /// title and the back button stay.
    void setTheluc(int faction);

    void menuTab2Callback();
    void menuSkillCallback(ControlObject* cell);
    void menuCloseCallback();

    int getFaction() const { return faction_; }
    engine::MenuItemSprite* getJoinButton() const { return joinButton_; }
    const engine::RefVector<ControlObject>& getSkillCells() const { return skillCells_; }

    std::string getDescription() const override { return "ThelucView"; }

    ThelucView() = default;

protected:
    void buildContent() override;

private:
    bool characterHolds() const;
    std::string factionName() const;
    void showLines(engine::Color3B nameColour);
    void addSkillCell(int skillId);

    int faction_ = 0;
    engine::MenuItemSprite* joinButton_ = nullptr;  ///< held by the menu
    engine::RefVector<ControlObject> skillCells_;
};

}  // namespace game
