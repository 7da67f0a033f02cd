#pragma once

#include <string>

#include "views/heroes/BonusEquipTab.h"

namespace game {

/// Tab 2 of the battle arrays screen, the array equipment: two slots for type-45 items,
/// whose array skills (owner hero type -5) fill the skill buttons.
class TranphapBonusTab2 : public BonusEquipTab {
public:
    static constexpr int kTag = 102;

    static TranphapBonusTab2* create();
    bool init() override;

    void updateHeroSkillView() override;

    std::string getDescription() const override { return "TranphapBonusTab2"; }

    TranphapBonusTab2();

protected:
    bool addBody() override;
    void afterBuild() override { updateHeroSkillView(); }
};

}  // namespace game
