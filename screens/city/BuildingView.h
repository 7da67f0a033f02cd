#pragma once

#include <cstdint>
#include <string>

#include "core/ControlObject.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class PlayerClass;

/// The building popup (tag 2043): one of the five city buildings with its level, what
/// the next level costs and the building's NPCs, some locked until the building is high
/// enough. Its upgrade asks for confirmation and runs BuildingUpgrade on the answer.
class BuildingView : public PopupView {
public:
    static constexpr int kTag = tags::kBuildingView;
    static constexpr int kZ = 999;
    /// Report (2043, kLeaveReport): the record failed an integrity check mid-upgrade and
    /// the city must be left.
    static constexpr int kLeaveReport = -1;
    /// Report (2043, kNpcReport, npc id): open that NPC's dialog over the view.
    static constexpr int kNpcReport = 1;

    // --- tags of its children
    static constexpr int kButtonMenuTag = 222;
    static constexpr int kSlotMenuTag = 111;
    static constexpr int kNpcMenuTag = 112;
    static constexpr int kTitleTag = 1;
    static constexpr int kPictureTag = 70;
    static constexpr int kLevelTag = 71;
    static constexpr int kSilverTag = 72;
    static constexpr int kSilverIconTag = 73;
    static constexpr int kRequirementTag = 74;
    static constexpr int kHeadingTag = 75;
    static constexpr int kHonourTag = 76;
    static constexpr int kHonourIconTag = 77;
    static constexpr int kSlotCountTag = 1;
    static constexpr int kNpcNameTag = 1;
    static constexpr int kNpcLockTag = 133;

    static BuildingView* create();
    bool init() override;
    ~BuildingView() override;

    // --- set-up, in the city's order
    /// The content for building 1-5 (any other number shows "..." at level 0).
    void openBuilding(int building);

    // --- refreshes
    /// Costs, requirement, material slots and NPC locks.
    void updateRequired();
    void viewNPCList();

    // --- from the city
    /// The answer of the upgrade confirmation.
    void buttonDelegate(int answer) override;
    void setEnable(bool enabled) override;
    void openNpc(int npcId);

    // --- buttons
    void menuUpgradeCallback();
    void menuCloseCallback();
    void menuItemRequiredCallback(ControlObject* slot);
    void menuNpcListCallback(ControlObject* button);
    void movefinish(engine::Node* button);

    engine::Sprite* getSprite(int tag, const std::string& frameName, float x, float y) const;

    // --- what it shows
    int getBuilding() const { return building_; }
    const engine::RefVector<ControlObject>& getMaterialSlots() const { return materialSlots_; }
    const engine::RefVector<ControlObject>& getNpcButtons() const { return npcButtons_; }
    engine::MenuItemSprite* getUpgradeButton() const { return upgradeButton_.get(); }

    std::string getDescription() const override { return "BuildingView"; }

    BuildingView() = default;

    // --- the view's check cells (constants with the other anti-tamper constants)
    static std::uint32_t buildingCheck(int building);
    static std::uint32_t slotCheck(int itemId, int count);
    static std::uint32_t npcButtonCheck(int npcId);

protected:
    /// The frame, the upgrade button (disabled) and the close button.
    void buildContent() override;

private:
    bool characterChecks() const;
    bool buildingCheckHolds() const { return buildingCheck_ == buildingCheck(building_); }
    const std::string& text(int id) const;
    bool isVietnamese() const;

    void addContentLabels();
    void addMaterialSlots();
    /// Sets the text and keeps the label's left edge at `offset`.
    void setLeftText(int tag, const std::string& text, float offset);
    engine::Label* label(int tag) const;
    void setPicture();
    void showAtCap();
    void showCosts(int level);
    void showSlot(ControlObject& slot, int itemId, int needed);
    void showNpcLock(ControlObject& button, bool open);
    /// The building's level read and verified; none on a failed verification.
    bool readLevel(int& level) const;
    void disableUpgrade();
    void closeNpcDialog();

    int building_ = 0;
    std::uint32_t buildingCheck_ = 0;
    engine::RefVector<ControlObject> materialSlots_;
    engine::RefVector<ControlObject> npcButtons_;
    engine::RefPtr<engine::MenuItemSprite> upgradeButton_;
    engine::RefPtr<engine::Menu> buttonMenu_;
};

}  // namespace game
