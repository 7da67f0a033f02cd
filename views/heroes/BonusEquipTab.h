#pragma once

#include <span>

#include "engine/RefVector.h"
#include "core/ControlObject.h"
#include "views/heroes/BonusSlotTab.h"

namespace game {


/// How the array equipment tab and the further-slots tab differ: the one table of both.
struct BonusEquipLook {
    int titleText;
    std::span<const BonusSlot> slots;
    const char* cellFrame;
    float cellSize;
    float firstSkillX;  ///< skill button i stands at (firstSkillX + 44 i, skillY)
    float skillY;
};

/// Tabs 2 and 4 of the battle arrays screen: a title, two lines of explanation, slot cells
/// under the shared drop rule and five skill buttons that open the skill popup.
class BonusEquipTab : public BonusSlotTab {
public:
    static constexpr int kSkillButtons = 5;
    static constexpr int kSkillMenuTag = 21;

    ~BonusEquipTab() override;

    void setPlayer(PlayerClass* player) override;
    void setEnable(bool enabled) override;
    /// After the host moved an item between the bag and the slots.
    virtual void updateHeroSkillView() = 0;

    ControlObject* skillButton(int index) const;
    void pressSkill(int index);

protected:
    BonusEquipTab(const BonusEquipLook& look, int firstType, int lastType)
        : BonusSlotTab(firstType, lastType), look_(look) {}

    /// What stands between the explanation and the skill buttons; false stops the build.
    virtual bool addBody() = 0;
    /// The tab's last step of building.
    virtual void afterBuild() {}
    const BonusEquipLook& look() const { return look_; }

private:
    void addSkillButtons();

    const BonusEquipLook& look_;
    engine::RefVector<ControlObject> skillButtons_;
};

}  // namespace game
