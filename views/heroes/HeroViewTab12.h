#pragma once

#include <string>

#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class ActionDelegate;
class ControlObject;
class HeroObject;
class ItemObject;
class NaptheDelegate;
class PlayerClass;
class SkillObjectOpen;

/// The hero screen's skill-book tab: one of the hero's first five listed skills is drawn
/// into an empty skill book of its slot's number, or replaced by the skill a book of that
/// number holds. Both are asked through the host's dialog and carried out on its answer.
class HeroViewTab12 : public engine::Sprite {
public:
    static constexpr int kTag = 112;
    static constexpr int kHeroSlots = 5;
    static constexpr int kSlots = 21;
    static constexpr int kDrawMenuTag = 222;
    static constexpr int kSlotMenuTag = 221;
    static constexpr int kButtonMenuTag = 220;
    static constexpr int kBook = 558;
    static constexpr int kDrawnSkill = 42600;
    static constexpr int kDrawAnswer = 8000001;  ///< + the hero slot
    static constexpr int kReplaceAnswer = 7000001;  ///< + the book slot

    static HeroViewTab12* create();
    bool init() override;
    ~HeroViewTab12() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player, HeroObject* hero);

    // --- the player's presses
    /// A slot's icon: the skill popup of a hero slot, the definition popup of a book slot.
    void menuItemCallback(int index);
    /// A hero slot's check box: selects it and lists the books of its number.
    void menuItemBtCallback(int index);
    /// The draw button: asks to draw the selected skill.
    void menuGuideCallback();
    /// A book slot's add button: asks to replace the selected skill by the book's.
    void menuItemBt2Callback(int index);
    /// The dialog's OK, forwarded by the hero screen (codes 7000001 to 8999999).
    void buttonDelegate(int code);

    /// The selected hero slot, −1 when none.
    int selectedSlot() const;
    ControlObject* slot(int index) const;
    engine::MenuItemSprite* button(int index) const;
    engine::MenuItemSprite* drawButton() const { return draw_; }

    std::string getDescription() const override { return "HeroViewTab12"; }

    HeroViewTab12() = default;

private:
    void iniView();
    void updateView();
    void clearSlot(int index);
    void showSkill(int index, int skillId, int reference);
    void draw(int code);
    void replace(int code);
    /// The selected slot's skill definition when it passes and is the skill at the slot's
    /// reference; `position` receives that reference.
    SkillObjectOpen* selectedSkill(int c, int& position) const;
    /// The stored skill's definition of a usable book of number `number` holding a skill of
    /// the hero's type; null otherwise.
    SkillObjectOpen* bookSkill(ItemObject* item, int number) const;
    bool isBookOf(ItemObject* item, int number) const;
    ItemObject* emptyBook(int number) const;
    int storedSkill(ItemObject* item) const;
    /// The bag item a book slot refers to; null when there is none.
    ItemObject* bookIn(int s) const;
    /// The message for a stored skill the hero already has; true when it is shown.
    bool refusesKnown(const SkillObjectOpen& stored);
    void info(const std::string& text);
    void afterChange(int c);
    std::string bookName() const;
    bool isVietnamese() const;

    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    HeroObject* hero_ = nullptr;
    engine::MenuItemSprite* draw_ = nullptr;
    engine::RefVector<ControlObject> slots_;
    engine::RefVector<engine::MenuItemSprite> buttons_;
};

}  // namespace game
