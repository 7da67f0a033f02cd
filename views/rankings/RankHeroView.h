#pragma once

#include <string>

#include "core/BagItemObject.h"
#include "core/ControlObject.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace engine {
class Label;
}

namespace game {

class NaptheDelegate;
class RankObjectOpen;

/// A ranked player's team, opened by the rankings under their child tag 2000: the heroes
/// on the nine card stands of the formation, the selected hero's equipment and skills,
/// and the attack that makes the team the next opponent.
class RankHeroView : public PopupView {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kStandMenuTag = 21;
    static constexpr int kItemMenuTag = 111;
    static constexpr int kSkillMenuTag = 112;
    static constexpr int kTitleTag = 9;  // 10 to 14 are the header's
    static constexpr int kRankSpriteTag = 10;
    static constexpr int kRankLabelTag = 11;
    static constexpr int kNameLabelTag = 12;
    static constexpr int kPowerLabelTag = 13;
    static constexpr int kHeroLineTag = 14;
    static constexpr int kHeaderExtraTag = 17;  ///< cleared with the formation sprite
    static constexpr int kFormationTag = 18;
    static constexpr int kSlotIconTag = 48;
    static constexpr int kFigureTag = 49;
    static constexpr int kStands = 9;
    static constexpr int kItemSlots = 15;
    static constexpr int kSkillSlots = 6;
    static constexpr int kDetailCode = 9999;

    static RankHeroView* create();
    bool init() override;
    ~RankHeroView() override;

    void setNaptheDelegate(NaptheDelegate* rankings) { rankings_ = rankings; }
    /// Rebuilds and shows the entry's team; the entry stays the rankings'.
    void setHeroView(RankObjectOpen* entry);

    // --- buttons
    void menuTranCallback(int position);
    void menuItemCallback(int slot);
    void menuSkillCallback(int slot);
    void menuAtkCallback();
    void menuCloseCallback();

    // --- state, for tests
    const engine::RefVector<HeroObject>& getHeroes() const { return heroes_; }
    const engine::RefVector<ItemObject>& getArrayItems() const { return arrayItems_; }
    HeroObject* getSelectedHero() const { return selected_.get(); }
    ControlObject* stand(int position) const;
    ControlObject* itemSlot(int slot) const;
    ControlObject* skillSlot(int slot) const;
    /// Stars 0 to 7 from star points and grade.
    static int starCount(int grade, int starPoints);

    std::string getDescription() const override { return "RankHeroView"; }

    RankHeroView() = default;

protected:
    void buildContent() override;

private:
    void iniView();
    void addStands();
    void addItemSlots();
    void addSkillSlots();
    void showHeader(const RankObjectOpen& entry);
    void highlightStands(int formation);
    void placeOnStand(HeroObject& hero);
    void addBadges(ControlObject& stand, const HeroObject& hero, const std::string& name);
    void clearSelection();
    void showHeroLine(const HeroObject& hero);
    void showItems(HeroObject& hero);
    void showSkills(const HeroObject& hero);
    void closePopups();

    NaptheDelegate* rankings_ = nullptr;
    RankObjectOpen* entry_ = nullptr;
    engine::RefVector<ControlObject> stands_;
    engine::RefVector<ControlObject> itemSlots_;
    engine::RefVector<ControlObject> skillSlots_;
    engine::RefVector<HeroObject> heroes_;
    engine::RefVector<ItemObject> arrayItems_;
    engine::RefVector<BagItemObject> itemIcons_;
    engine::RefPtr<HeroObject> selected_;
    engine::MenuItemSprite* attack_ = nullptr;
};

}  // namespace game
