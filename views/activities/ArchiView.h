#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

class ArchiObjectOpen;
class ListApp;

/// The achievement popup: every achievement listed in its state's colour, the chosen
/// one's name, up to ten reward items and its state, and the claim of one that is done.
class ArchiView : public PopupView {
public:
    static constexpr int kTag = tags::kArchiView;
    static constexpr int kZ = 500;
    /// A row's select button reports it with the achievement id.
    static constexpr int kRowReport = 20151;
    static constexpr int kButtonMenuTag = 222;
    static constexpr int kSlotMenuTag = 111;
    static constexpr int kListTag = 220;
    static constexpr int kNameTag = 11;
    static constexpr int kStateTag = 12;
    static constexpr int kHaloTag = 15;
    static constexpr int kSlotCount = 10;
    /// Reward codes above this are the item of code - kRolledReward, made with a roll.
    static constexpr int kRolledReward = 90000;
    /// Never an achievement's reward: a claim naming it is refused.
    static constexpr int kForbiddenReward = 653;

    static ArchiView* create();
    bool init() override;
    ~ArchiView() override;

    /// Shows one achievement.
    void setUpdateArchi(int id);
    /// Claims one achievement.
    void receiveUpdateArchi(int id);

    // --- button callbacks
    void menuOpenCallback();
    void menuCloseCallback();
    void menuItemCallback(ControlObject* slot);

    int getShownId() const { return shownId_; }
    const engine::RefVector<ControlObject>& getSlots() const { return slots_; }
    engine::MenuItemSprite* getClaimButton() const { return claimButton_; }
    ListApp* getList() const;

    std::string getDescription() const override { return "ArchiView"; }

    ArchiView() = default;

protected:
    void buildContent() override;

private:
    void openlistmap();
    void addRow(const ArchiObjectOpen& achievement);
    void showSlot(ControlObject& slot, int index, int code);
    bool holds(ArchiObjectOpen& achievement) const;
    bool rewardsUntouched(const ArchiObjectOpen& achievement) const;
    bool rewardsFit(const ArchiObjectOpen& achievement) const;
    void grantRewards();
    void recolourRow(int id);
    void setMenuEnabled(bool enabled);
    std::string text(int id) const;

    int shownId_ = 0;
    engine::RefVector<ControlObject> slots_;
    engine::MenuItemSprite* claimButton_ = nullptr;
};

}  // namespace game
