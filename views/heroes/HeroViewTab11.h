#pragma once

#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

namespace game {

class ActionDelegate;
class HeroObject;
class NaptheDelegate;
class PlayerClass;

/// The hero screen's dismissal tab: the hero is deleted for good and the player gets
/// star and experience items back. The last hero, a squad hero and a hero that wears
/// items stay; a rare hero asks for the account password (or, without an account, the
/// code the tab shows).
class HeroViewTab11 : public engine::Sprite, public engine::EditBoxDelegate {
public:
    static constexpr int kMenuTag = 111;
    static constexpr int kBoxTag = 71;
    static constexpr int kAmountTag = 10;
    static constexpr int kDismissId = -99;
    static constexpr int kStarItem = 614;
    static constexpr int kExperienceItem = 615;
    static constexpr int kStackCap = 50;
    static constexpr const char* kConfirmationCode = "804917";

    static HeroViewTab11* create();
    bool init() override;
    ~HeroViewTab11() override;

    // --- set-up, in this order
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setNaptheDelegate(NaptheDelegate* delegate) { napthe_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    void setHeroInfoView(HeroObject* hero);

    // --- the rules
    /// Star items A and experience items B for grade, stars, level and rebirths.
    struct Refund {
        int starItems = 0;
        int experienceItems = 0;
        int cellsNeeded() const;
    };
    static Refund refundOf(int grade, int stars, int level, int rebirths);
    static bool isRare(int grade, int starExperience);
    /// The password rules (kind 2); a refusal shows its message and empties the box.
    bool checkInput(int kind, const std::string& text);

    // --- the presses
    void menuItemExpClickCallback(engine::Ref* sender);
    /// The confirmed dismissal.
    void removeHero();

    // --- the input box
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    engine::EditBox* inputBox() const;

    std::string getDescription() const override { return "HeroViewTab11"; }

    HeroViewTab11() = default;

private:
    /// Grade, level, rebirths and star experience, each verified.
    struct Values {
        int grade = 0;
        int level = 0;
        int rebirths = 0;
        int starExperience = 0;
    };
    bool readValues(Values& values) const;
    void addLabels(const Refund& refund);
    void addItemIcon(int number, int itemId, int amount, float x);
    void request();
    /// Shows the refusal of the last hero, a squad hero or worn items; true when none applies.
    bool mayDismiss();
    /// Tops up and adds the refund; false leaves bag and hero as they were.
    bool giveRefund(const Refund& refund);
    void refuse(const char* vietnamese, const char* english);
    bool isVietnamese() const;

    HeroObject* hero_ = nullptr;
    ActionDelegate* delegate_ = nullptr;
    NaptheDelegate* napthe_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefVector<engine::MenuItem> items_;
};

}  // namespace game
