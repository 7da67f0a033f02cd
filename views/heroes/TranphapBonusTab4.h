#pragma once

#include <string>

#include "views/heroes/BonusEquipTab.h"

namespace game {

/// Tab 4 of the battle arrays screen: a row of type-32 items each showing its skill in the
/// button of its slot, and the rows of types 33 to 37 and 38 to 42.
class TranphapBonusTab4 : public BonusEquipTab {
public:
    static constexpr int kTag = 104;
    static constexpr int kFirstSkillSlot = 32;

    static TranphapBonusTab4* create();
    bool init() override;

    void updateHeroSkillView() override;

    std::string getDescription() const override { return "TranphapBonusTab4"; }

    TranphapBonusTab4();

protected:
    bool addBody() override;
    void onPlaced(ItemObject& item, const ItemObjectOpen& definition) override;
    void onMoving(ItemObject& item, const ItemObjectOpen& definition) override;
    void onLeaving(ItemObject& item, const ItemObjectOpen& definition) override;

private:
    void fillButton(int index, ItemObject& item);
    void emptyButton(int index);
};

}  // namespace game
