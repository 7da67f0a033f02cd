#pragma once

#include <string>

#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class ControlObject;
class HeroObject;
class NaptheDelegate;
class PlayerClass;
class SkillObject;
class SkillObjectOpen;

/// The hero screen's skills tab: the hero's own skills in slots 0 to 5 (tier 120 in slot
/// 5) with their "+" buttons, its formation skills in slots 6 to 21, the skill points left
/// and the guide button. A "+" raises one level for one point, up to the skill's cap.
class HeroViewTab6 : public engine::Sprite {
public:
    static constexpr int kTag = 106;
    static constexpr int kOwnSlots = 6;
    static constexpr int kSlots = 22;
    static constexpr int kSpecialSlot = 5;
    static constexpr int kGuideMenuTag = 222;
    static constexpr int kSlotMenuTag = 221;
    static constexpr int kAddMenuTag = 220;
    static constexpr int kPointsTag = 33;
    static constexpr int kGuideReport = 2008;

    static HeroViewTab6* create();
    bool init() override;
    ~HeroViewTab6() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    /// Builds the tab and shows the hero.
    void setPlayer(PlayerClass* player, HeroObject* hero);
    void setEnable(bool enabled);

    // --- the player's presses
    void pressAdd(int index);
    void tapSlot(int index);
    void pressGuide();

    /// Cap of a skill: its level cap + max(0, rebirths − 4).
    static int capOf(const SkillObjectOpen& definition, int rebirths);

    ControlObject* slot(int index) const;
    engine::MenuItemSprite* addButton(int index) const;
    engine::Label* pointsLabel() const;

    std::string getDescription() const override { return "HeroViewTab6"; }

    HeroViewTab6() = default;

private:
    void build();
    void refresh();
    /// Shows own skills and formation skills; false when a foreign skill stopped it.
    bool showOwnSkills(int rebirths);
    bool showFormationSkills(int rebirths);
    void updatePoints();
    bool readRebirths(int& rebirths) const;
    SkillObjectOpen* trustedDefinition(const SkillObject& skill) const;
    void setAdd(int slot, bool enabled, bool shown);

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
    engine::RefVector<ControlObject> slots_;
    engine::RefVector<engine::MenuItemSprite> adds_;
};

}  // namespace game
