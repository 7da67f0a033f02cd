#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/RefVector.h"
#include "core/ControlObject.h"
#include "engine/MenuItemSprite.h"
#include "views/heroes/BonusSlotTab.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {


/// Tab 3 of the battle arrays screen: the divine beast in its large slot, its ten pieces
/// of equipment, its name, level and experience, up to five skills with "+" buttons that
/// spend the skill points, and the guide, reset and learn buttons.
class TranphapBonusTab3 : public BonusSlotTab {
public:
    static constexpr int kTag = 103;
    static constexpr int kSkillButtons = 8;
    static constexpr int kShownSkills = 5;
    static constexpr int kButtonMenuTag = 22;
    static constexpr int kSkillMenuTag = 21;
    static constexpr int kPlusMenuTag = 20;
    static constexpr int kPointsTag = 12;
    static constexpr int kNameTag = 71;
    static constexpr int kLevelTag = 72;
    static constexpr int kExperienceTag = 73;
    static constexpr int kBookTag = 74;
    static constexpr int kFigureTag = 49;
    static constexpr int kBeastDefinition = 231;
    static constexpr int kBeastFigure = 162;
    /// The answers the screen receives from the reset and learn questions.
    static constexpr int kResetAnswer = 3;
    static constexpr int kLearnAnswer = 31;

    static TranphapBonusTab3* create();
    bool init() override;
    ~TranphapBonusTab3() override;

    void setPlayer(PlayerClass* player) override;
    void setEnable(bool enabled) override;

    // --- the beast panel
    void updatePetInfo(ItemObject* beast);
    void updateHeroSkillView();
    void updateViewScore();

    // --- the buttons
    void pressPlus(int index);
    void pressSkill(int index);
    void pressGuide();
    void pressReset();
    void pressLearn();

    ItemObject* beast() const { return beast_; }
    ControlObject* skillButton(int index) const;
    engine::MenuItemSprite* plusButton(int index) const;
    engine::MenuItemSprite* resetButton() const { return reset_.get(); }
    engine::MenuItemSprite* learnButton() const { return learn_.get(); }
    engine::Label* label(int tag) const;
    /// Skill points of a beast: its level capped at 90 for the beast of definition 231
    /// (0 for any other) less the levels spent; never below 0.
    static int pointsLeft(int definitionId, int level, int spent);

    std::string getDescription() const override { return "TranphapBonusTab3"; }

    TranphapBonusTab3();

protected:
    void onPlaced(ItemObject& item, const ItemObjectOpen& definition) override;
    void onLeaving(ItemObject& item, const ItemObjectOpen& definition) override;
    void onWrongCell() override;

private:
    void addButtons();
    void addPanel();
    void showFigure(int level);
    void clearPanel();
    void clearSkills();
    int readBeast(int code) const;
    bool beastHolds() const;
    /// Spent points: the four skill levels and, with a book learned, the book's level.
    int spentPoints(int level) const;
    void setText(int tag, const std::string& text, float left);
    std::string beastName() const;

    ItemObject* beast_ = nullptr;
    FlagCell figureShown_;
    engine::RefPtr<engine::MenuItemSprite> guide_;
    engine::RefPtr<engine::MenuItemSprite> reset_;
    engine::RefPtr<engine::MenuItemSprite> learn_;
    engine::RefVector<ControlObject> skillButtons_;
    engine::RefVector<engine::MenuItemSprite> plusButtons_;
};

}  // namespace game
